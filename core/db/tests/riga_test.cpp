// A row read by column name: loaders ask in the order of their own tables, which need not be
// the result's, and the order learnt on earlier rows must never give another column's value.

#include "core/db/query.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// Columns A, B, C; row r holds "A<r>", "B<r>", "C<r>".
fb::ResultSet Righe(int n)
{
    fb::ResultSet rs;
    std::vector<fb::Colonna> colonne;
    for (const char *nome : {"A", "B", "C"})
        colonne.push_back({QString::fromLatin1(nome), {}, 0, 0, 0, 0});
    rs.ImpostaColonne(std::move(colonne));
    for (int r = 0; r < n; ++r)
        for (const char *nome : {"A", "B", "C"})
            rs.valori().emplace_back(QString::fromLatin1(nome) + QString::number(r));
    return rs;
}

// The values asked in that order on the row, "-" for a column the row lacks.
QString Leggi(const fb::ResultSet &rs, int riga, const QString &ordine)
{
    const Riga r(&rs, riga);
    QStringList valori;
    for (const QString &nome : ordine.split(u' '))
        valori << (r.Ha(nome) ? r.Testo(nome) : u"-"_qs);
    return valori.join(u' ');
}

TEST(Riga, EveryOrderOfRequestsGivesEachRowsOwnValues)
{
    const fb::ResultSet rs = Righe(3);
    // One loader after another on the same result, each over every row, then two of them
    // taking turns row by row.
    const struct {
        const char *ordine;
        const char *riga2;
    } casi[] = {
        {"A B C", "A2 B2 C2"}, {"C A B", "C2 A2 B2"}, {"B B C A", "B2 B2 C2 A2"},
        {"C X A", "C2 - A2"},  {"a c", "A2 C2"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.ordine);
        const QString ordine = QString::fromLatin1(c.ordine);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(Leggi(rs, r, ordine), QString::fromLatin1(c.riga2).replace(u'2', QChar(u'0' + r)));
    }
    for (int r = 0; r < 3; ++r) {
        const QString n = QString::number(r);
        EXPECT_EQ(Leggi(rs, r, u"C B A"_qs), u"C%1 B%1 A%1"_qs.arg(n));
        EXPECT_EQ(Leggi(rs, r, u"B A C"_qs), u"B%1 A%1 C%1"_qs.arg(n));
    }
}

TEST(Riga, PositionsAreFoundOncePerAskerAndReadByPosition)
{
    const fb::ResultSet rs = Righe(2);
    const std::vector<QString> primi = {u"C"_qs, u"X"_qs, u"a"_qs};
    const std::vector<QString> secondi = {u"B"_qs};
    const int uno = 0, due = 0;
    const Riga r(&rs, 1);
    const std::span<const int> p = r.Posizioni(&uno, primi);
    EXPECT_EQ(std::vector<int>(p.begin(), p.end()), (std::vector<int>{2, -1, 0}));
    // The same asker gets what it was given, another its own.
    EXPECT_EQ(r.Posizioni(&uno, secondi).data(), p.data());
    const std::span<const int> q = Riga(&rs, 0).Posizioni(&due, secondi);
    EXPECT_EQ(std::vector<int>(q.begin(), q.end()), std::vector<int>{1});
    EXPECT_EQ(r.CampoIn(2).toString(), u"C1"_qs);
    EXPECT_TRUE(r.CampoIn(-1).isNull());
    // Past the rows, and without a result, every position reads as null.
    EXPECT_TRUE(Riga(&rs, 2).CampoIn(0).isNull());
    EXPECT_TRUE(Riga().Posizioni(&uno, primi).empty());
    EXPECT_TRUE(Riga().CampoIn(0).isNull());
}

} // namespace
