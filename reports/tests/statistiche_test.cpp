/*
 * Runs the statistics of reports/statistiche.h against small SQL archives and compares the
 * labelled counts with figures worked out by hand. Two fixtures load an archive in SetUp; a test
 * then fills a ParametriStatistica, passes it through Calcola to CalcolaStatistica, and compares
 * the rows that come back, order included. The expected numbers hang on the archive rows, so
 * adding or editing a visit, an employee or a date in an archive can move the counts of several
 * tests at once. A test that needs other data adds or drops it in its own body, after the shared
 * rows are in place.
 */
#include "reports/statistiche.h"

#include "core/base/codici.h"
#include "core/filters/filtri_visita.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"

#include <gtest/gtest.h>

#include <map>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

using core::TipoTabella;
using test::Tabella;

// Today is 15 January 2026. Companies 1 "Alfa" (sites 1 and 2, Rossi signing, Verdi second
// doctor), 2 "Beta" (Rossi) and 3, another "Alfa" (Verdi). Employees: 1 hired as an
// invalid, civil 10 and INAIL 35 at his latest medical visit (INPS at an older one); 2,
// INAIL only at his latest (a civil value at an older one); 3 on site 2, never visited;
// 4 dismissed; 5 of Beta, military 0 and INPS 20; 6 on site 2, private insurance at his
// medical visit and a civil value at a later audiometry; 7 of company 3, military.
QString ArchivioStatistiche()
{
    // The placeholders %1 to %5 are the table identifiers for examinations, employee states, job
    // roles, fitness judgements and vaccinations, in the order of the arg() call at the end. Their
    // rows are deleted first, so the descriptions inserted here are the only ones the labels can
    // come from. A new percent sign followed by a digit inside this text would be taken as a
    // placeholder. Several rows are deliberate near misses: an injury at 16:00 on the last day of
    // 2025, a role starting after today, a zero percentage beside a positive one.
    return uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2', '%3', '%4', '%5');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42001, '%1', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42002, '%1', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42003, '%2', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42004, '%2', 3, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42005, '%3', 1, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42006, '%3', 2, 'MAGAZZINIERE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42007, '%4', 1, 'IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42008, '%4', 2, 'NON IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42009, '%4', 3, 'Idoneo con limitazioni', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42010, '%5', 1, 'ANTITETANICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42011, '%5', 2, 'EPATITE B', 'S');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Verdi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV, MED_LA2) VALUES (1, 'Alfa', 'S', 'Dr. Rossi', 'Dr. Verdi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV) VALUES (2, 'Beta', 'S', 'Dr. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV) VALUES (3, 'Alfa', 'S', 'Dr. Verdi');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (1, 1, 'Sede', 'Cagliari', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (2, 1, 'Filiale', 'Cagliari', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (3, 2, 'Sede', 'Cagliari', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (4, 3, 'Sede', 'Cagliari', 'CA');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (1, 1, 1, 'Produzione');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (2, 1, 2, 'Magazzino');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (3, 2, 3, 'Uffici');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (4, 3, 4, 'Cantiere');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, ASS_INV) VALUES (1, 1, 1, 'ROSSI MARIO', 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (2, 1, 1, 'PIRAS ANNA', 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (3, 1, 2, 'MELIS LUCA', 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_LIC) VALUES (4, 1, 1, 'SANNA PIA', 3, '2025-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (5, 2, 3, 'PINNA UGO', 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (6, 1, 2, 'ATZORI EVA', 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (7, 3, 4, 'SERRA IVO', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '2024-01-01', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '2026-06-01', 2);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (2, 1, '2025-01-01', 2);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (4, 1, '2024-01-01', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (6, 1, '2024-01-01', 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS, TIP_VIS, IDONEIT, FIRMA)
  VALUES (10, 1, 1, 1, '2025-06-01', 'idoneo', 2, 1, 'Dr. Rossi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS, TIP_VIS, IDONEIT, FIRMA)
  VALUES (11, 1, 1, 1, '2024-01-01', 'Idoneo', 1, 2, 'Dr. Rossi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS, TIP_VIS, IDONEIT, FIRMA)
  VALUES (12, 1, 2, 1, '2025-05-01', 'NON IDONEO', 3, 2, 'Dr. Verdi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS, TIP_VIS, IDONEIT)
  VALUES (13, 1, 4, 1, '2024-06-01', 'idoneo', 2, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS, TIP_VIS, IDONEIT)
  VALUES (14, 2, 5, 1, '2025-03-01', 'idoneo', 9, 3);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS, IDONEIT) VALUES (15, 1, 6, 1, '2024-03-01', 2, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (16, 1, 6, 2, '2025-07-01', 'normale');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT) VALUES (17, 3, 7, 1, '2025-04-01', 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT) VALUES (18, 1, 2, 1, '2025-12-20 10:30:00', 3);
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE, INAIL) VALUES (10, 1, 10, 35);
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, INPS) VALUES (11, 1, 50);
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE) VALUES (12, 1, 20);
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE, INAIL) VALUES (18, 1, 0, 35);
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE) VALUES (13, 1, 30);
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, MILITA, INPS) VALUES (14, 2, 0, 20);
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, ASS_PRI) VALUES (15, 1, 5);
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE) VALUES (16, 1, 40);
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, MILITA) VALUES (17, 3, 10);
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF) VALUES (10, 1, '2025-02-01');
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF) VALUES (10, 1, '2025-03-01');
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF) VALUES (11, 1, '2025-02-01');
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF) VALUES (12, 1, '2025-12-31 16:00:00');
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF) VALUES (17, 3, '2025-04-01');
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF) VALUES (14, 2, '2025-05-01');
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF) VALUES (14, 2, '2026-01-10');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (10, 1, 1, '2025-02-01');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (11, 1, 1, '2025-02-01');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (12, 1, 1, '2025-03-01');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (12, 1, 2, '2025-03-01');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (15, 1, 2, '2024-05-01');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (14, 2, 1, '2025-01-01');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('verdi', 'D', 'Dr. Verdi');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('capo', 'S', '');
)SQL"_qs.arg(Tabella(TipoTabella::Esame), Tabella(TipoTabella::StatoDipendente), Tabella(TipoTabella::Mansione),
             Tabella(TipoTabella::Idoneita), Tabella(TipoTabella::Vaccinazione));
}

