/*
 * Runs the search for employees with implanted electrical devices against a small database and
 * checks who comes back, from which visit and in what order. The fixture loads one script before
 * the test body, which may add or change rows and then calls Cerca for the result. One test hands
 * the rows on to the grid filler and reads the cells back. Several tests add rows that share a
 * code across companies, so a match on the code without its company would show up as a wrong name.
 */
#include "reports/dispositiviimpiantati.h"

#include "services/modellogriglia.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// ROSSI's device was recorded at an earlier medical visit only; PIRAS's at his latest
// medical visit, followed by an ECG; MELIS's at an ECG after his medical visit; ATZORI's
// visit records no device. Beta's doctor is Verdi.
const QString kArchivioDispositivi = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA = 'ESAMI';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (44001, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (44002, 'ESAMI', 2, 'ECG', 'S');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Verdi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV) VALUES (1, 'Zeta', 'Dr. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV) VALUES (2, 'Beta', 'Dr. Verdi');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (1, 1, 'ROSSI MARIO');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (2, 1, 'PIRAS ANNA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (3, 2, 'MELIS LUCA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (4, 2, 'ATZORI EVA');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (1, 1, 1, 1, '2024-01-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (2, 1, 1, 1, '2025-01-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (3, 1, 2, 1, '2025-02-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (4, 1, 2, 2, '2025-06-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (7, 2, 3, 1, '2024-01-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (5, 2, 3, 2, '2025-03-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (6, 2, 4, 1, '2025-01-01');
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, DIS_ELE, DES_DIS) VALUES (1, 1, 'S', 'Pacemaker');
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, DIS_ELE) VALUES (2, 1, 'N');
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, DIS_ELE, DES_DIS) VALUES (3, 1, 'S', 'Defibrillatore');
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, DIS_ELE, DES_DIS) VALUES (5, 2, 'S', 'Neurostimolatore');
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, DIS_ELE, DES_DIS) VALUES (6, 2, 'N', 'Nessuno');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('verdi', 'D', 'Dr. Verdi');
)SQL"_qs;

class DispositiviImpiantati : public test::ProvaSuArchivio
{
protected:
    // The script clears the ESAMI rows before adding its own, so exam codes 1 and 2 can only mean
    // the medical visit and the ECG.
    void SetUp() override { t.Esegui(kArchivioDispositivi); }
    // An empty user asks for the search without a doctor's restriction. The check is EXPECT_TRUE
    // because GoogleTest's ASSERT macros can't be used in a function that returns a value, so
    // after a failed search the caller still receives whatever r holds.
    std::vector<TDati_Dipendenti> Cerca(const QString &utente = {})
    {
        std::vector<TDati_Dipendenti> r;
        QString errore;
        EXPECT_TRUE(CercaDipendentiDispositiviImpiantati(utente, r, errore, db())) << errore.toStdString();
        return r;
    }
};

TEST_F(DispositiviImpiantati, TheDeviceOfTheLatestMedicalVisitOrOfALaterExam)
{
    const auto r = Cerca();
    // Must stop the test on a wrong size, since the lines below index r[0] and r[1].
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].NomeAzienda, u"Beta"_qs);
    EXPECT_EQ(r[0].NomeDipendente, u"MELIS LUCA"_qs);
    // The date is that of the ECG holding the flag, not of the medical visit of 01/01/2024.
    EXPECT_EQ(r[0].DataVisita, QDate(2025, 3, 1));
    EXPECT_EQ(r[0].Dispositivo, u"Neurostimolatore"_qs);
    EXPECT_EQ(r[1].NomeDipendente, u"PIRAS ANNA"_qs);
    // The ECG of 01/06/2025 has no VIS_ANAM_PER row, so it neither replaces the device nor moves
    // the date.
    EXPECT_EQ(r[1].DataVisita, QDate(2025, 2, 1));

    // Numbered in the search's order, then sorted by company with the numbers kept.
    std::vector<TDati_Dipendenti> invertiti{r[1], r[0]};
    services::TModelloGriglia g;
    // The rows go in reversed so that number and position differ: PIRAS gets 1 and MELIS 2, then
    // Beta sorts before Zeta and the first row shows 2. In the search's own order both would
    // agree, and renumbering after the sort would go unnoticed.
    RiempiGrigliaDispositivi(g, invertiti);
    EXPECT_EQ(g.Titolo(), u"Dipendenti con dispositivi elettrici impiantati"_qs);
    EXPECT_EQ(g.TitoliColonne(),
              (QStringList{u"Nr."_qs, u"Azienda"_qs, u"Nominativo"_qs, u"Data visita"_qs, u"Dispositivo"_qs}));
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.Testo(0, 0), u"2"_qs);
    EXPECT_EQ(g.Testo(0, 1), u"Beta"_qs);
    EXPECT_EQ(g.Testo(0, 3), u"01/03/2025"_qs);
    EXPECT_EQ(g.Testo(1, 0), u"1"_qs);
}

