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

// A loader that swallows a failed read hands back an empty answer: the scope open around
// it still knows, with the table and the database's text, and one outside does not.
TEST_F(AmbitoLetturaTest, ControlSeesTheFailedReadsItsCallersSwallow)
{
    const auto ingoia = [&](const QString &sql) {
        try {
            db().Esegui(sql);
        } catch (const fb::Error &) {
        }
    };
    const auto ingoiaPerRiga = [&](const QString &sql) {
        try {
            db().SelezionaPerRiga(sql, [](const fb::ResultSet &) {});
        } catch (const fb::Error &) {
        }
    };
    ingoia(u"SELECT * FROM MANCANTE"_qs);
    {
        const ControlloLetture esterno(&db());
        EXPECT_FALSE(esterno.Fallita()) << "a failure before the scope opened";
        EXPECT_EQ(ControlloLetture::LetturaFallita(&db()), QString());
        EXPECT_EQ(Nomi(db()), QStringList{u"uno"_qs});
        db().Esegui(u"INSERT INTO T VALUES (2, 'due')"_qs);
        EXPECT_FALSE(esterno.Fallita()) << "reads and writes that went well";
        {
            const ControlloLetture interno(&db());
            EXPECT_EQ(ControlloLetture::Aperto(&db()), &interno);
            ingoiaPerRiga(u"select ID from assente where ID = 1"_qs);
            ingoia(u"SELECT * FROM MANCANTE"_qs);
            EXPECT_TRUE(interno.Fallita());
            EXPECT_EQ(interno.Fallimenti(), 2);
            EXPECT_EQ(interno.Tabella(), u"ASSENTE"_qs) << "the first failure is kept";
            EXPECT_TRUE(interno.Messaggio().startsWith(u"Impossibile leggere la tabella ASSENTE: "_qs))
                << interno.Messaggio().toStdString();
            EXPECT_TRUE(interno.Errore().contains(u"ASSENTE"_qs, Qt::CaseInsensitive)) << interno.Errore().toStdString();
        }
        EXPECT_TRUE(esterno.Fallita()) << "nested scopes both see it";
        EXPECT_EQ(esterno.Tabella(), u"ASSENTE"_qs);
        EXPECT_EQ(ControlloLetture::LetturaFallita(&db()), esterno.Messaggio());
        {
            // In a unit of work a failed read does not fail the unit, and is still seen.
            const ControlloLetture inUnita(&db());
            UnitOfWork uow(&db());
            ingoia(u"SELECT * FROM \"Minuscola\""_qs);
            EXPECT_FALSE(uow.Fallita());
            EXPECT_EQ(inUnita.Tabella(), u"Minuscola"_qs);
            EXPECT_TRUE(uow.Commit());
        }
        {
            const ControlloLetture nuovo(&db());
            EXPECT_FALSE(nuovo.Fallita()) << "a new scope starts clean, whatever its outer one saw";
            EXPECT_EQ(ControlloLetture::LetturaFallita(&db()), QString());
        }
    }
    EXPECT_EQ(ControlloLetture::Aperto(&db()), nullptr);
    EXPECT_EQ(ControlloLetture::LetturaFallita(&db()), QString());
}

// A row found missing is noted like a failed read, in every open scope and with its own
// text; the first failure stays the one told, and with no scope open nothing is kept.
TEST_F(AmbitoLetturaTest, ARowFoundMissingIsNotedLikeAFailedRead)
{
    ControlloLetture::Segnala(&db(), u"nessuno"_qs);
    const ControlloLetture esterno(&db());
    {
        const ControlloLetture interno(&db());
        ControlloLetture::Segnala(&db(), u"Riga mancante."_qs);
        try {
            db().Esegui(u"SELECT * FROM MANCANTE"_qs);
        } catch (const fb::Error &) {
        }
        EXPECT_EQ(interno.Fallimenti(), 2);
        EXPECT_EQ(interno.Messaggio(), u"Riga mancante."_qs);
        EXPECT_EQ(ControlloLetture::PrimaDiScrivere(&db()).messaggio, u"Documento non generato. Riga mancante."_qs);
    }
    EXPECT_EQ(esterno.Messaggio(), u"Riga mancante."_qs);
}

} // namespace
