// The reads of an AmbitoLettura share one read-only transaction: they must still see
// every row committed before each of them ran, by this connection or another.

#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

class AmbitoLetturaTest : public ::testing::Test
{
protected:
    Database &db() { return t.db(); }

    QStringList Nomi(Database &d)
    {
        QStringList nomi;
        d.SelezionaPerRiga(u"SELECT NOME FROM T ORDER BY ID"_qs,
                           [&](const fb::ResultSet &r) { nomi << r.valore(0, 0).toString(); });
        return nomi;
    }
    qint64 Transazione()
    {
        return db().Seleziona(u"SELECT CURRENT_TRANSACTION FROM RDB$DATABASE"_qs).valore(0, 0).toInt64();
    }

    test::DatabaseTemporaneo t{u"CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20));"
                               "INSERT INTO T VALUES (1, 'uno');"_qs};
};

TEST_F(AmbitoLetturaTest, ReadsShareOneTransactionAndSeeEveryCommittedRow)
{
    Database altra;
    altra.SetDatabaseName(t.Percorso());
    VORKAN_ASSERT_OK(altra.Open());
    qint64 prima = 0;
    {
        const AmbitoLettura ambito(&db());
        prima = Transazione();
        EXPECT_EQ(Nomi(db()), QStringList{u"uno"_qs});
        {
            const AmbitoLettura interno(&db());
            EXPECT_EQ(Transazione(), prima);
        }
        EXPECT_EQ(Transazione(), prima);
        altra.Esegui(u"INSERT INTO T VALUES (2, 'due')"_qs);
        db().Esegui(u"INSERT INTO T VALUES (3, 'tre')"_qs);
        EXPECT_EQ(Nomi(db()), QStringList({u"uno"_qs, u"due"_qs, u"tre"_qs}));
        EXPECT_EQ(Transazione(), prima);
        {
            // A unit of work reads in its own transaction, and what it undoes is not seen.
            UnitOfWork uow(&db());
            db().Esegui(u"INSERT INTO T VALUES (4, 'quattro')"_qs);
            EXPECT_EQ(Nomi(db()).size(), 4);
            EXPECT_NE(Transazione(), prima);
            uow.Rollback();
        }
        EXPECT_EQ(Nomi(db()).size(), 3);
        // Closing the connection ends the shared transaction; the next read starts another.
        db().Close();
        VORKAN_ASSERT_OK(db().Open());
        EXPECT_EQ(Nomi(db()).size(), 3);
    }
    EXPECT_NE(Transazione(), prima);
    altra.Close();
}

TEST_F(AmbitoLetturaTest, SnapshotSeesTheDatabaseAsAtItsFirstRead)
{
    Database altra;
    altra.SetDatabaseName(t.Percorso());
    VORKAN_ASSERT_OK(altra.Open());
    {
        const AmbitoLettura esterno(&db());
        EXPECT_EQ(Nomi(db()), QStringList{u"uno"_qs});
        const qint64 committed = Transazione();
        {
            const AmbitoIstantanea istantanea(&db());
            EXPECT_EQ(Nomi(db()), QStringList{u"uno"_qs});
            const qint64 foto = Transazione();
            EXPECT_NE(foto, committed);
            altra.Esegui(u"INSERT INTO T VALUES (2, 'due')"_qs);
            {
                const AmbitoIstantanea interna(&db());
                EXPECT_EQ(Nomi(db()), QStringList{u"uno"_qs}) << "committed by another connection meanwhile";
                EXPECT_EQ(Transazione(), foto);
            }
            EXPECT_EQ(Nomi(db()), QStringList{u"uno"_qs});
        }
        // The enclosing scope reads committed again.
        EXPECT_EQ(Nomi(db()), QStringList({u"uno"_qs, u"due"_qs}));
    }
    altra.Close();
}

} // namespace
