#pragma once

#include "core/base/orologio.h"
#include "records/settings/personalizzazioni.h"
#include "services/visitemultiple.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/visitediprova.h"

#include <QDate>
#include <QDateTime>

namespace vorkan::test {

// Both employees in department 4 as welders, whose protocol asks for the medical visit
// (annual), the ECG (biennial) and the audiometry (preventive visits only).
inline const QString kProtocolloSaldatori = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9700, 'SCADENZE', 2, 'BIENNALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9701, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (4, 1, 'Saldatura');
UPDATE DIPENDENTI SET COD_REP = 4;
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (10, 1, '01/01/2020', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (11, 1, '01/01/2020', 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 1, 100, 1, 1, 'R');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI) VALUES (4, 1, 101, 2, 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 1, 108, 1, 1, 'P');
)SQL"_qs;

// The multiple visits of the welders on 15 June 2025, the clock stopped on that day.
class ProvaVisiteMultiple : public ProvaSuVisite
{
protected:
    static inline const QDate kOggi{2025, 6, 15};

    ProvaVisiteMultiple()
    {
        core::ImpostaOrologio(QDateTime(kOggi, QTime(9, 0)));
        t.Esegui(kProtocolloSaldatori);
        // The settings row of the archive, as the start loads it.
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    }
    ~ProvaVisiteMultiple() override { core::ImpostaOrologio({}); }
    // A stored visit of the employee on the date.
    int Visita(int esame, int dipendente, const QDate &data)
    {
        const int codice = NuovaVisita(esame, dipendente);
        t.Esegui(u"UPDATE VISITE SET DAT_VIS = '%1' WHERE COD_VIS = %2"_qs.arg(data.toString(u"MM/dd/yyyy"_qs))
                     .arg(codice));
        return codice;
    }
    // A checked row of the batch for today.
    static services::RigaVisitaMultipla Riga(const QString &esame, const QString &periodicita, const QString &tipo = {},
                                             const QString &motivo = {})
    {
        services::RigaVisitaMultipla r;
        r.crea = true;
        r.data = u"15/06/2025"_qs;
        r.esame = esame;
        r.periodicita = periodicita;
        r.tipo = tipo;
        r.motivo = motivo;
        return r;
    }
    // The employee's visits of today, each as exam:periodicity, in the order stored.
    QString Visite(int dipendente)
    {
        return t
            .Scalare(u"SELECT LIST(COD_ESA || ':' || COD_SCA, ' ') FROM (SELECT COD_ESA, COD_SCA FROM VISITE "
                     "WHERE COD_DIP = %1 AND DAT_VIS = '06/15/2025' ORDER BY COD_VIS)"_qs.arg(dipendente))
            .toString();
    }
};

} // namespace vorkan::test
