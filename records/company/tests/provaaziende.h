#pragma once

// The fixture of the company-side record tests: a copy of the template database with
// the code-table entries the tests read (IDs above the template's own).

#include "tests/support/databasetemporaneo.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vorkan::test {

inline const QString kVociProvaAziende = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (101, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (102, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (103, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (104, 'SCADENZE', 2, 'BIENNALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (105, 'MANSIONI', 1, 'MAGAZZINIERE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (106, 'MANSIONI', 2, 'CARRELLISTA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (107, 'MANSIONI', 3, 'IMPIEGATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (108, 'RISCHI DIPENDENTE', 5, 'RUMORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (109, 'STATO CIVILE', 1, 'CELIBE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (110, 'TIPO DOCUMENTI', 1, 'CARTA IDENTITA', 'S');
)SQL"_qs;

// A copy of the template database for each test, with the data module on it and the
// entries above.
class ProvaAziende : public ProvaSuArchivio
{
protected:
    ProvaAziende() { t.Esegui(kVociProvaAziende); }
};

// A file of the base schema: the tables as the oldest release that customer databases
// come from had them, for the records that must read such databases.
inline QString SchemaBase(const QString &file)
{
    QFile f(QStringLiteral(VORKAN_SCHEMA_BASE "/") + file);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << f.fileName().toStdString();
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

} // namespace vorkan::test
