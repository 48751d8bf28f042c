/*
 * Runs the vaccination deadline search against a small archive and compares the result with
 * literal rows. The fixture loads the same rows before each test, the test fills in the search
 * parameters, and the hits are flattened to text lines, so that one comparison covers company,
 * department, employee, vaccine, dates, months and obligation together. The search has two modes,
 * precise dates and protocol, and the tables of cases hold expectations for both. Tests that add
 * rows do so on top of the fixture's script, so a changed row there can shift the expected lines
 * of several tests.
 */
#include "reports/scadenzevaccinazioni.h"

#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// Two employees named ROSSI MARIO, of ALFA (department 10) and BETA (20); VERDI with an own
// tetanus row and NERI whose job role has one, both without vaccinations; ESPOSITO of the
// inactive GAMMA. Tetanus falls due 90 days after, hepatitis B 60 months after.
const QString kArchivioVaccinazioni = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('ESAMI', 'VACCINAZIONI');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (44001, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (44002, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (44003, 'VACCINAZIONI', 1, 'Antitetanica', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (44004, 'VACCINAZIONI', 2, 'Epatite B', 'S');
INSERT INTO VAC_SCADENZE (PRIORITA, COD_VAC, GG_SCAD) VALUES (1, 1, 90);
INSERT INTO VAC_SCADENZE_NO_TETAN (COD_VAC, NR_MESI) VALUES (2, 60);
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (1, 'ALFA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (2, 'BETA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (3, 'GAMMA', 'N');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (10, 1, 'Produzione');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (20, 2, 'Uffici');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (30, 3, 'Sede');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (1, 1, 10, 'ROSSI MARIO');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (2, 2, 20, 'ROSSI MARIO');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (3, 1, 10, 'VERDI');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (4, 1, 10, 'NERI');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (5, 3, 30, 'ESPOSITO');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (4, 1, '2020-01-01', 5);
INSERT INTO DIP_VAC (COD_DIP, COD_VAC, TIP_OBB, COD_AZI) VALUES (1, 'T', 'C', 1);
INSERT INTO DIP_VAC (COD_DIP, COD_VAC, TIP_OBB, COD_AZI) VALUES (3, 'T', 'O', 1);
INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (10, 5, 'T', 'R', 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (1, 1, 1, 1, '2020-01-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (2, 1, 1, 1, '2024-01-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (3, 2, 2, 1, '2024-06-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (5, 3, 5, 1, '2024-01-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (6, 1, 1, 2, '2025-01-01');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (1, 1, 1, '2020-01-01');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA) VALUES (2, 1, 1, '2024-01-02', '2034-01-01');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA) VALUES (2, 1, 1, '2024-01-01', '2034-01-01');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, NOT_VAC) VALUES (2, 1, 2, '2024-01-01', 'già fatta è lì però ù È');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (3, 2, 1, '2024-06-01');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA) VALUES (5, 3, 1, '2024-01-01', '2030-01-01');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA) VALUES (6, 1, 1, '2025-01-01', '2040-01-01');
)SQL"_qs;

// A null pointer becomes an invalid QDate; with both ends invalid the search applies no period.
// QDate::fromString also returns an invalid date for text that does not fit the pattern, so a
// mistyped date in a table of cases opens the period instead of stopping the test.
QDate DataV(const char *t) { return t ? QDate::fromString(QString::fromLatin1(t), u"dd/MM/yyyy"_qs) : QDate(); }
// An invalid date gives an empty field, so a foreseen vaccination, which has no dates, shows
// nothing between two bars.
QString TestoV(const QDate &d) { return d.isValid() ? d.toString(u"dd/MM/yyyy"_qs) : QString(); }

// company | department | employee code | vaccine | date | months | expiry | obligation
QStringList RigheV(const std::vector<TDati_Scadenza_Vaccinazioni> &v)
{
    // The last field is a number: TIP_OBB C, O and R come out as 3, 1 and 2, and a vaccine without
    // such a row as 0. The employee's name is left out, so a test about names has to add it
    // itself.
    QStringList righe;
    for (const TDati_Scadenza_Vaccinazioni &d : v)
        righe << QStringList{d.NomeAzienda, d.Reparto, QString::number(d.CodDipendente), d.Vaccinazione,
                             TestoV(d.DataVaccinazione), QString::number(d.MesiValidita), TestoV(d.DataScadenza),
                             QString::number(d.Obbligo)}
                     .join(u'|');
    // Sorting makes the comparison independent of the order in which the search returns its rows.
    // The expected lists must therefore be written in plain string order, where employee code 10
    // would come before 2.
    righe.sort();
    return righe;
}

class ScadenzeVaccinazioni : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(kArchivioVaccinazioni); }
};

