#include "shell/upgrade/aggiornamenti.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

namespace vorkan::test {
namespace {

TEST(AggiornamentiVersione, ReadsThreeNumbersAsTheStepsCompareThem)
{
    const struct {
        const char16_t *testo;
        shell::VersioneDB attesa;
    } casi[] = {
        {u"1.2.9", {1, 2, 9}}, {u"1.2", {1, 0, 2}},     {u"", {0, 0, 0}},        {u"5", {0, 0, 5}},
        {u"a.b.c", {0, 0, 0}}, {u" 1.3.8 ", {1, 3, 8}}, {u"10.0.1", {10, 0, 1}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(shell::VersioneDB::DaTesto(QString::fromUtf16(c.testo)), c.attesa)
            << QString::fromUtf16(c.testo).toStdString();
    EXPECT_LE(shell::VersioneDB::DaTesto(u"1.1.3"_qs), (shell::VersioneDB{1, 2, 1}));
    EXPECT_GT(shell::VersioneDB::DaTesto(u"1.2.5"_qs), (shell::VersioneDB{1, 2, 1}));
    EXPECT_EQ((shell::VersioneDB{1, 3, 8}).Testo(), u"1.3.8"_qs);
}

TEST(AggiornamentiVersione, FileutenWithoutExactlyOneRowOrColumnReadsZero)
{
    const struct {
        const char16_t *script;
        shell::VersioneDB attesa;
    } casi[] = {
        {u"CREATE TABLE FILEUTEN (NOM_UTE VARCHAR(100));"
         u"INSERT INTO FILEUTEN VALUES ('A');",
         {0, 0, 0}},
        {u"CREATE TABLE FILEUTEN (NOM_UTE VARCHAR(100), VER_DB VARCHAR(15));", {0, 0, 0}},
        {u"CREATE TABLE FILEUTEN (NOM_UTE VARCHAR(100), VER_DB VARCHAR(15));"
         u"INSERT INTO FILEUTEN VALUES ('A', '1.3.8'); INSERT INTO FILEUTEN VALUES ('B', '1.3.8');",
         {0, 0, 0}},
        {u"CREATE TABLE FILEUTEN (NOM_UTE VARCHAR(100), VER_DB VARCHAR(15));"
         u"INSERT INTO FILEUTEN VALUES ('A', '');",
         {0, 0, 0}},
        {u"CREATE TABLE FILEUTEN (NOM_UTE VARCHAR(100), VER_DB VARCHAR(15));"
         u"INSERT INTO FILEUTEN VALUES ('A', '1.2.1');",
         {1, 2, 1}},
    };
    for (const auto &c : casi) {
        DatabaseTemporaneo db(QString::fromUtf16(c.script));
        EXPECT_EQ(shell::LeggiVersioneDB(db.db()), c.attesa) << QString::fromUtf16(c.script).toStdString();
    }
}

} // namespace
} // namespace vorkan::test