using Voci = std::vector<VoceStatistica>;

// Base of the tests on the general statistics. The two static builders give the parameters and
// Calcola runs them, so a test body holds little more than the fields it varies and the rows it
// expects.
class Statistiche : public test::ProvaSuArchivio
{
protected:
    // GoogleTest calls this before the body of each test, so whatever a test inserts or drops
    // comes on top of these rows.
    void SetUp() override { t.Esegui(ArchivioStatistiche()); }

    // Leaves the period unset and, with azienda at 0, does not restrict the companies: the
    // invalids test run this way counts employees of companies 1, 2 and 3.
    static ParametriStatistica Tipo(int tipo, int azienda = 0)
    {
        ParametriStatistica p;
        p.Tipo = tipo;
        p.Azienda = azienda;
        // Today is fixed, so the results do not depend on the day the tests run. Job roles need
        // it: employee 1 is still a welder on this date and becomes a warehouseman on 1 June 2026.
        p.Oggi = QDate(2026, 1, 15);
        return p;
    }
    // Both ends belong to the period, and the last day counts to its end: the injury of 31
    // December 2025 at 16:00 is expected in the totals.
    static ParametriStatistica Anno2025(int tipo, int azienda = 0)
    {
        ParametriStatistica p = Tipo(tipo, azienda);
        p.DaData = QDate(2025, 1, 1);
        p.AData = QDate(2025, 12, 31);
        return p;
    }
    // For calculations that must succeed. A failure is recorded with its error text and the result
    // is still returned, so the caller's comparison runs too; ASSERT_TRUE cannot be used here
    // because it needs a function returning void. Tests that expect a failure call
    // CalcolaStatistica directly.
    RisultatoStatistica Calcola(const ParametriStatistica &p)
    {
        RisultatoStatistica r;
        QString errore;
        EXPECT_TRUE(CalcolaStatistica(p, r, errore, db())) << errore.toStdString();
        return r;
    }
};

