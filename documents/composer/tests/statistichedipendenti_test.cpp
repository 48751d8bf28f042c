/*
 * Checks the employee figures of the yearly report: surveilled, visited and active employees, age
 * bands, mean age, and the text block printed from them. Each test works on a temporary archive
 * loaded with the report's sample data, with company 1 as its subject and the clock held at 15
 * March 2026. Counting functions are given a site list, one or two dates and an output object that
 * they add to, and they hand back an outcome to test. The same expected numbers return across the
 * tests, so a change to the sample archive moves several of them at once. The options row is
 * absent at first, and tests that need one save it themselves.
 */
#include "documents/composer/statistichedipendenti.h"

#include "core/base/orologio.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/tests/relazioneditest.h"
#include "records/company/azienda.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoreavanzamento.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class StatisticheDipendenti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The fixed date matters to the period test, where a report for 2026 must end on
        // 15/03/2026 and not on the day of the run.
        core::ImpostaOrologio(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        t.Esegui(test::ArchivioRelazione());
        azienda = CaricaAzienda(db(), 1);
        ASSERT_TRUE(azienda);
    }
    // The clock is set outside the fixture object, so an empty time is handed back after each
    // test.
    void TearDown() override { core::ImpostaOrologio({}); }
    // With both dates left null the year alone decides the period. A failed ASSERT leaves just
    // this helper, and the calling test goes on after it.
    void SalvaOpzioni(int anno, bool datiGenerali, const QDate &da = {}, const QDate &a = {})
    {
        records::TR_Stampe_Relazione_Opzioni o(db());
        o.SetAnnoRelazione(anno);
        o.SetDaDataRelazione(da);
        o.SetADataRelazione(a);
        o.SetDatiGeneraliAzienda(datiGenerali);
        ASSERT_TRUE(o.Salva()) << o.GetUltimoErrore().toStdString();
    }
    std::unique_ptr<records::TR_Azienda> azienda;
};

// One row of the counting table: the inputs, then the figures expected from them. The surveillance
// figures are listed as subject, not subject and active, each a pair of men and women.
struct CasoConteggi {
    const char *nome;
    QList<int> stabilimenti;
    // The visited count uses both dates, while the surveillance count is given the end date alone.
    QDate da, a;
    // With the flag on, subject and not subject add up to the active ones: 7+0 men and 2+1 women
    // give {7, 3}. With it off they give {7, 4}, one woman more than the active, because the
    // unmarked employee is in both groups.
    bool soloSorveglianza;
    DipendentiSorveglianza sorveglianza;
    ContatoriSesso visitati;
};

