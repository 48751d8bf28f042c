-- The practice's doctors before their registry number, birth data, Allegato 3B names,
-- second specialisation line and sex.

CREATE TABLE DOTTORI (
  NOM_DOT VARCHAR(100) NOT NULL,
  SPE_DOT VARCHAR(80),
  IND_DOT VARCHAR(50),
  COM_DOT VARCHAR(70),
  PRO_DOT VARCHAR(2),
  CAP_DOT VARCHAR(5),
  TEL_DOT VARCHAR(15),
  CEL_DOT VARCHAR(15),
  FAX_DOT VARCHAR(15),
  EMA_DOT VARCHAR(100),
  SIT_DOT VARCHAR(100),
  CODICE INTEGER,
  COD_FIS VARCHAR(16),
  PRIMARY KEY (NOM_DOT)
);