// Tetanus at 90 days: 1 January 2020 plus 90 days crosses a 29 February and gives 31 March 2020. A
// stored DAT_SCA replaces the computed expiry. In the precise case with a period, the rows outside
// it drop out before the earliest is chosen; of the two expiring on 1 January 2034, the one given
// on 1 January 2024 stays.
TEST_F(ScadenzeVaccinazioni, TheFoundRows)
{
    // The texts da and a may be null for no date, and 0 in azienda or reparto means that the
    // search is not narrowed by it.
    struct Caso {
        const char *nome;
        bool precise;
        const char *da, *a;
        int azienda, reparto;
        QStringList attesi;
    } const casi[] = {
        // The earliest of each employee and kind, whatever the visit; the namesake keeps his own.
        {"precise, no period", true, nullptr, nullptr, 0, 0,
         {u"ALFA|Produzione|1|Antitetanica|01/01/2020|0|31/03/2020|3"_qs,
          u"ALFA|Produzione|1|Epatite B|01/01/2024|0|01/01/2029|0"_qs,
          u"BETA|Uffici|2|Antitetanica|01/06/2024|0|30/08/2024|0"_qs}},
        {"precise, period", true, "01/01/2033", "31/12/2035", 0, 0,
         {u"ALFA|Produzione|1|Antitetanica|01/01/2024|0|01/01/2034|3"_qs}},
        {"precise, company", true, nullptr, nullptr, 2, 0, {u"BETA|Uffici|2|Antitetanica|01/06/2024|0|30/08/2024|0"_qs}},
        {"precise, department", true, nullptr, nullptr, 0, 10,
         {u"ALFA|Produzione|1|Antitetanica|01/01/2020|0|31/03/2020|3"_qs,
          u"ALFA|Produzione|1|Epatite B|01/01/2024|0|01/01/2029|0"_qs}},
        // The latest medical visit only; of equal expiries the earlier vaccination; 90 days
        // give an expiry but 0 months.
        {"protocol, no period", false, nullptr, nullptr, 0, 0,
         {u"ALFA|Produzione|1|Antitetanica|01/01/2024|0|01/01/2034|3"_qs,
          u"ALFA|Produzione|1|Epatite B|01/01/2024|60|01/01/2029|0"_qs,
          u"BETA|Uffici|2|Antitetanica|01/06/2024|0|30/08/2024|0"_qs}},
        {"protocol, period", false, "01/01/2024", "31/12/2024", 0, 0,
         {u"BETA|Uffici|2|Antitetanica|01/06/2024|0|30/08/2024|0"_qs}},
        {"protocol, company", false, nullptr, nullptr, 2, 0, {u"BETA|Uffici|2|Antitetanica|01/06/2024|0|30/08/2024|0"_qs}},
        {"protocol, department", false, nullptr, nullptr, 0, 10,
         {u"ALFA|Produzione|1|Antitetanica|01/01/2024|0|01/01/2034|3"_qs,
          u"ALFA|Produzione|1|Epatite B|01/01/2024|60|01/01/2029|0"_qs}},
    };
    for (const Caso &c : casi) {
        ParametriVaccinazioni p;
        p.SoloDatePrecise = c.precise;
        p.DaData = DataV(c.da);
        p.AData = DataV(c.a);
        p.CodiceAzienda = c.azienda;
        p.CodiceReparto = c.reparto;
        // Kinds 1 to 9 together keep the filter by kind out of these expectations.
        p.Tipi = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        RisultatoVaccinazioni r;
        QStringList errori;
        // A failed search ends the test at once with its error text, while the comparisons below
        // are EXPECT, so one wrong case does not hide the following ones.
        ASSERT_TRUE(CercaScadenzeVaccinazioni(p, r, errori, db())) << errori.join(u'\n').toStdString();
        EXPECT_EQ(RigheV(r.trovate), c.attesi) << c.nome;
        // AnchePreviste keeps its default here, so employees 3 and 4, who have an obligation but
        // no vaccination, must not be reported.
        EXPECT_TRUE(r.previste.empty()) << c.nome;
    }
}