// Counters are {males, females}; a sex unset counts as male (employee 6).
TEST_F(StatisticheDipendenti, CountersByCase)
{
    // An empty site list stands for the whole company and gives the same figures as naming both
    // sites in either order. A site with nobody is a success with zero counters, not an error.
    const CasoConteggi casi[] = {
        // Hired in 2026: only the one visited in 2025 is active; dismissed, suspended and
        // employees of other years are not; two visits of one employee count once.
        {"whole company, surveilled only", {}, {2025, 1, 1}, {2025, 12, 31}, true,
         {{7, 2}, {0, 1}, {7, 3}}, {3, 1}},
        // Without the flag the unmarked employee is subject and not subject.
        {"whole company, every employee", {}, {2025, 1, 1}, {2025, 12, 31}, false,
         {{7, 3}, {0, 1}, {7, 3}}, {3, 1}},
        {"site 1 only", {1}, {2025, 1, 1}, {2025, 12, 31}, true, {{6, 2}, {0, 1}, {6, 3}}, {2, 1}},
        {"both sites listed", {2, 1}, {2025, 1, 1}, {2025, 12, 31}, true, {{7, 2}, {0, 1}, {7, 3}}, {3, 1}},
        // Dismissed years ago but visited in the period: visited, not active in 2025.
        {"period across two years", {}, {2024, 7, 1}, {2025, 6, 30}, true,
         {{7, 2}, {0, 1}, {7, 3}}, {4, 0}},
        {"a site without employees", {9}, {2025, 1, 1}, {2025, 12, 31}, true, {}, {}},
    };
    for (const CasoConteggi &c : casi) {
        SCOPED_TRACE(c.nome);
        // Fresh counters are needed for each row, since the counting adds to what it receives.
        DipendentiSorveglianza s;
        ContatoriSesso v;
        ASSERT_TRUE(ContaDipendentiSorveglianza(*azienda, c.stabilimenti, c.a, c.soloSorveglianza, s));
        ASSERT_TRUE(ContaDipendentiVisitati(*azienda, c.stabilimenti, c.da, c.a, v));
        EXPECT_EQ(s.soggetti, c.sorveglianza.soggetti);
        EXPECT_EQ(s.nonSoggetti, c.sorveglianza.nonSoggetti);
        EXPECT_EQ(s.attivi, c.sorveglianza.attivi);
        EXPECT_EQ(v, c.visitati);
        // The combined figures are compared with the surveilled-only ones, so the row with the
        // flag off ends here.
        if (!c.soloSorveglianza)
            continue;
        // The three counts taken together, from one read, agree with each taken alone,
        // over the reference year and over a period of its own.
        FigureStatistiche f;
        // Both lists start empty, so comparing them at the end compares exactly the warnings each
        // call added, order included.
        QStringList avvisiInsieme, avvisi;
        ASSERT_TRUE(ContaFigureStatistiche(*azienda, c.stabilimenti, c.da, c.a, f, avvisiInsieme, false));
        StatisticheEta eta;
        ASSERT_TRUE(CalcolaStatisticheDipendenti(*azienda, c.stabilimenti, c.a, eta, avvisi, true));
        EXPECT_EQ(f.sorveglianza.soggetti, c.sorveglianza.soggetti);
        EXPECT_EQ(f.sorveglianza.nonSoggetti, c.sorveglianza.nonSoggetti);
        EXPECT_EQ(f.sorveglianza.attivi, c.sorveglianza.attivi);
        EXPECT_EQ(f.visitati, c.visitati);
        EXPECT_EQ(f.eta.fasce, eta.fasce);
        // The comparison has no tolerance: the combined read must arrive at the very same
        // floating-point mean as the separate one.
        EXPECT_EQ(f.eta.etaMedia, eta.etaMedia);
        EXPECT_EQ(avvisiInsieme, avvisi);
    }
}

// A 2025 visit of company 2's employee 2 does not make company 1's employee 2, visited in
// 2024 alone, visited in 2025.
TEST_F(StatisticheDipendenti, AnotherCompanysVisitOfTheSameCodeIsNotHis)
{
    // EXPECT is used because ASSERT returns without a value and would not compile in a lambda that
    // returns a pair.
    const auto figure = [&] {
        FigureStatistiche f;
        QStringList avvisi;
        EXPECT_TRUE(ContaFigureStatistiche(*azienda, {}, {2025, 1, 1}, {2025, 12, 31}, f, avvisi, false));
        return std::pair{f.visitati, f.sorveglianza.attivi};
    };
    // The baseline is taken before the second company's rows go in, so the test holds whatever the
    // sample figures are.
    const auto prima = figure();
    t.Esegui(test::AltraAziendaStessiCodici());
    EXPECT_EQ(figure(), prima);
}

TEST_F(StatisticheDipendenti, CountersOnlyAdd)
{
    ContatoriSesso v{10, 20};
    ASSERT_TRUE(ContaDipendentiVisitati(*azienda, {}, {2025, 1, 1}, {2025, 12, 31}, v));
    // Three men and one woman were visited in 2025, so {10, 20} becomes {13, 21}. The inner
    // parentheses keep the comma between the braces from splitting the macro's arguments.
    EXPECT_EQ(v, (ContatoriSesso{13, 21}));
}

