// Several workstations on one server database. The database is created and used
// through the server only: an embedded attachment to the same file would lock it.

#include "core/db/tests/recordditest.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/serverditest.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <set>
#include <thread>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// A database file of the test server, made with the record schema and dropped at the end.
class DatabaseSulServer
{
public:
    explicit DatabaseSulServer(const test::ServerDiTest &server)
        : m_parametri(server.Parametri(QUuid::createUuid().toString(QUuid::WithoutBraces) + u".fdb"_qs))
    {
        Database db;
        db.SetParametri(m_parametri);
        VORKAN_EXPECT_OK(db.Create());
        for (const QString &istruzione : test::DividiScript(test::kSchemaRecord))
            db.Esegui(istruzione);
    }
    ~DatabaseSulServer() { QFile::remove(m_parametri.database.section(u':', 1)); }
    // A new workstation: a connection of its own.
    std::unique_ptr<Database> Postazione() const
    {
        auto db = std::make_unique<Database>();
        db->SetParametri(m_parametri);
        VORKAN_EXPECT_OK(db->Open());
        return db;
    }

private:
    fb::ParametriConnessione m_parametri;
};

TEST(Postazioni, GeneratorKeysAreOwnedByEachRecord)
{
    VORKAN_RICHIEDI_SERVER(server);
    DatabaseSulServer archivio(server);
    constexpr int kPerPostazione = 40;
    std::vector<std::set<qint64>> chiavi(2);
    std::atomic<int> pronte = 0;
    auto lavoro = [&](int n) {
        auto db = archivio.Postazione();
        ++pronte;
        while (pronte < 2)
            std::this_thread::yield();
        for (int i = 0; i < kPerPostazione; ++i) {
            test::TR_AziendaProva a(tstrInsert, db.get());
            a.NOM_AZI = u"Postazione %1"_qs.arg(n);
            VORKAN_ASSERT_OK(SalvaRecord(&a, false, false), a);
            chiavi[size_t(n)].insert(a.COD_AZI);
            // The key is this record's own row.
            EXPECT_EQ(GetNomeAzienda(a.COD_AZI, db.get()), a.NOM_AZI);
        }
    };
    std::thread uno(lavoro, 0), due(lavoro, 1);
    uno.join();
    due.join();
    std::set<qint64> tutte = chiavi[0];
    tutte.insert(chiavi[1].begin(), chiavi[1].end());
    EXPECT_EQ(tutte.size(), size_t(2 * kPerPostazione));
}

TEST(Postazioni, HighestKeyPlusOneRetriesAfterTheOtherInsert)
{
    VORKAN_RICHIEDI_SERVER(server);
    struct Caso {
        const char *nome;
        bool unitaEsterna; // the second saves inside a unit that wrote a company first
    };
    for (const Caso &c : {Caso{"on its own", false}, Caso{"inside an outer unit of work", true}}) {
        SCOPED_TRACE(c.nome);
        DatabaseSulServer archivio(server);
        auto primo = archivio.Postazione();
        auto secondo = archivio.Postazione();

        // The first workstation inserts key 1 and keeps its transaction open...
        auto uow = std::make_unique<UnitOfWork>(primo.get());
        test::TR_RubricaProva a(tstrInsert, primo.get());
        a.NOME = u"primo"_qs;
        ASSERT_TRUE(SalvaRecord(&a, false, false));
        ASSERT_EQ(a.ValoreChiave(u"COD_RUB"_qs).toInt64(), 1);

        // ...while the second computes the same key: on its own it is refused at once and
        // takes the next; an outer unit waits for the first and retries where it stands,
        // keeping what it wrote before.
        test::TR_RubricaProva b(tstrInsert, secondo.get());
        b.NOME = u"secondo"_qs;
        test::TR_AziendaProva azienda(tstrInsert, secondo.get());
        azienda.NOM_AZI = u"Seconda"_qs;
        bool salvato = false;
        bool commit = false;
        std::thread altro([&] {
            std::optional<UnitOfWork> esterna;
            if (c.unitaEsterna) {
                esterna.emplace(secondo.get());
                if (!SalvaRecord(&azienda, false, false))
                    return;
            }
            salvato = SalvaRecord(&b, false, false);
            commit = !esterna || esterna->Commit();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ASSERT_TRUE(uow->Commit());
        uow.reset();
        altro.join();

        VORKAN_EXPECT_OK(salvato, b);
        EXPECT_TRUE(commit);
        EXPECT_EQ(b.ValoreChiave(u"COD_RUB"_qs).toInt64(), 2);
        const fb::ResultSet rs = secondo->Seleziona(u"SELECT COD_RUB, NOME FROM RUBRICA ORDER BY COD_RUB"_qs);
        ASSERT_EQ(rs.ContaRighe(), 2);
        EXPECT_EQ(rs.valore(0, 1).toString(), u"primo"_qs);
        EXPECT_EQ(rs.valore(1, 1).toString(), u"secondo"_qs);
        if (c.unitaEsterna) {
            EXPECT_EQ(GetNomeAzienda(azienda.COD_AZI, primo.get()), u"Seconda"_qs);
        }
    }
}

TEST(Postazioni, KeptStatementsReadWhatTheOtherWorkstationCommitted)
{
    VORKAN_RICHIEDI_SERVER(server);
    DatabaseSulServer archivio(server);
    auto primo = archivio.Postazione();
    auto secondo = archivio.Postazione();
    const QString nomi = u"SELECT NOME FROM RUBRICA WHERE COD_RUB >= ? ORDER BY COD_RUB"_qs;
    const QString inserisci = u"INSERT INTO RUBRICA (COD_RUB, NOME) VALUES (?, ?)"_qs;
    auto leggi = [&](Database &db) {
        QStringList n;
        db.SelezionaPerRiga(ComandoSql::ConParametri(nomi, {1}), [&](const fb::ResultSet &r) { n << r.valore(0, 0).toString(); });
        return n;
    };
    for (int i = 1; i <= 2; ++i) {
        // Both run the same texts, each on its own statements.
        primo->Esegui(ComandoSql::ConParametri(inserisci, {2 * i - 1, u"primo %1"_qs.arg(i)}));
        EXPECT_EQ(leggi(*secondo).size(), 2 * i - 1);
        UnitOfWork uow(secondo.get());
        secondo->Esegui(ComandoSql::ConParametri(inserisci, {2 * i, u"secondo %1"_qs.arg(i)}));
        EXPECT_EQ(leggi(*primo).size(), 2 * i - 1); // not committed yet
        ASSERT_TRUE(uow.Commit()) << uow.Errore().toStdString();
        EXPECT_EQ(leggi(*primo).size(), 2 * i);
    }
    EXPECT_EQ(leggi(*primo), QStringList({u"primo 1"_qs, u"secondo 1"_qs, u"primo 2"_qs, u"secondo 2"_qs}));
    EXPECT_EQ(leggi(*secondo), leggi(*primo));
}

} // namespace
