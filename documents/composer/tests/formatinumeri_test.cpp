/*
 * Fixes the exact text of the number and field formatters used by the documents: padded fields,
 * decimal pictures and money amounts. The cases are mostly tables of input and expected text, and
 * a failing row prints its format or its units.
 */
#include "documents/composer/formatinumeri.h"

#include <gtest/gtest.h>

using namespace vorkan::documents;

namespace {

TEST(FormatiNumeri, FieldsPaddedToTheirWidthAndLongerValuesKeptWhole)
{
    struct Caso {
        QString formato;
        QString valore;
        QString atteso;
    };
    // A width is a minimum, so "1234" passes whole through a field of three; "Officine" has 8
    // letters and gets 42 blanks to reach 50. One call fills one placeholder, leaving a second %s
    // as it is, and %% becomes a single percent sign.
    const Caso casi[] = {
        {u"%3d"_qs, u"5"_qs, u"  5"_qs},
        {u"%3d"_qs, u"1234"_qs, u"1234"_qs},
        {u"%6s"_qs, u"77,5"_qs, u"  77,5"_qs},
        {u"%-50s"_qs, u"Officine"_qs, u"Officine"_qs + QString(42, u' ')},
        {u"Da sottoporre a nuova visita tra %s giorni."_qs, u"30"_qs, u"Da sottoporre a nuova visita tra 30 giorni."_qs},
        {u"100%% %s"_qs, u"x"_qs, u"100% x"_qs},
        {u"%s e %s"_qs, u"uno"_qs, u"uno e %s"_qs},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(FormattaCampo(c.formato, c.valore), c.atteso) << c.formato.toStdString();
    EXPECT_EQ(FormattaCampo(u"%3d"_qs, 42), u" 42"_qs);
}

TEST(FormatiNumeri, PicturesWithTheDecimalComma)
{
    EXPECT_EQ(FormattaNumero(u"#0.00"_qs, 22.857), u"22,86"_qs);
    EXPECT_EQ(FormattaNumero(u"#0.00"_qs, 0.5), u"0,50"_qs);
    EXPECT_EQ(FormattaNumero(u"#0.00"_qs, 22.49), u"22,49"_qs);
    EXPECT_EQ(FormattaNumero(u"#0.00"_qs, -1.5), u"-1,50"_qs);
    // A # decimal disappears when it is zero, comma included, while a 0 decimal is always written.
    EXPECT_EQ(FormattaNumero(u"###.#"_qs, 100.0), u"100"_qs);
    EXPECT_EQ(FormattaNumero(u"###.#"_qs, 77.5), u"77,5"_qs);
    EXPECT_EQ(FormattaNumero(u"###.#"_qs, 102.49), u"102,5"_qs);
}

} // namespace

TEST(FormatiNumeri, AmountsGroupedByThousands)
{
    // One unit is a ten-thousandth: 50 units are 0.005 and round up to 0,01, while 9999999950 are
    // 999999.995 and carry over to 1.000.000,00.
    const struct {
        qint64 unita;
        const char *atteso;
    } casi[] = {
        {12345600, "1.234,56"}, {5, "0,00"}, {50, "0,01"}, {-5000, "-0,50"},
        {9999999950, "1.000.000,00"}, {1000000, "100,00"}, {-12345600, "-1.234,56"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(FormattaImporto(vorkan::core::Money::FromUnits(c.unita)), QString::fromLatin1(c.atteso)) << c.unita;
}
