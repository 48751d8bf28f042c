#pragma once

// The fixture of the company-side record tests: the code tables, the company and the
// employee tables, the journal, the export log and the practice settings flag.

#include "core/codes/tests/tabelleditest.h"
#include "tests/support/aziendeditest.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dipendentiditest.h"

#include <gtest/gtest.h>

namespace vorkan::test {

inline QString SchemaProvaAziende()
{
    return kSchemaTabelle + SchemaAziendeDiTest() + SchemaDipendentiVisiteDiTest() + uR"SQL(
CREATE TABLE GIORNALE (NOM_UTE VARCHAR(10) NOT NULL, DAT_OPE DATE NOT NULL, ORA_OPE CHAR(12) NOT NULL,
  TIP_OPE INTEGER NOT NULL, DES_OPE VARCHAR(255) NOT NULL, PC_OPE VARCHAR(50) NOT NULL, DETAIL BLOB SUB_TYPE 1,
  PRIMARY KEY (NOM_UTE, DAT_OPE, ORA_OPE));
CREATE TABLE EXPORT (DAT_EXP DATE, ORA_EXP CHAR(12));
ALTER TABLE PERSONALIZZAZIONI ADD OFFLINE VARCHAR(1);
INSERT INTO PERSONALIZZAZIONI (BUPRENORFINA, OFFLINE) VALUES ('N', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (1, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (2, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (3, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (4, 'SCADENZE', 2, 'BIENNALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (5, 'MANSIONI', 1, 'MAGAZZINIERE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (6, 'MANSIONI', 2, 'CARRELLISTA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (7, 'MANSIONI', 3, 'IMPIEGATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (8, 'RISCHI DIPENDENTE', 5, 'RUMORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9, 'STATO CIVILE', 1, 'CELIBE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10, 'TIPO DOCUMENTI', 1, 'CARTA IDENTITA', 'S');
)SQL"_qs;
}

// A fresh database of the schema for each test, with the data module on it.
class ProvaAziende : public ::testing::Test
{
protected:
    DatabaseTemporaneo t{SchemaProvaAziende()};
    ModuloDatiDiTest modulo{t.Percorso()};
    core::Database *db() { return &modulo.db(); }
};

} // namespace vorkan::test
