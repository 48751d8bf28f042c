-- Reference tables of the visit, as the oldest supported release had them.

-- The default normal findings of a visit, one text per apparatus: a single row.
CREATE TABLE NORMOPATOLOGIE (
  APP_CAR BLOB SUB_TYPE 1,
  APP_RES BLOB SUB_TYPE 1,
  APP_OST BLOB SUB_TYPE 1,
  APP_URO BLOB SUB_TYPE 1,
  APP_VIS BLOB SUB_TYPE 1,
  APP_UDI BLOB SUB_TYPE 1,
  APP_NER BLOB SUB_TYPE 1,
  APP_END BLOB SUB_TYPE 1,
  APP_CUT BLOB SUB_TYPE 1,
  APP_IPO BLOB SUB_TYPE 1,
  ALTRO BLOB SUB_TYPE 1
);

-- The practice's carcinogenic substances with their CAS number; keys are the highest plus one.
CREATE TABLE CANCEROGENI (
  COD_SOS INTEGER NOT NULL,
  DESCRIZ VARCHAR(255),
  CAS VARCHAR(20),
  PRIMARY KEY (COD_SOS)
);

-- The tetanus course: the vaccinations (code-table kind 69) in their order of priority,
-- each with the days after which it falls due.
CREATE TABLE VAC_SCADENZE (
  PRIORITA INTEGER,
  COD_VAC INTEGER NOT NULL,
  GG_SCAD INTEGER,
  PRIMARY KEY (COD_VAC)
);
