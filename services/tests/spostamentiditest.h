/*
 * Seeds a database and a test installation for moving employee 10 out of company 1, and gives
 * tests shortcuts to describe the move, read back single values, resolve a documents folder and
 * write files. The constructor prepares the folders first, then runs the seed SQL and adds the
 * visits, whose codes stay in members so that a test can name a visit without querying for it.
 */
#pragma once

#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "services/cambiorepartoazienda.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/visitediprova.h"

#include <QDir>

namespace vorkan::test {

// Employee 10 in department 4 of company 1 with a history row, three visits and a risk on
// the latest medical visit; company 2 with its department 6.
inline const QString kSpostamenti = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9600, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9601, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9602, 'TIPO DI LAVORO', 3, 'Tempo determinato', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra Srl');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (4, 1, 'Saldatura');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (5, 1, 'Verniciatura');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (6, 2, 'Magazzino');
UPDATE DIPENDENTI SET COD_REP = 4, DAT_ASS = '02/01/2015', DAT_NAS = '05/06/1980' WHERE COD_DIP = 10;
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, TIP_LAV) VALUES (10, 1, '01/01/2020', 1, 3);
)SQL"_qs;

// The moves of employee 10: the choices of a move into company 2, his documents folder by code.
class ProvaSpostamenti : public ProvaSuVisite
{
protected:
    ProvaSpostamenti()
    {
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(core::GetCartellaDocumenti());
        t.Esegui(kSpostamenti);
        vecchia = NuovaVisita(kVisitaMedica);
        ecg = NuovaVisita(101);
        ultima = NuovaVisita(kVisitaMedica);
        // The dates are month first: vecchia is 10 January 2021, ecg 10 June 2023 and ultima 10
        // March 2023. The ECG is thus the newest visit of all, while ultima is only the newest
        // medical one and carries the rows for risks 8 and 7.
        t.Esegui(u"UPDATE VISITE SET DAT_VIS = '01/10/2021' WHERE COD_VIS = %1;\n"
                 "UPDATE VISITE SET DAT_VIS = '06/10/2023' WHERE COD_VIS = %2;\n"
                 "UPDATE VISITE SET DAT_VIS = '03/10/2023' WHERE COD_VIS = %3;\n"
                 "INSERT INTO VIS_RISCHI (COD_VIS, COD_RIS, COD_AZI) VALUES (%3, 8, 1);\n"
                 "INSERT INTO VIS_RISCHI (COD_VIS, COD_RIS, COD_AZI) VALUES (%3, 7, 1);\n"_qs.arg(vecchia)
                     .arg(ecg)
                     .arg(ultima));
    }
    // By default the dismissal falls on the day before the hiring of 1 July 2024. Department 6 is
    // the one the seed data gives to company 2.
    services::CambioRepartoAzienda InAzienda(const QDate &licenziamento = QDate(2024, 6, 30))
    {
        services::CambioRepartoAzienda c;
        c.nuovaAzienda = 2;
        c.nuovoReparto = 6;
        c.dataAssunzione = QDate(2024, 7, 1);
        c.dataLicenziamento = licenziamento;
        return c;
    }
    QString Riga(const QString &sql) { return t.Scalare(sql).toString(); }
    QString Cartella(int azienda, int dipendente)
    {
        const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(false, true, azienda, dipendente, db());
        // A failure is recorded without ending the test, because gtest's fatal ASSERT macros
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(p.ok) << p.errore.toStdString();
        return p.percorso;
    }
    static void Scrivi(const QString &file, const QByteArray &dati) { InstallazioneDiProva::ScriviFile(file, dati); }

    InstallazioneDiProva inst;
    PersonalizzazioniDiProva impostazioni;
    int vecchia = 0, ecg = 0, ultima = 0;
};

} // namespace vorkan::test