TEST_F(StatisticheDipendenti, AgeBandsAtThePeriodEnd)
{
    // The bands hold nine people, {7, 2} in all, the same as the subject employees of the whole
    // company in 2025.
    StatisticheEta s;
    // The entry already in the list must survive as the first one, because warnings are appended.
    QStringList avvisi{u"precedente"_qs};
    ASSERT_TRUE(CalcolaStatisticheDipendenti(*azienda, {}, {2025, 12, 31}, s, avvisi, true));
    const std::pair<FasciaEta, ContatoriSesso> attese[] = {
        {FasciaEta::Sotto16, {0, 1}}, // no birth date
        {FasciaEta::Da16a17, {1, 0}}, // turns 18 after the period end
        {FasciaEta::Da18a19, {0, 0}}, {FasciaEta::Da20a29, {0, 1}}, {FasciaEta::Da30a39, {2, 0}},
        {FasciaEta::Da40a49, {1, 0}}, {FasciaEta::Da50a59, {1, 0}}, // sex unset
        {FasciaEta::Da60a69, {1, 0}}, {FasciaEta::Da70a79, {0, 0}},
        {FasciaEta::Da80, {1, 0}}, // 85
    };
    for (const auto &[fascia, conta] : attese)
        EXPECT_EQ(s.Fascia(fascia), conta) << int(fascia);
    // Two employees are reported for a missing birth date while the lowest band holds one person,
    // so a warning does not imply a place in the bands.
    const QString coda = u" non ha la data di nascita non impostata. Questo può comportare problemi nel calcolo "
                         "dei totali dipendenti per età anagrafica."_qs;
    // MELIS PAOLO has no sex recorded: counted among the men, and said so.
    EXPECT_EQ(avvisi, (QStringList{u"precedente"_qs, u"Il Dip. CARTA ENZO"_qs + coda,
                                   u"Il Dip. MELIS PAOLO non ha il sesso impostato. Nei totali per sesso è conteggiato "
                                   "tra i maschi."_qs,
                                   u"Il Dip. PINNA RITA"_qs + coda}));
    // The eight employees with a birth date: 45, 35, 29, 50, 85, 17, 60 and 30 years and
    // some days; the one without is left out of the mean.
    EXPECT_GT(s.etaMedia, 43.875);
    // The whole years add up to 351, and 351 / 8 = 43.875. Each real age is less than one year
    // above its whole number, so the mean stays below 44.875.
    EXPECT_LT(s.etaMedia, 44.875);
}

TEST_F(StatisticheDipendenti, MeanAgeOfNobodyIsZero)
{
    StatisticheEta s;
    QStringList avvisi;
    // Nobody works at site 9, so a plain division would be 0 / 0 and give a NaN, which is not
    // equal to 0.0.
    ASSERT_TRUE(CalcolaStatisticheDipendenti(*azienda, {9}, {2025, 12, 31}, s, avvisi, true));
    EXPECT_EQ(s.etaMedia, 0.0);
    EXPECT_TRUE(avvisi.isEmpty());
}

TEST_F(StatisticheDipendenti, UnsetPeriodIsRefused)
{
    DipendentiSorveglianza s;
    ContatoriSesso v;
    StatisticheEta e;
    QStringList avvisi;
    // All four calls run before the first check. They cover a null end date, two null dates and an
    // end before the start, and the reversed period gets the same message as the unset one.
    for (const core::Esito &esito :
         {ContaDipendentiSorveglianza(*azienda, {}, {}, true, s), ContaDipendentiVisitati(*azienda, {}, {}, {}, v),
          ContaDipendentiVisitati(*azienda, {}, {2025, 12, 31}, {2025, 1, 1}, v),
          CalcolaStatisticheDipendenti(*azienda, {}, {}, e, avvisi, true)}) {
        EXPECT_FALSE(esito);
        EXPECT_EQ(esito.messaggio, u"Periodo relazione non impostato correttamente."_qs);
    }
}

TEST_F(StatisticheDipendenti, ReportPeriodFromTheOptions)
{
    // Recognisable dates go in, so that a call that finds no options row can be seen to succeed
    // and leave them alone.
    QDate da(2000, 1, 1), a(2000, 1, 2);
    ASSERT_TRUE(GetPeriodoRelazione(da, a, db()));
    EXPECT_EQ(da, QDate(2000, 1, 1)) << "untouched without a row";
    EXPECT_EQ(a, QDate(2000, 1, 2));
    // A year gives 1 January to 31 December, cut short at the clock's date when the year is still
    // running. Year 0 hands over to the two saved dates.
    struct {
        int anno;
        QDate daSalvata, aSalvata, da, a;
    } const casi[] = {
        {2024, {}, {}, {2024, 1, 1}, {2024, 12, 31}},
        {2026, {}, {}, {2026, 1, 1}, {2026, 3, 15}}, // the current year ends today
        {0, {2025, 2, 1}, {2025, 7, 31}, {2025, 2, 1}, {2025, 7, 31}},
    };
    for (const auto &c : casi) {
        // Each round saves over the state left by the previous one, and the period read next must
        // follow the latest options.
        SalvaOpzioni(c.anno, true, c.daSalvata, c.aSalvata);
        ASSERT_TRUE(GetPeriodoRelazione(da, a, db()));
        EXPECT_EQ(da, c.da) << c.anno;
        EXPECT_EQ(a, c.a) << c.anno;
    }
}

