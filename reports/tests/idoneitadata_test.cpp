/*
 * Checks the fitness state of employees at a reference date against a small archive written in
 * SQL. The fixture loads that archive before each test; its helper calculates company 1 with a
 * fixed today and hands back the rows. The tests compare whole rows, or add data and calculate
 * again to see what moves. The last one fills the parameters itself, because there the user and
 * the company vary.
 */
#include "reports/idoneitadata.h"

#include "core/base/codici.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

using core::TipoTabella;

// Today is 15 January 2026. Employees of company 1: 1 hired in June 2025; 2 hired in 2020,
// never visited; 3 dismissed at the end of 2024; 4 fit in 2024 and unfit in March 2025; 5
// with no hiring or leaving date, no longer in service, visited once in 2023 with a
// yearly periodicity; 6 hired on 1 January 2025 and visited that day. Employee 7 is of
// company 2.
QString ArchivioIdonei()
{
    // The markers %1 to %4 become the table names of exams, employee states, fitness and
    // periodicities, in the order of the arg call at the end. Their rows are deleted first, so the
    // codes inserted here are the only ones in those tables. Visits 1 and 2 put employee 4 on
    // either side of 1 January 2025, and visit 4 carries a time of day, which must not push it
    // past its own date.
    return uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2', '%3', '%4');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (47001, '%1', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (47002, '%2', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (47003, '%2', 3, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (47004, '%3', 1, 'IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (47005, '%3', 2, 'NON IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (47006, '%4', 1, 'ANNUALE', 'S');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Verdi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV) VALUES (2, 'Beta', 'Dr. Verdi');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('verdi', 'D', 'Dr. Verdi');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (1, 1, 'Sede', 'Cagliari', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (2, 1, 'Filiale', 'Cagliari', 'CA');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (1, 1, 1, 'Produzione');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (2, 1, 2, 'Magazzino');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_ASS) VALUES (1, 1, 1, 'ATZORI EVA', 1, '2025-06-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_ASS) VALUES (2, 1, 1, 'PIRAS ANNA', 1, '2020-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_ASS, DAT_LIC)
  VALUES (3, 1, 1, 'MELIS LUCA', 3, '2020-01-01', '2024-12-31');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_ASS) VALUES (4, 1, 2, 'ROSSI MARIO', 1, '2020-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (5, 1, 1, 'SANNA PIA', 3);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_ASS) VALUES (6, 1, 1, 'BOI ADA', 1, '2025-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_ASS) VALUES (7, 2, NULL, 'PINNA UGO', 1, '2020-01-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT) VALUES (1, 1, 4, 1, '2024-05-01', 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT) VALUES (2, 1, 4, 1, '2025-03-01', 2);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, COD_SCA) VALUES (3, 1, 5, 1, '2023-01-01', 1, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT) VALUES (4, 1, 6, 1, '2025-01-01 09:30:00', 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT) VALUES (5, 2, 7, 1, '2024-01-01', 2);
)SQL"_qs.arg(test::Tabella(TipoTabella::Esame), test::Tabella(TipoTabella::StatoDipendente),
             test::Tabella(TipoTabella::Idoneita), test::Tabella(TipoTabella::Scadenza));
}

class IdoneitaAllaData : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(ArchivioIdonei()); }
    std::vector<TRecStatIdo> Calcola(const QDate &riferimento, int reparto = 0)
    {
        ParametriIdonei p;
        p.Azienda = 1;
        // The default 0 does not narrow: the first test passes it and gets employees of both
        // departments.
        p.Reparto = reparto;
        p.Riferimento = riferimento;
        // Fixed, since today is the end bound of those still in service; with the real date the
        // expected rows would change from day to day.
        p.Oggi = QDate(2026, 1, 15);
        std::vector<TRecStatIdo> r;
        QString errore;
        // EXPECT, because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(CalcolaStatiIdoneita(p, r, errore, db())) << errore.toStdString();
        return r;
    }
};

