/*
 * Runs search requests through PatternRicerca and HaContenuto, then matches two of the resulting
 * patterns against a file name.
 */
#include "core/files/servizifile.h"
#include "documents/output/selezione/criterioricerca.h"

#include <gtest/gtest.h>

using namespace vorkan::documents;

TEST(PatternRicerca, KindsTextAndDatePartsMakeUpToThreePatternsAsTyped)
{
    struct Caso {
        RicercaDocumenti r;
        std::array<QString, 3> attesi;
    };
    // A date part counts when it is set, is not "0" and the coarser parts before it count too:
    // 2021 with no month and day 4 leaves 2021. Without a month there is a single pattern.
    const Caso casi[] = {
        {{u"ROSSI"_qs, false, false, u"2021"_qs, u"3"_qs, u"0"_qs}, {u"ROSSI*2021_3"_qs, u"20213"_qs, u"32021"_qs}},
        {{{}, true, true, u"2021"_qs, u"03"_qs, u"5"_qs},
         {u"IDONEITA+VISITA MEDICA+CARTELLA/2021_03_5"_qs, u"IDONEITA+VISITA MEDICA+CARTELLA/2021035"_qs,
          u"IDONEITA+VISITA MEDICA+CARTELLA/5032021"_qs}},
        {{u"X"_qs, true, false, u"2021"_qs, {}, u"4"_qs}, {u"IDONEITA/X*2021"_qs, {}, {}}},
        {{{}, false, true, {}, {}, {}}, {u"VISITA MEDICA+CARTELLA/"_qs, {}, {}}},
        {{{}, false, false, u"0"_qs, u"3"_qs, u"4"_qs}, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.attesi[0].toStdString());
        EXPECT_EQ(PatternRicerca(c.r), c.attesi);
    }
    EXPECT_FALSE(HaContenuto({{}, false, false, u"0"_qs, u"3"_qs, {}}));
    EXPECT_TRUE(HaContenuto({{}, false, false, u"2021"_qs, {}, {}}));
    // The date alone, as year+month+day, is enough for a document that lacks the text.
    const std::array<QString, 3> p = PatternRicerca({u"ROSSI"_qs, false, false, u"2021"_qs, u"3"_qs, u"5"_qs});
    // The first pattern, ROSSI*2021_3_5, needs the name and the underscores; the second, 202135,
    // is found as it stands.
    EXPECT_FALSE(vorkan::core::VerificaCriterioRicerca(p[0], u"202135 BIANCHI.pdf"_qs));
    EXPECT_TRUE(vorkan::core::VerificaCriterioRicerca(p[1], u"202135 BIANCHI.pdf"_qs));
}
