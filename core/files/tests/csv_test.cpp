/*
 * Reads and writes CSV text and checks the two directions against each other: quoted fields may
 * hold separators, doubled quotes and line ends, and written records must read back unchanged.
 */
#include "core/files/csv.h"

#include <gtest/gtest.h>

namespace vorkan::core {
namespace {

TEST(Csv, QuotesSeparatorsAndLineEnds)
{
    // Gives four records, since the line end inside the quotes belongs to its field. A comma right
    // before a line end and a closing "" each yield an empty last field.
    const QList<QStringList> r = LeggiCsvTesto(
        u"a,b,c\r\n\"x, y\",\"he said \"\"no\"\"\",\r\n\"two\r\nlines\",,z\r\nlast,row,\"\""_qs);
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r.at(0), (QStringList{u"a"_qs, u"b"_qs, u"c"_qs}));
    EXPECT_EQ(r.at(1), (QStringList{u"x, y"_qs, u"he said \"no\""_qs, u""_qs}));
    EXPECT_EQ(r.at(2), (QStringList{u"two\r\nlines"_qs, u""_qs, u"z"_qs}));
    EXPECT_EQ(r.at(3), (QStringList{u"last"_qs, u"row"_qs, u""_qs}));
    // A bare \n ends a record too, and the final one does not open a third.
    EXPECT_EQ(LeggiCsvTesto(u"a\nb\n"_qs).size(), 2);
}

TEST(Csv, AnUnclosedQuoteIsADamagedFile)
{
    // Starts at the opposite value, so the check proves that the reader set it.
    bool chiuso = true;
    (void)LeggiCsvTesto(u"a,\"b\r\n"_qs, &chiuso);
    EXPECT_FALSE(chiuso);
}

TEST(Csv, WrittenRecordsReadBackWithTheirSeparator)
{
    const QList<QStringList> righe{{u"NOME"_qs, u"NOTE"_qs, u"VUOTO"_qs},
                                   {u"Rossi; Mario"_qs, u"detto \"Mario\"\r\nsu due righe"_qs, {}},
                                   {u"a,b"_qs, u"semplice"_qs, u"x"_qs}};
    const QString testo = ScriviCsvTesto(righe, u';');
    // Only the fields that need it are quoted: a comma means nothing with ";".
    EXPECT_TRUE(testo.startsWith(u"NOME;NOTE;VUOTO\r\n\"Rossi; Mario\";\"detto \"\"Mario\"\""_qs));
    EXPECT_TRUE(testo.contains(u"\r\na,b;semplice;x\r\n"_qs));
    bool chiuso = false;
    EXPECT_EQ(LeggiCsvTesto(testo, &chiuso, u';'), righe);
    EXPECT_TRUE(chiuso);
}

} // namespace
} // namespace vorkan::core
