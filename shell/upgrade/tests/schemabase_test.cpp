/*
 * Checks the script splitter and the execution of schema files. One test works on a string alone,
 * one reads the system tables of a freshly built Firebird database, and one makes the run fail on
 * purpose. Each test builds its own data in its own temporary folder, so their order does not
 * matter.
 */
#include "shell/upgrade/schemabase.h"
#include "shell/upgrade/tests/fixturebase.h"
#include "tests/support/attese.h"

#include <gtest/gtest.h>

namespace vorkan::test {
namespace {

TEST(DividiScript, SplitsStatementsAndTerminators)
{
    // The semicolons in the comment and in 'a;b' must not split. SET TERM makes ^ the terminator,
    // so the semicolon in the trigger body stays, and neither the SET TERM lines nor the final
    // comment count: the table, the insert and the trigger remain.
    const QStringList s = core::DividiScript(
        u"-- commento; niente\nCREATE TABLE A (X VARCHAR(5));\nINSERT INTO A VALUES ('a;b');\n"
        u"SET TERM ^ ;\nCREATE TRIGGER T FOR A BEFORE INSERT AS BEGIN NEW.X = 'y'; END^\nSET TERM ; ^\n/* fine; */"_qs);
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[1], u"INSERT INTO A VALUES ('a;b')"_qs);
    EXPECT_TRUE(s[2].endsWith(u"END"_qs));
}

TEST(AggiornamentiSchemaBase, BuildsTheOldestReleaseWithItsOldWidths)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(u"base.fdb"_qs);
    CreaDatabaseBase(percorso, {});
    CopiaDatabase db(percorso);
    // RDB$RELATION_FIELDS only names the domain behind a column; the length sits in RDB$FIELDS and
    // is counted in characters, not bytes.
    const QString lunghezza = u"SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON"
                              u" F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = '%1' AND"
                              u" R.RDB$FIELD_NAME = '%2'"_qs;
    const struct {
        const char16_t *tabella, *colonna;
        int lunghezza;
    } attese[] = {
        {u"DIPENDENTI", u"COGNOME", 15},  {u"DIPENDENTI", u"NOME", 14}, {u"DIPENDENTI", u"NOM_DIP", 45},
        {u"DIP_STORICO", u"MED_CUR", 20}, {u"VISITE", u"VAL_RIS", 70},  {u"AZIENDE", u"MED_LAV", 30},
        {u"TABELLE", u"DESCRIZ", 100},    {u"AZIENDE", u"IND_LEG", 30}, {u"AZIENDE", u"EMAIL", 50},
        {u"DIP_STORICO", u"IND_DIP", 30}, {u"AZIENDE", u"COM_STA", 60},
    };
    for (const auto &a : attese)
        EXPECT_EQ(db.Scalare(lunghezza.arg(QString::fromUtf16(a.tabella), QString::fromUtf16(a.colonna))).toInt64(),
                  a.lunghezza)
            << QString::fromUtf16(a.colonna).toStdString();
    EXPECT_EQ(db.Scalare(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PERSONALIZZAZIONI'"_qs)
                  .toInt64(),
              10);
    // No table filter here: the column must be absent from the whole database.
    EXPECT_EQ(db.Scalare(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = 'VER_DB'"_qs).toInt64(), 0);
    EXPECT_EQ(db.Scalare(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'AZ_SOPRALLUOGHI'"
                         u" AND RDB$FIELD_NAME = 'COD_STA'"_qs)
                  .toInt64(),
              0);
    // A table has at most one primary key, so 3 means that each of the three has its own.
    EXPECT_EQ(db.Scalare(u"SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"
                         u" AND RDB$RELATION_NAME IN ('VIS_VACCINAZIONI', 'VIS_INFORTUNI', 'VIS_MAL_PRO')"_qs)
                  .toInt64(),
              3);
    EXPECT_EQ(db.Scalare(u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_DIP_1'"_qs).toInt64(), 1);
}

TEST(AggiornamentiSchemaBase, MissingFolderOrBadStatementIsReported)
{
    QTemporaryDir dir;
    core::Database db;
    core::fb::ParametriConnessione p;
    p.database = dir.filePath(u"x.fdb"_qs);
    p.forcedWrites = false;
    db.SetParametri(p);
    VORKAN_ASSERT_OK(db.Create());
    EXPECT_FALSE(shell::EseguiSchemaBase(db, dir.filePath(u"manca"_qs)).ok);
    QDir(dir.path()).mkdir(u"schema"_qs);
    QFile f(dir.filePath(u"schema/a.sql"_qs));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first statement can succeed and the second must fail because A already exists, so the
    // error comes from execution and has to name the file.
    f.write("CREATE TABLE A (X INTEGER);\nCREATE TABLE A (X INTEGER);\n");
    f.close();
    const core::Esito e = shell::EseguiSchemaBase(db, dir.filePath(u"schema"_qs));
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.messaggio.contains(u"a.sql"_qs));
    db.Close();
}

} // namespace
} // namespace vorkan::test