TEST_F(StatisticheDipendenti, TextBlock)
{
    QStringList righe;
    ASSERT_TRUE(GeneraTestoStatisticheDipendenti(*azienda, {}, false, righe));
    EXPECT_TRUE(righe.isEmpty()) << "no options row";
    SalvaOpzioni(2025, false);
    ASSERT_TRUE(GeneraTestoStatisticheDipendenti(*azienda, {}, false, righe));
    EXPECT_TRUE(righe.isEmpty()) << "company data option off";

    SalvaOpzioni(2025, true);
    // The recorder must exist before the text is generated, as it is not passed to the call.
    test::RegistratoreAvanzamento avanzamento;
    // The existing line must remain in front, because the block is appended.
    righe = QStringList{u"prima"_qs};
    ASSERT_TRUE(GeneraTestoStatisticheDipendenti(*azienda, {}, true, righe));
    // The printed bands add up to 7 of the 9 subject employees: the one without a birth date and
    // the one aged 85 fall in bands that have no line here.
    const QStringList attese = {
        u"prima"_qs,
        QString(),
        u"(*) Valori riferiti alla data del 31/12/2025"_qs,
        QString(),
        u"Nr. dip. soggetti a sorv. sanit. (*).:   9 (  7 maschi e   2 femmine)."_qs,
        u"Nr. dip. NON soggetti a sorv. sanit. :   1 (  0 maschi e   1 femmine)."_qs,
        u"Nr. degli addetti visitati...........:   4 (  3 maschi e   1 femmine)."_qs,
        QString(),
        u"Età anagrafica (*): "_qs,
        u"Età compresa tra 16 e 17 anni........:   1 (  1 maschi e   0 femmine)."_qs,
        u"Età compresa tra 18 e 19 anni........:   0 (  0 maschi e   0 femmine)."_qs,
        u"Età compresa tra 20 e 29 anni........:   1 (  0 maschi e   1 femmine)."_qs,
        u"Età compresa tra 30 e 39 anni........:   2 (  2 maschi e   0 femmine)."_qs,
        u"Età compresa tra 40 e 49 anni........:   1 (  1 maschi e   0 femmine)."_qs,
        u"Età compresa tra 50 e 59 anni........:   1 (  1 maschi e   0 femmine)."_qs,
        u"Età compresa tra 60 e 69 anni........:   1 (  1 maschi e   0 femmine)."_qs,
        u"Età compresa tra 70 e 79 anni........:   0 (  0 maschi e   0 femmine)."_qs,
        QString(),
    };
    EXPECT_EQ(righe, attese);
    QStringList didascalie;
    for (const auto &c : avanzamento.Chiamate())
        if (c.operazione == test::RegistratoreAvanzamento::Operazione::ImpostaTesti)
            didascalie << c.testi.join(u'|');
    // Each caption carries three texts, the last two empty, hence the two trailing bars. Their
    // order shows the steps: active, visited, then ages.
    EXPECT_EQ(didascalie, (QStringList{u"Elaborazione dipendenti attivi||"_qs, u"Elaborazione dipendenti visitati||"_qs,
                                       u"Elaborazione età dipendenti||"_qs}));
}

TEST_F(StatisticheDipendenti, ReadFailureIsTheOutcome)
{
    // Removing the table makes the query fail for real. The message is only required not to be
    // empty, and the counters must still be zero.
    t.Esegui(u"DROP TABLE VISITE"_qs);
    ContatoriSesso v;
    const core::Esito e = ContaDipendentiVisitati(*azienda, {}, {2025, 1, 1}, {2025, 12, 31}, v);
    EXPECT_FALSE(e);
    EXPECT_FALSE(e.messaggio.isEmpty());
    EXPECT_EQ(v, ContatoriSesso{});
}

} // namespace
