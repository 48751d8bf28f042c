// Two workstations registering the same invoice number on one server database. The
// database is a copy of the template in the server's folder, reached through the server
// only: an embedded attachment to the same file would lock it.

#include "core/db/database.h"
#include "services/reports_data/fatturazione.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/serverditest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <thread>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::services::reports;

namespace {

// Owns one private copy of the template for the lifetime of a test. The random name keeps parallel
// or repeated runs apart, since QFile::copy refuses to overwrite an existing file. An instance
// must outlive the connections it hands out: the test declares it before them, so they are
// destroyed first and the file is removed last.
class ArchivioSulServer
{
public:
    explicit ArchivioSulServer(const test::ServerDiTest &server)
        : m_file(QUuid::createUuid().toString(QUuid::WithoutBraces) + u".fdb"_qs)
        , m_percorso(QDir(server.cartella).filePath(m_file))
        , m_server(server)
    {
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // copy is recorded and construction goes on.
        if (!QFile::copy(test::PercorsoArchivioModello(), m_percorso))
            ADD_FAILURE() << "Impossibile copiare l'archivio modello in " << m_percorso.toStdString();
        // QFile::copy carries over the template's permissions; a read-only template would
        // otherwise give a database that cannot be written.
        QFile::setPermissions(m_percorso, QFile::ReadOwner | QFile::WriteOwner);
    }
    ~ArchivioSulServer() { QFile::remove(m_percorso); }
    // A workstation: a connection of its own.
    std::unique_ptr<Database> Postazione() const
    {
        auto db = std::make_unique<Database>();
        // The connection gets the bare file name; the full path serves only the copy, the
        // permissions and the removal.
        db->SetParametri(m_server.Parametri(m_file));
        VORKAN_EXPECT_OK(db->Open());
        return db;
    }

private:
    // Must stay declared before m_percorso, whose initializer reads it: members are initialized in
    // declaration order.
    QString m_file;
    QString m_percorso;
    test::ServerDiTest m_server;
};

// For queries that return a row, such as a COUNT: it reads the first column of the first row.
qint64 Intero(Database &db, const QString &sql) { return db.Seleziona(ComandoSql(sql)).valore(0, 0).toInt64(); }

// True once a statement of that connection that writes into the table is running: it has
// passed its checks and waits for the rows another transaction holds.
bool AttendiScrittura(Database &osservatore, qint64 connessione, const QString &tabella)
{
    // Firebird freezes the MON$ tables at their first read in a transaction, so the observer must
    // have no unit of work open, or each turn would see the same picture.
    QElapsedTimer tempo;
    tempo.start();
    while (tempo.elapsed() < 60'000) {
        const ComandoSql c = ComandoSql::ConParametri(
            u"SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = ? AND MON$STATE = 1"
            " AND MON$SQL_TEXT STARTING WITH ?"_qs,
            {Valore(connessione), Valore(u"INSERT INTO "_qs + tabella)});
        if (osservatore.Seleziona(c).valore(0, 0).toInt64() > 0)
            return true;
        std::this_thread::yield();
    }
    // A timeout is returned, not asserted, because the caller still has a transaction to commit
    // and a thread to join.
    return false;
}

} // namespace

