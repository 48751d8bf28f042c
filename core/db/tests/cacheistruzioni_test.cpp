// The connection's prepared statements, kept by text and lent out while they run.

#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vorkan;
using namespace vorkan::core;

namespace {

const QString kNomi = u"SELECT NOME FROM T WHERE ID >= ? ORDER BY ID"_qs;
const QString kInserisci = u"INSERT INTO T (ID, NOME) VALUES (?, ?)"_qs;
const QString kCreaT = u"CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))"_qs;

class CacheIstruzioniTest : public ::testing::Test
{
protected:
    static QString Schema(const QString &nomi)
    {
        QString s = kCreaT + u";"_qs;
        int id = 0;
        for (const QString &n : nomi.split(u' '))
            s += u"INSERT INTO T VALUES (%1, '%2');"_qs.arg(++id).arg(n);
        return s;
    }

    Database &db() { return t.db(); }

    // The names from the key da on, read row by row.
    QStringList Nomi(int da)
    {
        QStringList nomi;
        db().SelezionaPerRiga(ComandoSql::ConParametri(kNomi, {da}),
                              [&](const fb::ResultSet &r) { nomi << r.valore(0, 0).toString(); });
        return nomi;
    }
    void Inserisci(int id, const QString &nome) { db().Esegui(ComandoSql::ConParametri(kInserisci, {id, nome})); }

    // How many statements with this text the connection holds prepared now.
    qint64 Preparate(const QString &sql)
    {
        return db()
            .Seleziona(ComandoSql(u"SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"
                                  " AND CAST(MON$SQL_TEXT AS VARCHAR(200)) = "_qs)
                           .Parametro(sql))
            .valore(0, 0)
            .toInt64();
    }