// An import can bring ALFA's visit codes into BETA: BETA's visits 1 and 2 (of its ROSSI, the
// latter on the day of his latest) are not ALFA's, and BETA's hepatitis B stays beside ALFA's.
TEST_F(ScadenzeVaccinazioni, AVisitIsItsCodeAndCompany)
{
    // Both new visits reuse codes of company 1. Matched by code alone, employee 2 would inherit
    // the tetanus of 1 January 2020 through visit 1 and the 2034 expiry through visit 2.
    t.Esegui(uR"SQL(
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (1, 2, 2, 1, '2019-01-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (2, 2, 2, 1, '2024-06-01');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (2, 2, 2, '2024-06-01')
)SQL"_qs);
    struct Caso {
        const char *nome;
        bool precise;
        QStringList attesi;
    } const casi[] = {
        {"precise", true,
         {u"ALFA|Produzione|1|Antitetanica|01/01/2020|0|31/03/2020|3"_qs,
          u"ALFA|Produzione|1|Epatite B|01/01/2024|0|01/01/2029|0"_qs,
          u"BETA|Uffici|2|Antitetanica|01/06/2024|0|30/08/2024|0"_qs,
          u"BETA|Uffici|2|Epatite B|01/06/2024|0|01/06/2029|0"_qs}},
        {"protocol", false,
         {u"ALFA|Produzione|1|Antitetanica|01/01/2024|0|01/01/2034|3"_qs,
          u"ALFA|Produzione|1|Epatite B|01/01/2024|60|01/01/2029|0"_qs,
          u"BETA|Uffici|2|Antitetanica|01/06/2024|0|30/08/2024|0"_qs,
          u"BETA|Uffici|2|Epatite B|01/06/2024|60|01/06/2029|0"_qs}},
    };
    for (const Caso &c : casi) {
        ParametriVaccinazioni p;
        p.SoloDatePrecise = c.precise;
        p.Tipi = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        RisultatoVaccinazioni r;
        QStringList errori;
        EXPECT_TRUE(CercaScadenzeVaccinazioni(p, r, errori, db()) && errori.isEmpty()) << c.nome;
        // In protocol mode both visits of 1 June 2024 count as the latest: tetanus comes from
        // visit 3 and hepatitis B from visit 2, whose 60 months end on 1 June 2029. Precise mode
        // finds the same dates but reports 0 months.
        EXPECT_EQ(RigheV(r.trovate), c.attesi) << c.nome;
    }
}

// BETA's employee of ALFA's ROSSI's code, visited later: ALFA's ROSSI keeps his latest
// visit's vaccinations, under his own name and department.
TEST_F(ScadenzeVaccinazioni, AnotherCompanysEmployeeOfTheSameCodeIsNotHim)
{
    // Returns the sorted lines followed by the names in the order of the search's rows, so a name
    // taken from the wrong company shows up although RigheV omits it.
    const auto trovate = [&](bool precise) {
        ParametriVaccinazioni p;
        p.SoloDatePrecise = precise;
        p.Tipi = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        RisultatoVaccinazioni r;
        QStringList errori;
        // EXPECT, because ASSERT contains a return without a value and does not compile in a
        // lambda that returns a list.
        EXPECT_TRUE(CercaScadenzeVaccinazioni(p, r, errori, db()) && errori.isEmpty());
        QStringList righe = RigheV(r.trovate);
        for (const TDati_Scadenza_Vaccinazioni &d : r.trovate)
            righe << d.NomeDipendente;
        return righe;
    };
    // Both modes are captured before the insert, since the test asks that nothing changes.
    const QStringList precise = trovate(true), protocollo = trovate(false);
    t.Esegui(uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (1, 2, 20, 'ROSSI ALTRO');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (7, 2, 1, 1, '2025-06-01')
)SQL"_qs);
    EXPECT_EQ(trovate(true), precise);
    // The new visit is later than employee 1's latest medical visit and has no vaccinations. If
    // the latest visit were looked up by employee code alone, his protocol rows would vanish here.
    EXPECT_EQ(trovate(false), protocollo);
}

TEST_F(ScadenzeVaccinazioni, TheForeseenRowsAndTheNotes)
{
    ParametriVaccinazioni p;
    p.Tipi = {1};
    p.AnchePreviste = true;
    // The own row, else the job role's, gives the obligation; ROSSI's latest visit has a
    // tetanus vaccination outside the period, so he is not foreseen either.
    p.DaData = DataV("01/01/2024");
    p.AData = DataV("31/12/2024");
    RisultatoVaccinazioni r;
    QStringList errori;
    ASSERT_TRUE(CercaScadenzeVaccinazioni(p, r, errori, db())) << errori.join(u'\n').toStdString();
    EXPECT_EQ(RigheV(r.trovate), QStringList{u"BETA|Uffici|2|Antitetanica|01/06/2024|0|30/08/2024|0"_qs});
    // Employee 3 has his own row with O, employee 4 only the row of job role 5 in department 10
    // with R, hence 1 and 2. Neither has an expiry, and the period does not exclude them.
    EXPECT_EQ(RigheV(r.previste), (QStringList{u"ALFA|Produzione|3|Antitetanica||0||1"_qs,
                                              u"ALFA|Produzione|4|Antitetanica||0||2"_qs}));

    p.Tipi = {3};
    // Without this the 2024 limits from above would still apply and cut off the hepatitis B that
    // expires on 1 January 2029.
    p.DaData = p.AData = {};
    RisultatoVaccinazioni note;
    ASSERT_TRUE(CercaScadenzeVaccinazioni(p, note, errori, db()));
    ASSERT_EQ(note.trovate.size(), 1u);
    // Lowercase à, è, ì and ò become the plain letter with an apostrophe; ù and the capital È pass
    // through unchanged.
    EXPECT_EQ(note.trovate[0].Note, u"gia' fatta e' li' pero' ù È"_qs);
    EXPECT_EQ(SostituisciAccenti(u"àèìò"_qs), u"a'e'i'o'"_qs);
}

TEST_F(ScadenzeVaccinazioni, TheSettingsCheck)
{
    QStringList errori;
    EXPECT_TRUE(ScadenzeVaccinazioniImpostate(errori, db()));
    t.Esegui(u"UPDATE VAC_SCADENZE SET GG_SCAD = 0"_qs);
    EXPECT_FALSE(ScadenzeVaccinazioniImpostate(errori, db()));
    // An interval of 0 days counts as not set. The error list stays empty, so the return value
    // alone carries that answer.
    EXPECT_TRUE(errori.isEmpty());
}

} // namespace