TEST(RegistrazioneFattura, SecondWorkstationWithTheSameNumberLeavesNothing)
{
    VORKAN_RICHIEDI_SERVER(server);
    ArchivioSulServer archivio(server);
    auto primo = archivio.Postazione();
    auto secondo = archivio.Postazione();
    auto osservatore = archivio.Postazione();
    primo->Esegui(ComandoSql(
        u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde')"_qs));
    primo->Esegui(ComandoSql(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra')"_qs));
    // Visit n belongs to company n, so fattura(n) can use one number for both.
    for (const char16_t *riga : {u"1, 1", u"2, 2"})
        primo->Esegui(ComandoSql(u"INSERT INTO VISITE (COD_VIS, COD_AZI, DAT_VIS, FATTURA) VALUES (%1, '2025-02-01', 'S')"_qs.arg(
            QString::fromUtf16(riga))));
    primo->Esegui(ComandoSql(u"UPDATE PERSONALIZZAZIONI SET NUM_FAT = 11"_qs));
    QTemporaryDir cartella;
    const QString documento = cartella.filePath(u"Fattura 12.docx"_qs);
    {
        // The inner scope closes the file, and so flushes it, before any registration uses it.
        QFile f(documento);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("documento");
    }
    const auto fattura = [&](int azienda) {
        FatturaDaRegistrare f;
        f.azienda = azienda;
        f.numero = u"12"_qs;
        f.anno = 2025;
        f.data = QDate(2025, 6, 30);
        f.importo = Money::FromUnits(1000000);
        f.documento = documento;
        f.visite = {azienda};
        return f;
    };

    struct Caso {
        const char *nome;
        bool insieme; // the second registers while the first has not committed yet
    };
    for (const Caso &c : {Caso{"after the first committed", false}, Caso{"at the same moment", true}}) {
        SCOPED_TRACE(c.nome);
        primo->Esegui(ComandoSql(u"DELETE FROM AZ_FATT"_qs));
        primo->Esegui(ComandoSql(u"UPDATE VISITE SET NUM_FAT = NULL, ANN_FAT = NULL"_qs));
        primo->Esegui(ComandoSql(u"UPDATE PERSONALIZZAZIONI SET NUM_FAT = 11"_qs));
        // Both passed the print dialog's check before either registered.
        for (Database *db : {primo.get(), secondo.get()}) {
            QString azienda;
            QStringList errori;
            // The return value tells whether the search worked; a number still free shows as a
            // null company name.
            ASSERT_TRUE(CercaFatturaConNumero(u"12"_qs, 2025, azienda, errori, db));
            EXPECT_TRUE(azienda.isNull());
        }
        QStringList erroriPrimo, erroriSecondo;
        // Starts as true so that the final EXPECT_FALSE passes only if the second call really
        // returned false.
        bool registrataSeconda = true;
        if (c.insieme) {
            // Read before the thread starts, because from then on this connection belongs to the
            // thread.
            const qint64 connessione = Intero(*secondo, u"SELECT CURRENT_CONNECTION FROM RDB$DATABASE"_qs);
            auto unita = std::make_unique<UnitOfWork>(primo.get());
            ASSERT_TRUE(RegistraFattura(fattura(1), erroriPrimo, primo.get())) << erroriPrimo.join(u'\n').toStdString();
            std::thread altro([&] { registrataSeconda = RegistraFattura(fattura(2), erroriSecondo, secondo.get()); });
            // The result is only stored here: an ASSERT returning now would destroy a joinable
            // thread, which ends the process. The commit must also come before the join, since the
            // second insert waits for the first transaction.
            const bool vista = AttendiScrittura(*osservatore, connessione, u"AZ_FATT"_qs);
            EXPECT_TRUE(unita->Commit());
            unita.reset();
            altro.join();
            EXPECT_TRUE(vista) << "the second workstation's insert was never seen waiting";
        } else {
            ASSERT_TRUE(RegistraFattura(fattura(1), erroriPrimo, primo.get())) << erroriPrimo.join(u'\n').toStdString();
            registrataSeconda = RegistraFattura(fattura(2), erroriSecondo, secondo.get());
        }
        EXPECT_FALSE(registrataSeconda);
        EXPECT_EQ(erroriSecondo,
                  QStringList{u"Attenzione!!! Problemi riscontrati: \r\nEsistono già fatture con questo numero ed anno"
                              " per l'azienda : Officine Sarde"_qs});
        // The observer has its own connection, so it sees only what was committed.
        EXPECT_EQ(Intero(*osservatore, u"SELECT COUNT(*) FROM AZ_FATT"_qs), 1);
        EXPECT_EQ(Intero(*osservatore, u"SELECT COD_AZI FROM AZ_FATT WHERE NUM_FAT = '12' AND ANN_FAT = 2025"_qs), 1);
        EXPECT_EQ(Intero(*osservatore, u"SELECT COUNT(*) FROM VISITE WHERE COD_VIS = 1 AND NUM_FAT = '12'"_qs), 1);
        EXPECT_EQ(Intero(*osservatore, u"SELECT COUNT(*) FROM VISITE WHERE COD_VIS = 2 AND NUM_FAT IS NOT NULL"_qs), 0);
        EXPECT_EQ(Intero(*osservatore, u"SELECT NUM_FAT FROM PERSONALIZZAZIONI"_qs), 12);
    }
}