    test::DatabaseTemporaneo t{Schema(u"uno due tre"_qs)};
};

TEST_F(CacheIstruzioniTest, OneStatementServesEveryValue)
{
    const std::pair<int, QStringList> casi[] = {
        {1, {u"uno"_qs, u"due"_qs, u"tre"_qs}}, {3, {u"tre"_qs}}, {4, {}}, {2, {u"due"_qs, u"tre"_qs}}};
    for (const auto &[da, attesi] : casi)
        EXPECT_EQ(Nomi(da), attesi) << da;
    EXPECT_EQ(Preparate(kNomi), 1);
    // A whole read goes through the same statement as the row-by-row one.
    EXPECT_EQ(db().Seleziona(ComandoSql::ConParametri(kNomi, {3})).valore(0, 0).toString(), u"tre"_qs);
    EXPECT_EQ(Preparate(kNomi), 1);
}

TEST_F(CacheIstruzioniTest, ARowCallbackMayRunTheSameStatement)
{
    QStringList righe;
    qint64 durante = 0;
    db().SelezionaPerRiga(ComandoSql::ConParametri(kNomi, {1}), [&](const fb::ResultSet &r) {
        const QString nome = r.valore(0, 0).toString();
        righe << nome + u":"_qs + Nomi(int(righe.size()) + 2).join(u","_qs);
        durante = Preparate(kNomi);
    });
    EXPECT_EQ(righe, QStringList({u"uno:due,tre"_qs, u"due:tre"_qs, u"tre:"_qs}));
    EXPECT_EQ(durante, 2); // the outer one is lent, so the inner one is its own
    EXPECT_EQ(Preparate(kNomi), 1);
}

TEST_F(CacheIstruzioniTest, AFailedRunLeavesTheTextUsable)
{
    Inserisci(4, u"44"_qs);
    const QString numeri = u"SELECT CAST(NOME AS INTEGER) FROM T WHERE ID >= ? ORDER BY ID"_qs;
    auto leggi = [&](int da) {
        QList<qint64> n;
        db().SelezionaPerRiga(ComandoSql::ConParametri(numeri, {da}),
                              [&](const fb::ResultSet &r) { n << r.valore(0, 0).toInt64(); });
        return n;
    };
    EXPECT_EQ(leggi(4), QList<qint64>{44});
    EXPECT_THROW(leggi(1), fb::Error); // fails at the first row, with the cursor open
    EXPECT_EQ(leggi(4), QList<qint64>{44});

    // A row callback that throws.
    EXPECT_THROW(db().SelezionaPerRiga(ComandoSql::ConParametri(kNomi, {1}),
                                       [](const fb::ResultSet &) { throw std::runtime_error("interrotto"); }),
                 std::runtime_error);
    EXPECT_EQ(Nomi(3), QStringList({u"tre"_qs, u"44"_qs}));

    // A write refused by the key, then the same text with other values.
    EXPECT_THROW(Inserisci(1, u"doppio"_qs), fb::Error);
    Inserisci(5, u"cinque"_qs);
    EXPECT_EQ(Nomi(5), QStringList{u"cinque"_qs});
}

TEST_F(CacheIstruzioniTest, AfterARollbackTheStatementsSeeOnlyWhatWasCommitted)
{
    {
        UnitOfWork uow(&db());
        Inserisci(7, u"sette"_qs);
        EXPECT_EQ(Nomi(7), QStringList{u"sette"_qs}); // the unit's own row
        uow.Rollback();
    }
    EXPECT_EQ(Nomi(7), QStringList{});
    {
        // A unit failed by a refused write, then one that commits the same texts.
        UnitOfWork uow(&db());
        EXPECT_THROW(Inserisci(1, u"doppio"_qs), fb::Error);
        EXPECT_TRUE(uow.Fallita());
        EXPECT_FALSE(uow.Commit());
    }
    {
        UnitOfWork uow(&db());
        Inserisci(7, u"sette"_qs);
        ASSERT_TRUE(uow.Commit()) << uow.Errore().toStdString();
    }
    EXPECT_EQ(Nomi(7), QStringList{u"sette"_qs});
    EXPECT_EQ(t.Conta(u"T"_qs), 4);
}

TEST_F(CacheIstruzioniTest, AReconnectionPreparesAfresh)
{
    EXPECT_EQ(Nomi(3), QStringList{u"tre"_qs});
    db().Close();
    VORKAN_ASSERT_OK(db().Open());
    EXPECT_EQ(Nomi(3), QStringList{u"tre"_qs});

    // The same text on another database reads that database.
    test::DatabaseTemporaneo altro(Schema(u"a b c d"_qs));
    altro.db().Close();
    db().SetDatabaseName(altro.Percorso());
    VORKAN_ASSERT_OK(db().Open());
    EXPECT_EQ(Nomi(3), QStringList({u"c"_qs, u"d"_qs}));
    EXPECT_EQ(Preparate(kNomi), 1);
}

TEST_F(CacheIstruzioniTest, ASchemaChangeMeetsNoStatementOfTheOldSchema)
{
    const QString tutto = u"SELECT * FROM T WHERE ID = ?"_qs;
    EXPECT_EQ(db().Seleziona(ComandoSql::ConParametri(tutto, {1})).ContaColonne(), 2);
    db().Esegui(u"ALTER TABLE T ADD ETA INTEGER"_qs);
    EXPECT_EQ(db().Seleziona(ComandoSql::ConParametri(tutto, {1})).ContaColonne(), 3);

    // Dropping the table is not refused as in use by a kept statement.
    EXPECT_EQ(Nomi(1).size(), 3);
    Inserisci(4, u"quattro"_qs);
    db().Esegui(u"DROP TABLE T"_qs);
    EXPECT_THROW(Nomi(1), fb::Error);
    db().Esegui(kCreaT);
    EXPECT_EQ(Nomi(1), QStringList{});
}

// Statements of one length whose beginning and end are the same differ in the middle: each
// keeps its own prepared statement and answer.
TEST_F(CacheIstruzioniTest, TextsAlikeAtBothEndsAreTwoStatements)
{
    const QString lungo = QString(60, u' ');
    const auto testo = [&](int id) {
        return u"SELECT NOME FROM T WHERE"_qs + lungo + u"ID = %1"_qs.arg(id) + lungo + u"ORDER BY ID"_qs;
    };
    ASSERT_EQ(testo(1).size(), testo(2).size());
    for (int giro = 0; giro < 2; ++giro) {
        EXPECT_EQ(db().Seleziona(testo(1)).valore(0, 0).toString(), u"uno"_qs);
        EXPECT_EQ(db().Seleziona(testo(2)).valore(0, 0).toString(), u"due"_qs);
    }
}

} // namespace
