/*
 * Checks how the upgrade reads the version of a database and how it uses it to decide which steps
 * to run. The first tests cover the parsing of the text and the reading of FILEUTEN. The third
 * makes a step fail by closing the connection under it, then runs the whole chain to show that the
 * held version brings the step back. The last separates a version that reads as zero from one that
 * cannot be read.
 */
#include "core/db/catalogo.h"
#include "shell/upgrade/aggiornamenti.h"
#include "shell/upgrade/contesto.h"
#include "shell/upgrade/passo_1_2_1.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <gtest/gtest.h>

namespace vorkan::test {
namespace {

// The last part of the text is the third number, and missing parts become zero: '1.2' gives 1, 0,
// 2 and '5' gives 0, 0, 5. Parts that are not numbers count as zero, and blanks around the text
// are ignored.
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
    // The steps rely on this order: 1.1.3 is not above 1.2.1, while 1.2.5 is.
    EXPECT_LE(shell::VersioneDB::DaTesto(u"1.1.3"_qs), (shell::VersioneDB{1, 2, 1}));
    EXPECT_GT(shell::VersioneDB::DaTesto(u"1.2.5"_qs), (shell::VersioneDB{1, 2, 1}));
    EXPECT_EQ((shell::VersioneDB{1, 3, 8}).Testo(), u"1.3.8"_qs);
}

// No VER_DB column, no row, two rows and an empty text all read as 0.0.0, even when the two rows
// agree on 1.3.8. Only the last case has a single usable row.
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
        // Each script gets a database of its own, since they all create FILEUTEN.
        DatabaseTemporaneo db(QString::fromUtf16(c.script));
        EXPECT_EQ(shell::LeggiVersioneDB(db.db()), c.attesa) << QString::fromUtf16(c.script).toStdString();
    }
}

// The connection is closed under the step's catalogue reads and opened again before the
// chain goes on: only the step's own failure keeps the version where it was.
void Passo121ConConnessioneChiusa(shell::ContestoAggiornamento &ctx)
{
    ctx.db().Close();
    // The connection is opened again before the exception goes on, so the caller and the checks
    // after it have a working database.
    try {
        shell::Aggiornamento_1_2_1(ctx);
    } catch (...) {
        (void)ctx.db().Open();
        throw;
    }
    (void)ctx.db().Open();
}

TEST(AggiornamentiVersione, FailedCatalogueReadStopsTheStepAndTheNextStartRunsItAgain)
{
    ArchivioDiTest t;
    // Without PDF_COSMED and with version 1.2.0, the 1.2.1 step is due and has a visible result to
    // check.
    t.Esegui(u"ALTER TABLE PERSONALIZZAZIONI DROP PDF_COSMED; UPDATE FILEUTEN SET VER_DB = '1.2.0';"_qs);
    QStringList tempi;
    {
        shell::ContestoAggiornamento ctx(t.db(), tempi, QDateTime::currentDateTime());
        EXPECT_FALSE(shell::EseguiPassoVersione(ctx, u"1.2.1"_qs, u"1.2.1"_qs, &Passo121ConConnessioneChiusa));
        ASSERT_TRUE(t.db().IsOpen());
        EXPECT_TRUE(ctx.Errori().startsWith(u"Errori occorsi durante l'aggiornamento 1.2.1, interrotto : "_qs))
            << ctx.Errori().toStdString();
        // The text must be longer than the bare heading with its line end, which shows that the
        // database's own message was added.
        EXPECT_GT(ctx.Errori().size(), u"Errori occorsi durante l'aggiornamento 1.2.1, interrotto : \r\n"_qs.size());
        EXPECT_EQ(ctx.ContaErrori(), 1);
    }
    // Version and column are both as before, so the failed step is still due.
    EXPECT_EQ(shell::LeggiVersioneDB(t.db()), (shell::VersioneDB{1, 2, 0}));
    EXPECT_FALSE(core::EsisteColonna(t.db(), u"PERSONALIZZAZIONI"_qs, u"PDF_COSMED"_qs));

    RegistratoreMessaggi messaggi;
    // The normal chain runs with the connection left open; it must reach the program's version,
    // put the column back and show no message.
    shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &t.db());
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
    EXPECT_EQ(shell::LeggiVersioneDB(t.db()), shell::VersioneProgramma());
    EXPECT_TRUE(core::EsisteColonna(t.db(), u"PERSONALIZZAZIONI"_qs, u"PDF_COSMED"_qs));
}

// A version that cannot be read is not the oldest release: nothing runs.
TEST(AggiornamentiVersione, UnreadableVersionThrows)
{
    DatabaseTemporaneo db(u"CREATE TABLE FILEUTEN (NOM_UTE VARCHAR(100), VER_DB VARCHAR(15));"
                          u"INSERT INTO FILEUTEN VALUES ('A', '1.2.1');"_qs);
    // The row is a good one; only the closed connection makes the read fail, and it must throw
    // instead of giving 0.0.0.
    db.db().Close();
    EXPECT_THROW((void)shell::LeggiVersioneDB(db.db()), core::fb::Error);
}

} // namespace
} // namespace vorkan::test
