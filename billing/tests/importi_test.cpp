/*
 * Checks that amounts written the Italian or American way become exact Money values and back. A
 * table of texts goes through LeggiImporto, then TestoImporto and TestoImportoRaggruppato write
 * amounts that are read back or compared as text with the same locale.
 */
#include "billing/importi.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::billing;
using core::Money;

TEST(Importi, ReadBackWithTheLocaleThatWroteThem)
{
    const QLocale italiano(QLocale::Italian, QLocale::Italy), americano(QLocale::English, QLocale::UnitedStates);
    struct Caso {
        const QLocale *locale;
        const char16_t *testo;
        bool ok;
        // Ten thousand units make one whole, so 1234,5 is 12345000 and -0,25 is -2500. Refused
        // texts carry 0 here, which the loop does not compare.
        qint64 unita;
    } casi[] = {
        {&italiano, u"1.234,50", true, 12345000},  {&italiano, u"1234,5", true, 12345000},
        {&italiano, u" 7 ", true, 70000},          {&italiano, u"-0,25", true, -2500},
        {&italiano, u"12.5", false, 0},            {&italiano, u"1.23,4", false, 0},
        {&italiano, u"1,2,3", false, 0},           {&italiano, u"", false, 0},
        {&americano, u"1,234.50", true, 12345000}, {&americano, u"1234.5", true, 12345000},
        {&americano, u"12,5", false, 0},           {&americano, u"abc", false, 0},
    };
    for (const Caso &c : casi) {
        Money m;
        const QString testo = QString::fromUtf16(c.testo);
        EXPECT_EQ(LeggiImporto(testo, m, *c.locale), c.ok) << testo.toStdString();
        if (c.ok) {
            EXPECT_EQ(m.Units(), c.unita) << testo.toStdString();
        }
    }
    for (const QLocale *l : {&italiano, &americano}) {
        Money m;
        ASSERT_TRUE(LeggiImporto(TestoImporto(Money::FromUnits(12345000), *l), m, *l));
        EXPECT_EQ(m, Money::FromUnits(12345000));
    }
    EXPECT_EQ(TestoImporto(Money::FromUnits(12345000), italiano), u"1234,50"_qs);
    EXPECT_EQ(TestoImportoRaggruppato(Money::FromUnits(12345000), italiano), u"1.234,50"_qs);
    EXPECT_EQ(TestoImportoRaggruppato(Money::FromUnits(12345000), americano), u"1,234.50"_qs);
    // These units are -1234567.8901, so two decimals leave ,89 and the grouping point appears
    // twice.
    EXPECT_EQ(TestoImportoRaggruppato(Money::FromUnits(-12345678901), italiano), u"-1.234.567,89"_qs);
    // 50 units are 0.005: half a cent rounds up to 0,01.
    EXPECT_EQ(TestoImportoRaggruppato(Money::FromUnits(50), italiano), u"0,01"_qs);
    for (const QLocale *l : {&italiano, &americano}) {
        Money m;
        // Grouped text must be readable again, although the reader refuses a separator in the
        // wrong place, such as 1.23,4 above.
        ASSERT_TRUE(LeggiImporto(TestoImportoRaggruppato(Money::FromUnits(12345000), *l), m, *l));
        EXPECT_EQ(m, Money::FromUnits(12345000));
    }
    EXPECT_EQ(TestoImporto(Money::FromUnits(12345000), americano), u"1234.50"_qs);
}