TEST_F(DispositiviImpiantati, ADoctorUserSeesOnlyHisVisits)
{
    test::InstallazioneDiProva inst;
    // The option has to be written before the search runs. Beta's doctor is the one tied to user
    // verdi, so Zeta's PIRAS drops out of the two usual rows.
    test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    const auto r = Cerca(u"verdi"_qs);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].NomeDipendente, u"MELIS LUCA"_qs);
}

TEST_F(DispositiviImpiantati, MoreFlaggedVisitsThanAnInListTakes)
{
    QString sql;
    // Codes run from 100 to 1699, clear of the fixture's codes 1 to 8. A single arg call fills
    // every %1, so employee and visit share the code.
    for (int i = 0; i < 1600; ++i) {
        const int codice = 100 + i;
        sql += u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (%1, 1, 'DIP %1');\n"
               "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (%1, 1, %1, 1, '2025-01-01');\n"
               "INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, DIS_ELE) VALUES (%1, 1, 'S');\n"_qs.arg(codice);
    }
    t.Esegui(sql);
    // The 1600 new employees plus MELIS and PIRAS: nobody is lost or doubled. The new rows have no
    // DES_DIS, so a flag without a description is enough to be listed.
    EXPECT_EQ(Cerca().size(), 1602u);
}

// An import can bring one visit code into two companies: the flag of the other company's
// visit of that code is not this visit's.
TEST_F(DispositiviImpiantati, TheFlagOfAnotherCompanysVisitOfTheSameCodeIsNotThisVisits)
{
    struct Caso {
        const char *nome;
        const char *visita;
    } const casi[] = {
        {"ATZORI's latest medical visit has the code of ROSSI's flagged one",
         "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (1, 2, 4, 1, '2025-06-01')"},
        {"ROSSI's later ECG has the code of MELIS's flagged one",
         "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (5, 1, 1, 2, '2025-08-01')"},
    };
    for (const Caso &c : casi) {
        // The inserts add up: the first case's visit is still there when the second runs. Matched
        // on the code alone, visit 1 would bring in ATZORI and visit 5 would bring in ROSSI.
        t.Esegui(QString::fromUtf8(c.visita));
        QStringList nomi;
        for (const TDati_Dipendenti &d : Cerca())
            nomi << d.NomeDipendente;
        EXPECT_EQ(nomi, (QStringList{u"MELIS LUCA"_qs, u"PIRAS ANNA"_qs})) << c.nome;
    }
}

// Beta's employee of PIRAS's code, visited later: PIRAS keeps her device and her name.
TEST_F(DispositiviImpiantati, AnotherCompanysEmployeeOfTheSameCodeIsNotHer)
{
    // If visits were grouped by employee code alone, the unflagged one of 01/09/2025 would pass
    // for PIRAS's latest and remove her.
    t.Esegui(uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (2, 2, 'PIRAS ALTRA');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (8, 2, 2, 1, '2025-09-01')
)SQL"_qs);
    QStringList nomi;
    for (const TDati_Dipendenti &d : Cerca())
        nomi << d.NomeDipendente;
    EXPECT_EQ(nomi, (QStringList{u"MELIS LUCA"_qs, u"PIRAS ANNA"_qs}));
}

TEST_F(DispositiviImpiantati, NoFlaggedVisitFindsNothing)
{
    // The descriptions stay in DES_DIS, so this shows that the flag decides. An empty result still
    // counts as a successful search.
    t.Esegui(u"UPDATE VIS_ANAM_PER SET DIS_ELE = 'N'"_qs);
    EXPECT_TRUE(Cerca().empty());
}

} // namespace
