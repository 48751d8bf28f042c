/*
 * Checks Money, an amount counted in whole ten-thousandths, so that 12.5 is 125000 units. The
 * tests build amounts from doubles, scaled integers, units and text, then compare the units or the
 * text that comes back. The ties tried here go away from zero, for both signs. The tests share no
 * state, so they can run in any order.
 */
#include "core/base/money.h"

#include <gtest/gtest.h>

using vorkan::core::Money;

TEST(Money, RoundsAndFormats)
{
    EXPECT_EQ(Money::FromDoubleRounded(12.5).Units(), 125000);
    // The double sum is slightly above 0.3, so this pins that binary noise below one unit is
    // rounded off.
    EXPECT_EQ(Money::FromDoubleRounded(0.1 + 0.2).Units(), 3000);
    EXPECT_EQ(Money::FromDoubleRounded(1.00005).Units(), 10001);
    // -2.34565 is -23456.5 units, a tie that must go to -23457.
    EXPECT_EQ(Money::FromDoubleRounded(-2.34565).Units(), -23457);
    EXPECT_EQ(Money::FromScaled(1250, 2).Units(), 125000);
    // Six decimals are two more than a unit holds: 123.456789 is 1234567.89 units, so 1234568.
    EXPECT_EQ(Money::FromScaled(123456789, 6).Units(), 1234568);
    EXPECT_EQ(Money::FromScaled(-5, 5).Units(), -1); // half away from zero
    EXPECT_EQ(Money::FromUnits(125000).ToText(), u"12,5"_qs);
    EXPECT_EQ(Money::FromUnits(125000).ToSqlText(), u"12.5"_qs);
    EXPECT_EQ(Money::FromUnits(-30000).ToText(), u"-3"_qs);
    EXPECT_EQ(Money::FromUnits(1).ToText(), u"0,0001"_qs);
    EXPECT_EQ(Money::FromUnits(125000).ToText(2), u"12,50"_qs);
    // 12.505 is a tie at two decimals; it must give 12,51 although the amount itself keeps four.
    EXPECT_EQ(Money::FromUnits(125050).ToText(2), u"12,51"_qs);
    EXPECT_EQ(Money::FromUnits(-125050).Rounded(2).Units(), -125100);
}

TEST(Money, Parses)
{
    // A dot groups thousands when a comma follows it and is the decimal point when it stands
    // alone, so the second and third inputs give the same units.
    struct Caso {
        const char16_t *testo;
        bool ok;
        qint64 unita;
    } casi[] = {
        {u"1234,56", true, 12345600}, {u"1.234,56", true, 12345600},
        {u"1234.56", true, 12345600}, {u"-0,5", true, -5000},
        {u" 7 ", true, 70000},        {u"1,23456", true, 12346},
        {u"abc", false, 0},           {u"", false, 0},
        {u"1,2,3", false, 0},
    };
    for (const Caso &c : casi) {
        Money m;
        EXPECT_EQ(Money::Parse(QString::fromUtf16(c.testo), m), c.ok) << QString::fromUtf16(c.testo).toStdString();
        // After a refused text just the return value is checked; what m then holds is left open.
        if (c.ok) {
            EXPECT_EQ(m.Units(), c.unita) << QString::fromUtf16(c.testo).toStdString();
        }
    }
}

TEST(Money, Arithmetic)
{
    Money a = Money::FromUnits(10000);
    a += Money::FromUnits(2500);
    EXPECT_EQ((a - Money::FromUnits(500)).Units(), 12000);
    EXPECT_TRUE(Money::FromUnits(1) > Money());
}

TEST(Money, ProductsAndPointText)
{
    const Money dieci = Money::FromUnits(100000);
    EXPECT_EQ(dieci * 3, Money::FromUnits(300000));
    EXPECT_EQ(dieci.Times(2.5), Money::FromUnits(250000));
    EXPECT_EQ(Money::FromUnits(80250).Times(1.5), Money::FromUnits(120375));
    EXPECT_EQ(Money::FromUnits(1).Times(0.5), Money::FromUnits(1));   // half away from zero
    EXPECT_EQ(Money::FromUnits(-1).Times(0.5), Money::FromUnits(-1));
    // A fraction of an hour is not rounded before the price: 40,00 for a third of an hour is
    // 13,3333, not 13,3320 (the price of 0,3333 hours).
    const Money quaranta = Money::FromUnits(400000);
    EXPECT_EQ(quaranta.Times(1.0 / 3.0), Money::FromUnits(133333));
    EXPECT_EQ(Money::FromUnits(-400000).Times(1.0 / 3.0), Money::FromUnits(-133333));
    EXPECT_EQ(Money::FromUnits(123457).Times(0.000123), Money::FromUnits(15)); // 0,00151852...
    struct Caso {
        qint64 importo, percentuale, atteso;
    } casi[] = {
        {1000000, 220000, 220000}, // 100 at 22 %
        {1040000, 220000, 228800}, // 104 at 22 %
        {1000000, 45000, 45000},   // 4,5 %
        {12345, 220000, 2716},     // 0.27159 -> 0.2716
        {5, 100000, 1},            // 0.00005 -> 0.0001
        {-5, 100000, -1},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(Money::FromUnits(c.importo).Percent(Money::FromUnits(c.percentuale)), Money::FromUnits(c.atteso))
            << c.importo << " " << c.percentuale;
    EXPECT_EQ(Money::FromUnits(1040000).ToPointText(2), u"104.00"_qs);
    EXPECT_EQ(Money::FromUnits(228850).ToPointText(2), u"22.89"_qs);
    // The minus sign must survive although the whole part is 0.
    EXPECT_EQ(Money::FromUnits(-5000).ToPointText(2), u"-0.50"_qs);
    EXPECT_EQ(Money::FromUnits(12345678).ToPointText(2), u"1234.57"_qs);
}
