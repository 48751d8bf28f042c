/*
 * Runs the scoring functions of the questionnaires over small tables: checked boxes to an item's
 * score, then a total to a level or a judgement. Within an item the first checked box decides,
 * whatever follows it, and no box at all scores 0. The totals lie on both sides of each limit.
 */
#include "core/services/questionari.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vorkan::core;

namespace {

struct CasoCaselle {
    // Boxes in the order of the function's arguments; the dependence items take three, so their
    // cases leave c4 false.
    bool c1, c2, c3, c4;
    int atteso;
};

struct CasoLivello {
    int totale;
    QString atteso;
};

} // namespace

TEST(QuestionariWest, DependenceItemsFirstCheckedBoxDecides)
{
    const CasoCaselle casi[] = {
        {false, false, false, false, 0}, {true, false, false, false, 3}, {false, true, false, false, 2},
        {false, false, true, false, 1},  {true, true, true, false, 3},   {false, true, true, false, 2},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(CalcolaPunteggioMWRisveglio(c.c1, c.c2, c.c3), c.atteso) << c.c1 << c.c2 << c.c3;
        EXPECT_EQ(CalcolaPunteggioMWSigarette(c.c1, c.c2, c.c3), c.atteso) << c.c1 << c.c2 << c.c3;
    }
}

TEST(QuestionariWest, MotivationItemsFirstCheckedBoxDecides)
{
    // The first box is worth 0 here, the same as no answer, so four checked boxes give 0 and not
    // 3.
    const CasoCaselle casi[] = {
        {false, false, false, false, 0}, {true, false, false, false, 0}, {false, true, false, false, 1},
        {false, false, true, false, 2},  {false, false, false, true, 3}, {true, true, true, true, 0},
        {false, true, false, true, 1},   {false, false, true, true, 2},
    };
    for (const auto &c : casi) {
        const auto msg = ::testing::Message() << c.c1 << c.c2 << c.c3 << c.c4;
        EXPECT_EQ(CalcolaPunteggioMWInteresse(c.c1, c.c2, c.c3, c.c4), c.atteso) << msg;
        EXPECT_EQ(CalcolaPunteggioMWProvare(c.c1, c.c2, c.c3, c.c4), c.atteso) << msg;
        EXPECT_EQ(CalcolaPunteggioMW6Mesi(c.c1, c.c2, c.c3, c.c4), c.atteso) << msg;
    }
    EXPECT_EQ(CalcolaPunteggioMWPiacere(false, false), 0);
    EXPECT_EQ(CalcolaPunteggioMWPiacere(true, false), 0);
    EXPECT_EQ(CalcolaPunteggioMWPiacere(false, true), 1);
    EXPECT_EQ(CalcolaPunteggioMWPiacere(true, true), 0);
}

TEST(QuestionariWest, LevelsAndTheirEdges)
{
    // Totals outside 0 to 6 give an empty text, not the nearest level; 6 is the most that two
    // items of 3 points can reach.
    const CasoLivello dipendenza[] = {{-1, {}},        {0, u"BASSA"_qs}, {3, u"BASSA"_qs},
                                      {4, u"ALTA"_qs}, {6, u"ALTA"_qs},  {7, {}}};
    for (const auto &c : dipendenza)
        EXPECT_EQ(GetLivelloDipendenza(c.totale), c.atteso) << c.totale;

    // The upper limit of 10 equals three items of up to 3 points plus one of up to 1.
    const CasoLivello motivazione[] = {{-1, {}},        {0, u"BASSA"_qs}, {5, u"BASSA"_qs},
                                       {6, u"ALTA"_qs}, {10, u"ALTA"_qs}, {11, {}}};
    for (const auto &c : motivazione)
        EXPECT_EQ(GetLivelloMotivazione(c.totale), c.atteso) << c.totale;
}

TEST(QuestionariSonnolenza, ItemScoreAndJudgement)
{
    const CasoCaselle casi[] = {
        {false, false, false, false, 0}, {true, true, true, true, 0},    {false, true, true, false, 1},
        {false, false, true, true, 2},   {false, false, false, true, 3},
    };
    for (const auto &c : casi)
        EXPECT_EQ(CalcolaPunteggioSonnolenza(c.c1, c.c2, c.c3, c.c4), c.atteso) << c.c1 << c.c2 << c.c3 << c.c4;

    const QString normale = u"soggetto  con  normale  sonnolenza  diurna"_qs;
    const QString lieve = u"soggetto  con  ipersonnolenza  diurna  (probabile  OSAS  lieve)"_qs;
    const QString grave = u"soggetto  con  importante  ipersonnolenza  diurna  (probabile  OSAS  grave)"_qs;
    // Unlike the levels, a total below 0 still gets a judgement: -3 reads as normal.
    const CasoLivello giudizi[] = {{-3, normale}, {0, normale}, {11, normale}, {12, lieve},
                                   {14, lieve},   {15, grave},  {24, grave}};
    for (const auto &c : giudizi)
        EXPECT_EQ(GetGiudizioSonnolenza(c.totale), c.atteso) << c.totale;
    // Two blanks between every pair of words, as printed.
    const QRegularExpression unBlank(u"\\S \\S"_qs);
    // One total from each band, so all three texts are checked; the pattern finds a single blank
    // between two words and passes over a double one.
    for (int totale : {0, 12, 15})
        EXPECT_FALSE(GetGiudizioSonnolenza(totale).contains(unBlank)) << totale;
}