TEST_F(Statistiche, LabelsDifferingOnlyByCaseMergeUnderTheFirstSpellingAndSort)
{
    ContatoreEtichette c;
    c.Conta(u"idoneo"_qs);
    c.Conta(u"Beta"_qs);
    c.Conta(u"IDONEO"_qs);
    c.Conta(u"alfa"_qs);
    c.Conta(QString());
    // Sorting ignores case as well: "alfa" comes before "Beta", while a plain comparison of
    // character codes would put the capital B first. The empty label is kept as a row of its own
    // and sorts ahead of the others.
    EXPECT_EQ(c.Voci(), (Voci{{{}, 1, 0}, {u"alfa"_qs, 1, 0}, {u"Beta"_qs, 1, 0}, {u"idoneo"_qs, 2, 0}}));
}

TEST_F(Statistiche, VisitsByResultKindAndYear)
{
    ParametriStatistica p = Tipo(kStatRisultatiVisite, 1);
    // With examination 1 the audiometry of employee 6 (visit 16) drops out. Visits 10, 11, 12, 13,
    // 15 and 18 remain, the dismissed employee's among them; 10, 11 and 13 share one label, and 15
    // and 18 have no result.
    p.Esame = 1;
    p.DaData = QDate(2024, 1, 1);
    p.AData = QDate(2025, 12, 31);
    RisultatoStatistica r = Calcola(p);
    // "Idoneo" is the spelling of the oldest visit; unset results count under an empty label.
    EXPECT_EQ(r.Voci, (Voci{{{}, 2, 0}, {u"Idoneo"_qs, 3, 0}, {u"NON IDONEO"_qs, 1, 0}}));
    // The number of visits is the sum of the rows here: 2 + 3 + 1.
    EXPECT_EQ(r.NumeroVisite, 6);
    EXPECT_FALSE(r.TreColonne);

    // Every company now, but 2025 only: medical visits 10, 12, 14, 17 and 18 and audiometry 16.
    // Visits 11, 13 and 15 are of 2024.
    p = Anno2025(kStatVisitePerTipologia);
    r = Calcola(p);
    EXPECT_EQ(r.Voci, (Voci{{u"AUDIOMETRIA"_qs, 1, 0}, {u"VISITA MEDICA"_qs, 5, 0}}));
    EXPECT_EQ(r.NumeroVisite, 6);
    // Splits the medical visits by TIP_VIS and leaves other examinations whole. Visit 10 has type
    // 2 and visit 12 type 3; the empty brackets gather visits 17 and 18, which have no type, and
    // visit 14, whose type 9 yields no name.
    p.SpecificaTipoVisitaMedica = true;
    r = Calcola(p);
    EXPECT_EQ(r.Voci, (Voci{{u"AUDIOMETRIA"_qs, 1, 0},
                            {u"VISITA MEDICA ()"_qs, 3, 0},
                            {u"VISITA MEDICA (Periodica)"_qs, 1, 0},
                            {u"VISITA MEDICA (Straordinaria)"_qs, 1, 0}}));

    // Kind 2 covers every date, whatever the period holds.
    p = Anno2025(kStatVisiteAnnuali, 1);
    p.Esame = 1;
    r = Calcola(p);
    // The period passed in is 2025, yet 2024 has its row: visits 11, 13 and 15 against 10, 12 and
    // 18.
    EXPECT_EQ(r.Voci, (Voci{{u"2024"_qs, 3, 0}, {u"2025"_qs, 3, 0}}));
    EXPECT_EQ(r.NumeroVisite, 6);
}