TEST_F(IdoneitaAllaData, TheStateOfEachEmployeeWithItsBounds)
{
    const QDate r(2025, 1, 1);
    const QDate oggi(2026, 1, 15);
    // The rows are compared in order, here by employee code. Employee 1 is hired after the
    // reference date and employee 3 left the day before it, so neither can be judged. Employee 4
    // takes the visit of 2024-05-01, not the later one of 2025-03-01. For employee 5 the single
    // visit gives both bounds: it starts on 2023-01-01 and one year of validity ends on
    // 2023-12-31. Employee 6 shows that the hiring day itself counts.
    const std::vector<TRecStatIdo> attesi{
        {u"ATZORI EVA"_qs, u"Non valutabile"_qs, QDate(2025, 6, 1), u"As"_qs, oggi, u"At"_qs},
        {u"PIRAS ANNA"_qs, u"Nessuna visita effettuata"_qs, QDate(2020, 1, 1), u"As"_qs, oggi, u"At"_qs},
        {u"MELIS LUCA"_qs, u"Non valutabile"_qs, QDate(2020, 1, 1), u"As"_qs, QDate(2024, 12, 31), u"Fr"_qs},
        {u"ROSSI MARIO"_qs, u"IDONEO"_qs, QDate(2020, 1, 1), u"As"_qs, oggi, u"At"_qs},
        {u"SANNA PIA"_qs, u"Non valutabile"_qs, QDate(2023, 1, 1), u"1v"_qs, QDate(2023, 12, 31), u"Uv"_qs},
        {u"BOI ADA"_qs, u"IDONEO"_qs, r, u"As"_qs, oggi, u"At"_qs},
    };
    const auto stati = Calcola(r);
    EXPECT_EQ(stati, attesi);
    // One entry for each state, in alphabetical order; 2 + 1 + 3 makes the six rows above.
    EXPECT_EQ(ContaStatiIdoneita(stati), (std::vector<VoceStatistica>{{u"IDONEO"_qs, 2, 0},
                                                                      {u"Nessuna visita effettuata"_qs, 1, 0},
                                                                      {u"Non valutabile"_qs, 3, 0}}));
}

// Company 2's employees of PIRAS's and ROSSI's codes, with visits of their own: the
// state of company 1's employees stays theirs.
TEST_F(IdoneitaAllaData, AnotherCompanysEmployeeOfTheSameCodeLendsNoVisit)
{
    const QDate r(2025, 1, 1);
    const auto prima = Calcola(r);
    // Matching visits by employee code alone would change two rows: employee 2 would turn fit
    // through visit 20, and employee 4 unfit through visit 21, which is later than his own of
    // 2024-05-01 and still before the reference date.
    t.Esegui(uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, STATO, DAT_ASS) VALUES (2, 2, 'PIRAS ALTRA', 1, '2020-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, STATO, DAT_ASS) VALUES (4, 2, 'ROSSI ALTRO', 1, '2020-01-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT) VALUES (20, 2, 2, 1, '2024-06-01', 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT) VALUES (21, 2, 4, 1, '2024-12-01', 2)
)SQL"_qs);
    EXPECT_EQ(Calcola(r), prima);
}

TEST_F(IdoneitaAllaData, AFutureDateEndsTheEmploymentThereAndTheDepartmentNarrows)
{
    // Later than today, so the end bound moves from 15 January 2026 to this date and the
    // employment still covers it. The visit of 2025-03-01 is now in the past, which makes employee
    // 4 unfit; he is the only one in department 2.
    const QDate futuro(2027, 1, 1);
    const auto stati = Calcola(futuro, 2);
    ASSERT_EQ(stati.size(), 1u);
    EXPECT_EQ(stati[0].Stato, u"NON IDONEO"_qs);
    EXPECT_EQ(stati[0].Fine, futuro);
    EXPECT_EQ(stati[0].CodiceFine, u"At"_qs);
}

TEST_F(IdoneitaAllaData, ADoctorUserGetsNothingOfACompanyNotHis)
{
    test::InstallazioneDiProva inst;
    // The user's link to a doctor is tested with the option for several doctors switched on.
    test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    ParametriIdonei p;
    p.Azienda = 1;
    p.Riferimento = QDate(2025, 1, 1);
    p.Utente = u"verdi"_qs;
    std::vector<TRecStatIdo> r;
    QString errore;
    ASSERT_TRUE(CalcolaStatiIdoneita(p, r, errore, db())) << errore.toStdString();
    // A company of another doctor is an empty result, not an error.
    EXPECT_TRUE(r.empty());
    p.Azienda = 2;
    ASSERT_TRUE(CalcolaStatiIdoneita(p, r, errore, db()));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Stato, u"NON IDONEO"_qs) << "visit 5 is unsigned, of the company he signs for";
    t.Esegui(u"UPDATE VISITE SET FIRMA = 'Dr. Bianchi' WHERE COD_VIS = 5"_qs);
    // The same vector is passed again and still holds one row: each call replaces the earlier
    // result instead of adding to it.
    ASSERT_TRUE(CalcolaStatiIdoneita(p, r, errore, db()));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Stato, u"Nessuna visita effettuata"_qs) << "another doctor's visit is not his";
}

} // namespace
