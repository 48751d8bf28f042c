#pragma once

// The fixture of the company-side record tests: a copy of the template database with
// the code-table entries the tests read (IDs above the template's own).

#include "core/db/colonne.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/salvataggioditest.h"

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
    QFile f(PercorsoSorgente(u"schema/base/"_qs + file));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << f.fileName().toStdString();
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

// Gives every column of the record's table a value of its own (see Riempimento): texts
// as wide as the table keeps them (whole texts `testoIntero` wide), codes 1 or 2. Not the
// numbered key, the columns only read, nor those stored in another form (their own tests).
template<class R> void RiempiColonne(R &r, Riempimento &v, int testoIntero = 0)
{
    using core::TipoColonna;
    using core::Valore;
    for (const auto &c : R::Colonne().Colonne()) {
        if (c.def.numerata || c.def.soloLettura || c.leggi)
            continue;
        Valore valore;
        switch (c.def.tipo) {
        case TipoColonna::Testo:
        case TipoColonna::Memo:
            valore = Valore(v.Testo(c.def.larghezza > 0 ? c.def.larghezza : testoIntero));
            break;
        case TipoColonna::Intero:
            valore = Valore(v.Intero());
            break;
        case TipoColonna::Importo:
            valore = Valore(core::Money::FromUnits(qint64(v.Intero()) * 2500));
            break;
        case TipoColonna::Reale:
            valore = Valore(v.Intero() + 0.5);
            break;
        case TipoColonna::Data:
            valore = Valore(v.Giorno());
            break;
        case TipoColonna::Momento:
            valore = Valore(QDateTime(v.Giorno(), QTime(10, 30)));
            break;
        case TipoColonna::Flag:
            valore = Valore::Flag(v.Flag());
            break;
        case TipoColonna::Blob:
            valore = Valore(v.Testo().toUtf8());
            break;
        case TipoColonna::Codice:
            valore = Valore(c.def.codice.scrivi(1 + v.Intero() % 2));
            break;
        }
        core::TabellaColonne<R>::Leggi(r, c, valore, nullptr);
    }
}

} // namespace vorkan::test