TEST_F(Statistiche, InvalidsByTheLatestMedicalVisitWithPrecedence)
{
    // Builds the expected rows, five kinds of invalidity by two ways of hiring, in label order.
    // The rows that stay at zero in these tests are written as constants. The "Non invalidi" row
    // is the exception: it appears only when its count is above zero, so the result has ten or
    // eleven rows.
    const auto righe = [](int civileCome, int inailNormale, int militareNormale, int inpsNormale, int privNormale,
                          int nonInvalidi) {
        Voci v{{u"Inv. Assic. Priv. - Ass. come invalido"_qs, 0, 0}, {u"Inv. Assic. Priv. - Ass. normale"_qs, privNormale, 0},
               {u"Inv. Civile - Ass. come invalido"_qs, civileCome, 0},  {u"Inv. Civile - Ass. normale"_qs, 0, 0},
               {u"Inv. INAIL - Ass. come invalido"_qs, 0, 0},            {u"Inv. INAIL - Ass. normale"_qs, inailNormale, 0},
               {u"Inv. INPS - Ass. come invalido"_qs, 0, 0},             {u"Inv. INPS - Ass. normale"_qs, inpsNormale, 0},
               {u"Inv. Militare - Ass. come invalido"_qs, 0, 0},         {u"Inv. Militare - Ass. normale"_qs, militareNormale, 0}};
        if (nonInvalidi > 0)
            v.push_back({u"Non invalidi"_qs, nonInvalidi, 0});
        return v;
    };
    // The dismissed employee is left out; the one never visited is not an invalid.
    EXPECT_EQ(Calcola(Tipo(kStatInvalidi)).Voci, righe(1, 1, 1, 1, 1, 1));
    ParametriStatistica p = Tipo(kStatInvalidi, 1);
    // Site 1 holds employees 1, 2 and the dismissed 4. Nobody is left for "Non invalidi", so that
    // row is missing.
    p.Stabilimento = 1;
    EXPECT_EQ(Calcola(p).Voci, righe(1, 1, 0, 0, 0, 0)) << "the ten rows are always there";
    // The single site goes back to 0 so that only the list narrows the result, to employees 3 and
    // 6 of site 2.
    p.Stabilimento = 0;
    p.Stabilimenti = {2};
    EXPECT_EQ(Calcola(p).Voci, righe(0, 0, 0, 0, 1, 1));
    // This statistic counts employees, so the number of visits stays at 0 even though visits
    // decide the rows.
    EXPECT_EQ(Calcola(p).NumeroVisite, 0);
}

TEST_F(Statistiche, JobRolesOfToday)
{
    // Employee 1's role changes in June 2026; employee 3 has no history; the dismissed one counts.
    EXPECT_EQ(Calcola(Tipo(kStatMansioni, 1)).Voci,
              (Voci{{{}, 1, 0}, {u"MAGAZZINIERE"_qs, 1, 0}, {u"SALDATORE"_qs, 3, 0}}));
    ParametriStatistica p = Tipo(kStatMansioni, 1);
    // Department 2 has employees 3 and 6 only.
    p.Reparto = 2;
    EXPECT_EQ(Calcola(p).Voci, (Voci{{{}, 1, 0}, {u"SALDATORE"_qs, 1, 0}}));
}

// Each employee contributes at most one fitness judgement; the cases differ in which medical visit
// supplies it. Employee 3, who has no visit, appears in none of them.
TEST_F(Statistiche, FitnessByEachChoiceOfTheVisit)
{
    struct Caso {
        const char *nome;
        QDate da, a;
        bool soloUltima;
        Voci attese;
    };
    // The end is 30 November so that employee 2's visit 18, of 20 December, falls outside while
    // visit 12, of 1 May, stays inside.
    const QDate inizio(2025, 1, 1), fine(2025, 11, 30);
    // Without an end date the start has no effect: employees 4 and 6 are counted in the third case
    // although their medical visits are of 2024. With both dates set they disappear, and the flag
    // decides whether employee 2 is left out or counted by visit 12 as "NON IDONEO".
    const Caso casi[] = {
        // Employee 2's latest visit falls after the period: not counted, though an earlier one lies in it.
        {"latest in the period", inizio, fine, true, {{u"IDONEO"_qs, 1, 0}}},
        {"a visit in the period", inizio, fine, false, {{u"IDONEO"_qs, 1, 0}, {u"NON IDONEO"_qs, 1, 0}}},
        {"no end date: the latest", inizio, {}, true, {{u"IDONEO"_qs, 3, 0}, {u"Idoneo con limitazioni"_qs, 1, 0}}},
        {"no dates, either choice", {}, {}, false, {{u"IDONEO"_qs, 3, 0}, {u"Idoneo con limitazioni"_qs, 1, 0}}},
    };
    for (const Caso &c : casi) {
        // The parameters are rebuilt on each round, so no date or flag carries over from the case
        // before.
        ParametriStatistica p = Tipo(kStatIdoneita, 1);
        p.DaData = c.da;
        p.AData = c.a;
        p.SoloUltimaVisita = c.soloUltima;
        EXPECT_EQ(Calcola(p).Voci, c.attese) << c.nome;
    }
}

