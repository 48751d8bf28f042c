/*
 * Checks the functions that read the database catalogue and the probes of the upgrade context
 * against a small known schema. The first test asks about objects that exist and ones that do not,
 * the second widens a text column and looks at what is left alone. The last asks the same probes
 * through the context, first with the connection open and then closed, because a step must not
 * take a failed read for a missing table or column.
 */
#include "core/db/catalogo.h"
#include "shell/upgrade/contesto.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <functional>

namespace vorkan::test {
namespace {

// T has one of each thing the probes look for: a two-column key, an index, a generator and a
// trigger. SENZA_CHIAVE is there for the answers about a table without key or index. SET TERM is
// needed because the trigger body has semicolons of its own.
const QString kSchema = uR"SQL(
CREATE TABLE T (A INTEGER NOT NULL, B VARCHAR(14), C CHAR(3), D DATE, PRIMARY KEY (A, D));
CREATE INDEX IDX_T_B ON T (B);
CREATE GENERATOR GEN_T;
SET TERM ^ ;
CREATE TRIGGER TRG_T FOR T ACTIVE BEFORE INSERT POSITION 0 AS BEGIN NEW.A = GEN_ID(GEN_T, 1); END^
SET TERM ; ^
CREATE TABLE SENZA_CHIAVE (X INTEGER);
)SQL"_qs;

TEST(AggiornamentiCatalogo, ProbesReadTheCatalogue)
{
    DatabaseTemporaneo t(kSchema);
    core::Database &db = t.db();
    EXPECT_TRUE(core::EsisteTabella(db, u"T"_qs));
    EXPECT_FALSE(core::EsisteTabella(db, u"U"_qs));
    EXPECT_TRUE(core::EsisteGeneratore(db, u"GEN_T"_qs));
    EXPECT_FALSE(core::EsisteGeneratore(db, u"GEN_U"_qs));
    EXPECT_TRUE(core::EsisteTrigger(db, u"TRG_T"_qs));
    EXPECT_TRUE(core::EsisteIndiceSu(db, u"T"_qs, u"IDX_T_B"_qs));
    // The index exists but belongs to T, so the table name has to count in the search as well.
    EXPECT_FALSE(core::EsisteIndiceSu(db, u"SENZA_CHIAVE"_qs, u"IDX_T_B"_qs));
    // Characters, not bytes, in a UTF8 database.
    EXPECT_EQ(core::LunghezzaColonna(db, u"T"_qs, u"B"_qs), 14);
    EXPECT_EQ(core::LunghezzaColonna(db, u"T"_qs, u"C"_qs), 3);
    // A date column and a missing column both give 0, so a length of 0 does not tell whether the
    // column exists.
    EXPECT_EQ(core::LunghezzaColonna(db, u"T"_qs, u"D"_qs), 0);
    EXPECT_EQ(core::LunghezzaColonna(db, u"T"_qs, u"Z"_qs), 0);
    EXPECT_FALSE(core::ColonnaNullabile(db, u"T"_qs, u"A"_qs));
    EXPECT_TRUE(core::ColonnaNullabile(db, u"T"_qs, u"B"_qs));
    // The key was declared without a name and the database chose one, so the test only asks that
    // there is one.
    EXPECT_FALSE(core::NomeChiavePrimaria(db, u"T"_qs).isEmpty());
    EXPECT_TRUE(core::NomeChiavePrimaria(db, u"SENZA_CHIAVE"_qs).isEmpty());
    // The key columns are compared as a list, so their order matters: A first, then D.
    EXPECT_EQ(core::ColonneChiavePrimaria(db, u"T"_qs), (QStringList{u"A"_qs, u"D"_qs}));
    // All tables in one read give what each table's own read gives.
    const QHash<QString, QSet<QString>> tutte = core::ColonneDelleTabelle(db);
    EXPECT_EQ(tutte.value(u"T"_qs), (QSet<QString>{u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs}));
    EXPECT_EQ(tutte.value(u"SENZA_CHIAVE"_qs), core::ColonneTabella(db, u"SENZA_CHIAVE"_qs));
    // A table that does not exist has no entry at all, not an entry with an empty set.
    EXPECT_FALSE(tutte.contains(u"U"_qs));
}

TEST(AggiornamentiCatalogo, WidensOnlyShorterTextColumns)
{
    DatabaseTemporaneo t(kSchema + u"INSERT INTO T (A, B, D) VALUES (1, 'abc', '01/01/2020');"_qs);
    // B grows from 14 to 29 characters.
    VORKAN_EXPECT_OK(core::AllargaColonnaSeCorta(t.db(), u"T"_qs, u"B"_qs, 29));
    EXPECT_EQ(core::LunghezzaColonna(t.db(), u"T"_qs, u"B"_qs), 29);
    // 20 is less than the 29 it has now, so the call succeeds without altering the column, and the
    // empty sql shows that no statement was needed.
    const core::Esito gia = core::AllargaColonnaSeCorta(t.db(), u"T"_qs, u"B"_qs, 20);
    VORKAN_EXPECT_OK(gia);
    EXPECT_TRUE(gia.sql.isEmpty());
    EXPECT_EQ(core::LunghezzaColonna(t.db(), u"T"_qs, u"B"_qs), 29);
    // D has length 0, which is below 20, yet it must be refused because it is a date and not a
    // text.
    EXPECT_FALSE(core::AllargaColonnaSeCorta(t.db(), u"T"_qs, u"D"_qs, 20).ok);
    // The text stored before the widening must still be there.
    EXPECT_EQ(t.Scalare(u"SELECT B FROM T"_qs).toString(), u"abc"_qs);
}

// The context's probes answer what the catalogue holds, and a read that fails is never
// taken for an answer: it throws, so that the step stops and its version is held.
TEST(AggiornamentiCatalogo, ContextProbesThrowWhenTheCatalogueCannotBeRead)
{
    using Sonda = std::function<QString(shell::ContestoAggiornamento &)>;
    const auto si = [](bool b) { return b ? u"si"_qs : u"no"_qs; };
    // Each case pairs a question about something that exists with one about something that does
    // not, and gives the expected answers as text so that probes with different result types fit
    // one table.
    const struct {
        const char *nome;
        Sonda presente;
        QString attesaPresente;
        Sonda assente;
        QString attesaAssente;
    } casi[] = {
        {"MancaIndice", [&](auto &c) { return si(c.MancaIndice(u"T"_qs, u"IDX_T_B"_qs)); }, u"no"_qs,
         [&](auto &c) { return si(c.MancaIndice(u"T"_qs, u"IDX_T_X"_qs)); }, u"si"_qs},
        {"Lunghezza", [](auto &c) { return QString::number(c.Lunghezza(u"T"_qs, u"B"_qs)); }, u"14"_qs,
         [](auto &c) { return QString::number(c.Lunghezza(u"T"_qs, u"Z"_qs)); }, u"0"_qs},
        {"MancaTabella", [&](auto &c) { return si(c.MancaTabella(u"T"_qs)); }, u"no"_qs,
         [&](auto &c) { return si(c.MancaTabella(u"U"_qs)); }, u"si"_qs},
        {"MancaColonna", [&](auto &c) { return si(c.MancaColonna(u"T"_qs, u"B"_qs)); }, u"no"_qs,
         [&](auto &c) { return si(c.MancaColonna(u"T"_qs, u"Z"_qs)); }, u"si"_qs},
        {"Scalare", [](auto &c) { return shell::Scalare(c, u"SELECT B FROM T"_qs).value_or(u"nessuno"_qs).toString(); },
         u"abc"_qs,
         [](auto &c) {
             // The trigger takes A from the generator, which gives 1 for the only row, so A = 0
             // finds nothing and the fallback 'nessuno' comes back.
             return shell::Scalare(c, u"SELECT B FROM T WHERE A = 0"_qs).value_or(u"nessuno"_qs).toString();
         },
         u"nessuno"_qs},
    };
    DatabaseTemporaneo t(kSchema + u"INSERT INTO T (A, B, D) VALUES (1, 'abc', '01/01/2020');"_qs);
    QStringList tempi;
    shell::ContestoAggiornamento ctx(t.db(), tempi, QDateTime::currentDateTime());
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.presente(ctx), c.attesaPresente);
        EXPECT_EQ(c.assente(ctx), c.attesaAssente);
    }
    // The same context has just answered these questions; now each one must throw, which also
    // shows that an earlier answer is not given again.
    t.db().Close();
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_THROW(c.presente(ctx), core::fb::Error);
        EXPECT_THROW(c.assente(ctx), core::fb::Error);
    }
    EXPECT_TRUE(ctx.Errori().isEmpty()); // the step that asked reports it, with its name
}

} // namespace
} // namespace vorkan::test