TEST_F(Statistiche, InjuriesAndVaccinationsCountDistinctCombinations)
{
    // Two companies named "Alfa" share a row; the same employee and day counts once; the
    // last day of the period counts in full.
    EXPECT_EQ(Calcola(Anno2025(kStatInfortuni)).Voci, (Voci{{u"Alfa"_qs, 4, 0}, {u"Beta"_qs, 1, 0}}));
    EXPECT_EQ(Calcola(Anno2025(kStatInfortuni, 2)).Voci, (Voci{{u"Beta"_qs, 1, 0}}));

    struct Caso {
        const char *nome;
        bool periodo;
        int sito;
        QList<int> siti;
        int reparto;
        Voci attese;
    };
    // In company 1 the distinct combinations of employee, vaccine and day are four: tetanus for
    // employees 1 and 2, hepatitis B for employees 2 and 6. Employee 6's is of May 2024, so it
    // drops out of 2025, and he is in department 2 on site 2, so it is the only one left there and
    // the one missing from department 1.
    const Caso casi[] = {
        {"every date", false, 0, {}, 0, {{u"ANTITETANICA"_qs, 2, 0}, {u"EPATITE B"_qs, 2, 0}}},
        {"2025", true, 0, {}, 0, {{u"ANTITETANICA"_qs, 2, 0}, {u"EPATITE B"_qs, 1, 0}}},
        {"site 2", false, 2, {}, 0, {{u"EPATITE B"_qs, 1, 0}}},
        {"sites 1 and 2", false, 0, {1, 2}, 0, {{u"ANTITETANICA"_qs, 2, 0}, {u"EPATITE B"_qs, 2, 0}}},
        {"department 1", false, 0, {}, 1, {{u"ANTITETANICA"_qs, 2, 0}, {u"EPATITE B"_qs, 1, 0}}},
    };
    for (const Caso &c : casi) {
        // Only the period differs between the two builders; both ask for company 1.
        ParametriStatistica p = c.periodo ? Anno2025(kStatVaccinazioni, 1) : Tipo(kStatVaccinazioni, 1);
        p.Stabilimento = c.sito;
        p.Stabilimenti = c.siti;
        p.Reparto = c.reparto;
        EXPECT_EQ(Calcola(p).Voci, c.attese) << c.nome;
    }
}

// An import can bring company 1's visit codes into company 2: Beta's visits 10 and 12 (of
// PINNA) take none of Alfa's injuries and vaccinations.
TEST_F(Statistiche, AnotherCompanysVisitOfTheSameCodeTakesNoInjuryNorVaccination)
{
    // The cases run with and without a company, since a match on the visit code alone could show
    // up either as extra rows for Beta or as repeated ones for Alfa.
    const ParametriStatistica casi[] = {Anno2025(kStatInfortuni), Anno2025(kStatInfortuni, 1),
                                        Anno2025(kStatVaccinazioni), Anno2025(kStatVaccinazioni, 1),
                                        Tipo(kStatVaccinazioni, 1)};
    // The results are taken before the clashing rows go in, and compared by position afterwards,
    // so the test states only that nothing changes and holds no counts of its own.
    std::vector<Voci> prima;
    for (const ParametriStatistica &p : casi)
        prima.push_back(Calcola(p).Voci);
    // A visit is identified by COD_VIS together with COD_AZI. Matched by code alone, employee 5 of
    // Beta would pick up Alfa's injuries of visits 10 and 12, on 1 February, 1 March and 31
    // December 2025.
    t.Esegui(uR"SQL(
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (10, 2, 5, 2, '2025-06-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (12, 2, 5, 2, '2025-05-01')
)SQL"_qs);
    for (size_t i = 0; i < std::size(casi); ++i)
        EXPECT_EQ(Calcola(casi[i]).Voci, prima[i]) << "case " << i;
}

// Beta's employees 1 and 2, of Alfa's codes, in Beta's department: Alfa's injuries and
// vaccinations are neither counted twice nor counted in Beta's site or department.
TEST_F(Statistiche, AnotherCompanysEmployeeOfTheSameCodeTakesNoInjuryNorVaccination)
{
    // Site 3 and department 3 are Beta's, and no company is set, so the filter has to work through
    // the employee's department alone. Before the insertion, only the vaccination of visit 14
    // belongs there.
    ParametriStatistica sito = Anno2025(kStatVaccinazioni);
    sito.Stabilimento = 3;
    ParametriStatistica reparto = Tipo(kStatVaccinazioni);
    reparto.Reparto = 3;
    const ParametriStatistica casi[] = {Anno2025(kStatInfortuni), Anno2025(kStatVaccinazioni), sito, reparto};
    std::vector<Voci> prima;
    for (const ParametriStatistica &p : casi)
        prima.push_back(Calcola(p).Voci);
    // An employee too is identified by code and company together. Joined on COD_DIP alone, Alfa's
    // visits of employees 1 and 2 would match two people each and reach Beta's department.
    t.Esegui(uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (1, 2, 3, 'ROSSI ALTRO', 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (2, 2, 3, 'PIRAS ALTRA', 1)
)SQL"_qs);
    // The cases have no names, so the index in the message tells which one changed.
    for (size_t i = 0; i < std::size(casi); ++i)
        EXPECT_EQ(Calcola(casi[i]).Voci, prima[i]) << "case " << i;
}

TEST_F(Statistiche, ADoctorUserCountsOnlyHisCompaniesAndVisits)
{
    test::InstallazioneDiProva inst;
    // The setting has to be written before the first calculation, because the counts below rely on
    // it. The object holding the installation lives until the end of the test.
    test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    ParametriStatistica p = Anno2025(kStatVisitePerTipologia);
    // What limits this user is the UTENTI row: kind 'D' with the doctor's name, matched against
    // the signature of a visit and the first doctor of a company.
    p.Utente = u"verdi"_qs;
    // Visit 12 he signed and visit 17, unsigned, of the company he signs for; Beta is not his.
    RisultatoStatistica r = Calcola(p);
    // An unsigned visit goes to the company's first doctor only: visit 18 of company 1, where
    // Verdi is second, is not counted, while visit 17 of company 3, where he is first, is.
    EXPECT_EQ(r.Voci, (Voci{{u"VISITA MEDICA"_qs, 2, 0}}));
    EXPECT_EQ(r.NumeroVisite, 2);
    p.Tipo = kStatInfortuni;
    // One injury from visit 12 and one from visit 17; those of visits 10 and 11, signed by Rossi,
    // are hidden.
    EXPECT_EQ(Calcola(p).Voci, (Voci{{u"Alfa"_qs, 2, 0}}));
    p.Tipo = kStatInvalidi;
    // The period set for the earlier kinds is cleared, so the invalids are judged by the latest
    // visible visit of any date.
    p.DaData = p.AData = {};
    r = Calcola(p);
    // Employee 2 by visit 12 (his latest he sees), employee 7 by visit 17, employees 3 and 6
    // with no visit he sees, employee 1 likewise.
    ASSERT_EQ(r.Voci.size(), 11u);
    // Employee 2 moves from INAIL to civil for this user: visit 18 is hidden from him, so the 20
    // per cent of visit 12 decides.
    EXPECT_EQ(r.Voci[3], (VoceStatistica{u"Inv. Civile - Ass. normale"_qs, 1, 0}));
    EXPECT_EQ(r.Voci[9], (VoceStatistica{u"Inv. Militare - Ass. normale"_qs, 1, 0}));
    EXPECT_EQ(r.Voci[10], (VoceStatistica{u"Non invalidi"_qs, 3, 0}));
    p.Utente = u"capo"_qs;
    // The same 1 as in the unrestricted test: only employee 3 is left.
    EXPECT_EQ(Calcola(p).Voci.back(), (VoceStatistica{u"Non invalidi"_qs, 1, 0})) << "a user of another kind sees everything";
}

// A missing table makes the query fail. The call must return false, put the statistic's name in
// front of the error text and leave no rows behind.
TEST_F(Statistiche, AFailingQueryNamesTheStatistic)
{
    t.Esegui(u"DROP TABLE VIS_INFORTUNI"_qs);
    RisultatoStatistica r;
    QString errore;
    EXPECT_FALSE(CalcolaStatistica(Anno2025(kStatInfortuni), r, errore, db()));
    EXPECT_TRUE(errore.startsWith(u"Infortuni : "_qs)) << errore.toStdString();
    EXPECT_TRUE(r.Voci.empty());
}

// The pre-existing conditions of 2025's latest medical visits, company 1. ALFA (M, 34 at the
// visit, 10 years of service) hypertension and carpal tunnel right; BETA (F, 21, no hiring
// date) hypertension and both sides; CHI (M, 9) hypertension; DELTA (M) hypertension only at an
// earlier visit of the period; ECO (no sex, 45) hypertension; FOX (F) a visit without a
// checklist; GOLF (F, 100, 5 years) hypertension.
QString ArchivioNormopatologie()
{
    // Only examinations and sexes are described here, as %1 and %2. DELTA has two visits in 2025,
    // the later with 'N' and the earlier with 'S'; FOX's visit 7 has no row in VIS_NORMOPATOLOGIE
    // at all, which differs from a row without the condition.
    return uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42101, '%1', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42102, '%2', 1, 'MASCHIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42103, '%2', 2, 'FEMMINA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, DAT_NAS, DAT_ASS) VALUES (1, 1, 'ALFA UNO', 1, '1990-06-01', '2015-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, DAT_NAS) VALUES (2, 1, 'BETA DUE', 2, '2004-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, DAT_NAS, DAT_ASS) VALUES (3, 1, 'CHI TRE', 1, '2016-01-01', '2024-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, DAT_NAS, DAT_ASS) VALUES (4, 1, 'DELTA QUATTRO', 1, '1950-01-01', '1990-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (5, 1, 'ECO CINQUE', '1980-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, DAT_NAS) VALUES (6, 1, 'FOX SEI', 2, '1985-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, DAT_NAS, DAT_ASS) VALUES (7, 1, 'GOLF SETTE', 2, '1925-01-01', '2020-01-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (1, 1, 1, 1, '2025-03-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (2, 1, 2, 1, '2025-06-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (3, 1, 3, 1, '2025-02-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (4, 1, 4, 1, '2025-10-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (5, 1, 4, 1, '2025-01-10');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (6, 1, 5, 1, '2025-05-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (7, 1, 6, 1, '2025-04-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (8, 1, 7, 1, '2025-03-01');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, TUN_CAR) VALUES (1, 1, 'S', 'D');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, TUN_CAR) VALUES (2, 1, 'S', 'DS');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART) VALUES (3, 1, 'S');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART) VALUES (4, 1, 'N');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART) VALUES (5, 1, 'S');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART) VALUES (6, 1, 'S');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART) VALUES (8, 1, 'S');
)SQL"_qs.arg(Tabella(TipoTabella::Esame), Tabella(TipoTabella::Sesso));
}

// Fixture for the statistic on pre-existing conditions, which has its own archive and takes a
// filter and a choice of table besides the period.
class StatisticaNormopatologie : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(ArchivioNormopatologie()); }
    // Today is not set because ages and years of service are taken at the date of the visit. The
    // parameters hold only the address of the filter, so the caller's object must outlive the
    // call; the returned result is a separate value.
    RisultatoStatistica Calcola(int tabella, const core::TFiltroVisitaNormopatologie &filtro)
    {
        ParametriStatistica p;
        p.Tipo = kStatNormopatologie;
        p.Azienda = 1;
        p.DaData = QDate(2025, 1, 1);
        p.AData = QDate(2025, 12, 31);
        p.Normopatologie = &filtro;
        p.TipoNormopatologie = tabella;
        RisultatoStatistica r;
        QString errore;
        EXPECT_TRUE(CalcolaStatistica(p, r, errore, db())) << errore.toStdString();
        return r;
    }
    // Expands a sparse map into the full list of bands, since empty bands are expected as zero
    // rows. The key is the position in etichette and the pair is men, then women: {1, {0, 1}} puts
    // one woman in the second band.
    static Voci Fasce(const std::vector<const char16_t *> &etichette, const std::map<int, std::pair<int, int>> &conte)
    {
        Voci v;
        for (size_t i = 0; i < etichette.size(); ++i) {
            const auto c = conte.find(int(i));
            v.push_back({QString::fromUtf16(etichette[i]), c == conte.end() ? 0 : c->second.first,
                         c == conte.end() ? 0 : c->second.second});
        }
        return v;
    }
};

TEST_F(StatisticaNormopatologie, BySexAgeAndSeniorityOfTheLatestVisitOfThePeriod)
{
    // A filter with nothing set accepts any checklist but still needs one. Men are ALFA, CHI and
    // DELTA, women BETA and GOLF; ECO has no sex, so he becomes a warning instead of a count.
    const core::TFiltroVisitaNormopatologie nessuna;
    // Any checklist: DELTA by his latest visit, FOX (no checklist) never.
    RisultatoStatistica r = Calcola(kNormoSesso, nessuna);
    EXPECT_FALSE(r.TreColonne);
    EXPECT_EQ(r.Voci, (Voci{{u"Maschio"_qs, 3, 0}, {u"Femmina"_qs, 2, 0}}));
    EXPECT_EQ(r.Avvisi, QStringList{u"Sesso non impostato per il dipendente : ECO CINQUE"_qs});

    core::TFiltroVisitaNormopatologie ipertesi;
    ipertesi.SetIPE_ART(true);
    EXPECT_EQ(Calcola(kNormoSesso, ipertesi).Voci, (Voci{{u"Maschio"_qs, 2, 0}, {u"Femmina"_qs, 2, 0}}))
        << "DELTA's latest visit of the period lacks the condition";

    // Ages at the visit: ALFA 34 falls in the third band, BETA 21 in the second. CHI at 9 and GOLF
    // at 100 are treated as having no age and only produce warnings, and ECO's 45 years count
    // nowhere because his sex is missing.
    r = Calcola(kNormoEta, ipertesi);
    EXPECT_TRUE(r.TreColonne);
    EXPECT_EQ(r.Voci, Fasce({u"<= 20 anni", u"21 - 30 anni", u"31 - 40 anni", u"41 - 50 anni", u"51 - 60 anni",
                             u"61 - 70 anni", u">= 71 anni"},
                            {{1, {0, 1}}, {2, {1, 0}}}));
    EXPECT_EQ(r.Avvisi, (QStringList{u"Età non impostata per il dipendente : CHI TRE"_qs,
                                     u"Sesso non impostato per il dipendente : ECO CINQUE"_qs,
                                     u"Età non impostata per il dipendente : GOLF SETTE"_qs}));

    // ALFA's 10 years are still in the "6 - 10" band and GOLF's 5 in "0 - 5". BETA has no hiring
    // date and counts as zero years without a warning, next to CHI with one year, which gives one
    // man and two women in the first band.
    r = Calcola(kNormoAnzianita, ipertesi);
    EXPECT_EQ(r.Voci, Fasce({u"0 - 5 anni", u"6 - 10 anni", u"11 - 15 anni", u"16 - 20 anni", u"21 - 25 anni",
                             u"26 - 30 anni", u">= 31 anni"},
                            {{0, {1, 2}}, {1, {1, 0}}}));
    EXPECT_EQ(r.Avvisi, QStringList{u"Sesso non impostato per il dipendente : ECO CINQUE"_qs});
}

TEST_F(StatisticaNormopatologie, ASideMatchesThatSideOnly)
{
    core::TFiltroVisitaNormopatologie destro;
    destro.SetTUN_CAR(1); // "Dx": ALFA's "D", not BETA's "DS"
    // The row for women stays, at zero, when nobody matches.
    EXPECT_EQ(Calcola(kNormoSesso, destro).Voci, (Voci{{u"Maschio"_qs, 1, 0}, {u"Femmina"_qs, 0, 0}}));
}

} // namespace
