// Eight workstations save at once on one server database, each a process with its own
// connection (postazionediprova.cpp): every save goes through, each with keys of its
// own, and the tables hold exactly the rows saved.

#include "tests/support/cartelladati.h"
#include "tests/workstations/archiviosulserver.h"

#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace vorkan;
using namespace vorkan::core;
using test::ArchivioSulServer;

namespace {

// Together with the count below this sets the expected total of the tests: 8 workstations times
// 100 saves make 800 saves, and the deadline test expects 1600 detail rows, two for each save.
constexpr int kPostazioni = 8;
constexpr int kSalvataggi = 100;
// Three minutes in milliseconds. It limits a single wait on one process, not the whole run.
constexpr int kAttesaMs = 180'000;

// What one save of one workstation gave: its keys, or the error.
struct Salvataggio {
    // Which workstation made the save, counted from 1, and the number of the save as the process
    // wrote it on its line.
    int postazione = 0;
    int numero = 0;
    bool salvato = false;
    // Filled for a successful save, in the order the process printed the keys. It stays empty for
    // a refused one, whose text goes to errore instead.
    std::vector<qint64> chiavi;
    QString errore;
    // The text expected in the stored rows, such as "Postazione 3 n. 42". The tests compare it
    // with DESCRIZ, NOM_AZI and NOM_DIP to tell which save a row came from, so it must match what
    // the workstation process writes.
    QString nome() const { return u"Postazione %1 n. %2"_qs.arg(postazione).arg(numero); }
};

// Starts the workstations, lets them save together once all are connected, and
// gathers what each save gave.
std::vector<Salvataggio> SalvaInsieme(const QString &modo, const QString &file)
{
    // All processes are started before any is waited for, so they come up and connect side by
    // side. The checks here are EXPECT ones because gtest's ASSERT macros need a function
    // returning void.
    std::vector<std::unique_ptr<QProcess>> postazioni;
    for (int p = 1; p <= kPostazioni; ++p) {
        auto processo = std::make_unique<QProcess>();
        processo->setProgram(QString::fromUtf8(vorkan::test::percorsi::PostazioneDiProva));
        // The process gets the kind of record to save, the database file, how many saves to make
        // and its own number.
        processo->setArguments({modo, file, QString::number(kSalvataggi), QString::number(p)});
        processo->start();
        postazioni.push_back(std::move(processo));
    }
    for (auto &processo : postazioni) {
        // Leaves the loop once a whole line is buffered or the process has ended; a partial line
        // is not enough. A process that ended without a word yields an empty line, which fails the
        // comparison below with its standard error as the message.
        while (!processo->canReadLine() && processo->state() != QProcess::NotRunning)
            processo->waitForReadyRead(kAttesaMs);
        // Reading the line takes it out of the buffer, so what is read from standard output later
        // holds just the results.
        const QByteArray pronto = processo->readLine().trimmed();
        EXPECT_EQ(pronto, "pronto") << processo->readAllStandardError().toStdString();
    }
    // Without an event loop a QProcess hands its buffer to the pipe only when told to:
    // every workstation gets the start before any is waited for.
    for (auto &processo : postazioni) {
        processo->write("via\n");
        processo->closeWriteChannel();
    }
    // waitForBytesWritten also returns false when nothing is left to write, so an empty buffer
    // counts as success.
    for (auto &processo : postazioni)
        EXPECT_TRUE(processo->waitForBytesWritten(kAttesaMs) || processo->bytesToWrite() == 0);

    std::vector<Salvataggio> salvataggi;
    for (int p = 1; p <= kPostazioni; ++p) {
        // The vector counts from 0 and the workstations from 1. While this one is waited for, the
        // others go on saving.
        QProcess &processo = *postazioni[size_t(p - 1)];
        EXPECT_TRUE(processo.waitForFinished(kAttesaMs)) << "postazione " << p;
        EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
        // What a workstation told on its standard error (its failed writes, a save that
        // left other than its one row) is shown whatever the outcome.
        const QByteArray avvisi = processo.readAllStandardError();
        // The standard error was taken into a variable first because reading empties the buffer,
        // and the text is needed both here and in the printout below.
        EXPECT_EQ(processo.exitCode(), 0) << avvisi.toStdString();
        if (!avvisi.trimmed().isEmpty())
            std::cout << "postazione " << p << ":\n" << avvisi.toStdString();
        // The text ends with a newline, so the split leaves an empty last piece, which is skipped
        // below.
        const QList<QByteArray> righe = processo.readAllStandardOutput().split('\n');
        for (const QByteArray &r : righe) {
            const QString riga = QString::fromUtf8(r);
            if (riga.isEmpty())
                continue;
            // A line reads "ok", the save's number and its keys, or another word, the number and
            // the error text. So "ok 7 1234 56" gives numero 7 and chiavi 1234 and 56. value(1)
            // gives an empty string, hence 0, when the line has one word only.
            const QStringList parti = riga.split(u' ');
            Salvataggio s;
            s.postazione = p;
            s.numero = parti.value(1).toInt();
            s.salvato = parti.front() == u"ok"_qs;
            if (s.salvato) {
                for (qsizetype i = 2; i < parti.size(); ++i)
                    s.chiavi.push_back(parti[i].toLongLong());
            } else {
                // Takes everything from the third word on, so the spaces inside the message are
                // kept.
                s.errore = riga.section(u' ', 2);
            }
            salvataggi.push_back(std::move(s));
        }
    }
    return salvataggi;
}

// Every workstation saved all it had to; prints the share refused.
void VerificaTuttiSalvati(const std::vector<Salvataggio> &salvataggi)
{
    // A wrong number of result lines ends this function but not the calling test, which goes on to
    // check the tables. Passing it also means the percentage below never divides by zero.
    ASSERT_EQ(salvataggi.size(), size_t(kPostazioni * kSalvataggi));
    std::vector<const Salvataggio *> rifiutati;
    for (const Salvataggio &s : salvataggi) {
        if (!s.salvato)
            rifiutati.push_back(&s);
    }
    // With 4 refusals among 800 saves this prints 0.5 %.
    std::cout << rifiutati.size() << " salvataggi rifiutati su " << salvataggi.size() << " ("
              << 100.0 * double(rifiutati.size()) / double(salvataggi.size()) << " %)\n";
    // Three messages are enough to show the cause without flooding the output; the check after the
    // loop still fails for whatever number was refused.
    for (size_t i = 0; i < rifiutati.size() && i < 3; ++i)
        ADD_FAILURE() << rifiutati[i]->nome().toStdString() << ": " << rifiutati[i]->errore.toStdString();
    EXPECT_TRUE(rifiutati.empty());
}

// The keys printed by the processes are set against the rows read back here: first that no key was
// given twice, then that each row carries the code and the name of the save that was told its ID.
TEST(Postazioni, EightWorkstationsAddEntriesOfOneKind)
{
    VORKAN_RICHIEDI_SERVER(server);
    ArchivioSulServer archivio(server);
    // Picks the rows of this run by the start of their description. The leading blank matters, as
    // the text is appended to different column lists below.
    const QString righeProva = u" FROM TABELLE WHERE DESCRIZ LIKE 'Postazione %'"_qs;
    // The table may hold rows before the run, so the totals at the end are checked as growth from
    // these two counts.
    const qint64 esamiPrima = archivio.Conta(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'ESAMI'"_qs);
    const qint64 righePrima = archivio.Conta(u"SELECT COUNT(*) FROM TABELLE"_qs);

    QElapsedTimer tempo;
    tempo.start();
    const std::vector<Salvataggio> salvataggi = SalvaInsieme(u"tabelle"_qs, archivio.file());
    std::cout << "Voci salvate in " << tempo.elapsed() << " ms\n";
    VerificaTuttiSalvati(salvataggi);

    // Each record holds the ID and code of its own row: no two share either.
    std::map<qint64, std::pair<qint64, QString>> perId;
    std::set<qint64> codici;
    for (const Salvataggio &s : salvataggi) {
        // A refused save has no keys. It was reported already, and indexing its empty vector would
        // be invalid.
        if (s.chiavi.size() != 2)
            continue;
        EXPECT_TRUE(perId.emplace(s.chiavi[0], std::make_pair(s.chiavi[1], s.nome())).second)
            << "ID " << s.chiavi[0] << " dato due volte";
        EXPECT_TRUE(codici.insert(s.chiavi[1]).second) << "codice " << s.chiavi[1] << " dato due volte";
    }
    const fb::ResultSet righe = archivio.db().Seleziona(u"SELECT ID, CODICE, DESCRIZ, TABELLA"_qs + righeProva);
    // This loop only adds detail to a failure that is certain: with a wrong count the assertion
    // after it ends the test.
    if (righe.ContaRighe() != kPostazioni * kSalvataggi) {
        // Which save left a row too many, to tell a double insert from a stray row, and
        // whether the rows read twice are stored twice or only read twice.
        std::set<qint64> letti;
        for (int i = 0; i < righe.ContaRighe(); ++i) {
            const qint64 id = righe.valore(i, 0).toInt64();
            if (!perId.count(id))
                ADD_FAILURE() << "riga in più: ID " << id << ", codice " << righe.valore(i, 1).toInt64() << ", "
                              << righe.valore(i, 2).toString().toStdString();
            // The queries run again to separate the cases. 801 rows with 800 IDs and 801 record
            // keys mean a row stored twice, while 800 rows this time mean that only the first
            // reading repeated it. RDB$RECORD_VERSION shows which transaction wrote each row.
            if (!letti.insert(id).second)
                ADD_FAILURE() << "ID " << id << " letto due volte; di nuovo: "
                              << archivio.Conta(u"SELECT COUNT(*)"_qs + righeProva) << " righe, "
                              << archivio.Conta(u"SELECT COUNT(DISTINCT ID)"_qs + righeProva) << " ID, "
                              << archivio.Conta(u"SELECT COUNT(DISTINCT RDB$DB_KEY)"_qs + righeProva)
                              << " record; per chiave: "
                              << archivio.Conta(u"SELECT COUNT(*) FROM TABELLE WHERE ID = %1"_qs.arg(id)) << ", "
                              << archivio.db()
                                     .Seleziona(u"SELECT LIST(CODICE || ' ' || DESCRIZ || ' tr ' || RDB$RECORD_VERSION, '; ') FROM TABELLE WHERE ID = %1"_qs
                                                    .arg(id))
                                     .valore(0, 0)
                                     .toString()
                                     .toStdString();
        }
    }
    ASSERT_EQ(righe.ContaRighe(), kPostazioni * kSalvataggi);
    for (int i = 0; i < righe.ContaRighe(); ++i) {
        // Looks up the save that was told this ID. If two workstations had been handed each
        // other's keys, the IDs would still be found but the code or the name would differ.
        const auto it = perId.find(righe.valore(i, 0).toInt64());
        ASSERT_NE(it, perId.end()) << "riga senza record: ID " << righe.valore(i, 0).toInt64();
        EXPECT_EQ(righe.valore(i, 1).toInt64(), it->second.first);
        EXPECT_EQ(righe.valore(i, 2).toString(), it->second.second);
        EXPECT_EQ(righe.valore(i, 3).toString(), u"ESAMI"_qs);
    }
    EXPECT_EQ(archivio.Conta(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'ESAMI'"_qs),
              esamiPrima + kPostazioni * kSalvataggi);
    EXPECT_EQ(archivio.Conta(u"SELECT COUNT(*) FROM TABELLE"_qs), righePrima + kPostazioni * kSalvataggi);
    // Counts distinct codes over old and new rows together, so a new code equal to one that was
    // there before the run shows here.
    EXPECT_EQ(archivio.Conta(u"SELECT COUNT(DISTINCT CODICE) FROM TABELLE WHERE TABELLA = 'ESAMI'"_qs),
              esamiPrima + kPostazioni * kSalvataggi);
}

TEST(Postazioni, EightWorkstationsAddCompaniesWithTheirJournal)
{
    VORKAN_RICHIEDI_SERVER(server);
    ArchivioSulServer archivio(server);
    const qint64 aziendePrima = archivio.Conta(u"SELECT COUNT(*) FROM AZIENDE"_qs);
    const qint64 giornalePrima = archivio.Conta(u"SELECT COUNT(*) FROM GIORNALE"_qs);
    const qint64 slavePrima = archivio.Conta(u"SELECT COUNT(*) FROM OPE_SLAVE"_qs);

    QElapsedTimer tempo;
    tempo.start();
    const std::vector<Salvataggio> salvataggi = SalvaInsieme(u"aziende"_qs, archivio.file());
    std::cout << "Aziende salvate in " << tempo.elapsed() << " ms\n";
    VerificaTuttiSalvati(salvataggi);

    std::map<qint64, QString> perCodice;
    for (const Salvataggio &s : salvataggi) {
        // A company save prints one key, its COD_AZI; refused ones have none and are skipped.
        if (s.chiavi.size() != 1)
            continue;
        EXPECT_TRUE(perCodice.emplace(s.chiavi[0], s.nome()).second) << "COD_AZI " << s.chiavi[0] << " dato due volte";
    }
    EXPECT_EQ(archivio.Conta(u"SELECT COUNT(*) FROM AZIENDE"_qs), aziendePrima + kPostazioni * kSalvataggi);
    const fb::ResultSet aziende = archivio.db().Seleziona(
        u"SELECT COD_AZI, NOM_AZI FROM AZIENDE WHERE NOM_AZI LIKE 'Postazione %'"_qs);
    ASSERT_EQ(aziende.ContaRighe(), kPostazioni * kSalvataggi);
    for (int i = 0; i < aziende.ContaRighe(); ++i) {
        const auto it = perCodice.find(aziende.valore(i, 0).toInt64());
        ASSERT_NE(it, perCodice.end()) << "azienda senza record: " << aziende.valore(i, 0).toInt64();
        EXPECT_EQ(aziende.valore(i, 1).toString(), it->second);
    }

    // One journal row per company, though every workstation logs in as the same user
    // and their rows are keyed by the millisecond; one slave-log row per company too.
    const fb::ResultSet giornale = archivio.db().Seleziona(
        u"SELECT DES_OPE, COUNT(*) FROM GIORNALE WHERE NOM_UTE = 'studio' AND TIP_OPE = 1 GROUP BY DES_OPE"_qs);
    // Holds the journal text expected for each company. Texts are struck off as their rows are
    // found, so what remains at the end has no journal row.
    std::set<QString> attesi;
    for (const auto &[codice, nome] : perCodice)
        attesi.insert(u"Inserimento Azienda : "_qs + nome);
    for (int i = 0; i < giornale.ContaRighe(); ++i) {
        // The query groups equal texts, so a company logged twice appears as one row with count 2.
        EXPECT_EQ(giornale.valore(i, 1).toInt64(), 1) << giornale.valore(i, 0).toString().toStdString();
        EXPECT_EQ(attesi.erase(giornale.valore(i, 0).toString()), 1u) << giornale.valore(i, 0).toString().toStdString();
    }
    // The message is built only when the check fails, that is when the set has an element, so
    // taking its first one is valid there.
    EXPECT_TRUE(attesi.empty()) << attesi.size() << " aziende senza la riga del giornale, tra cui "
                                << attesi.begin()->toStdString();
    // The query above is limited to one user and one operation; the total also catches journal
    // rows written with other values.
    EXPECT_EQ(archivio.Conta(u"SELECT COUNT(*) FROM GIORNALE"_qs), giornalePrima + kPostazioni * kSalvataggi);

    const fb::ResultSet slave = archivio.db().Seleziona(
        u"SELECT KEY_SLAVE, NOTE FROM OPE_SLAVE WHERE NOME_TABELLA = 'AZIENDE' AND TIP_OPE = 'I'"_qs);
    // Built in the same shape as perCodice, company code to name, so one comparison finds missing,
    // surplus and wrong rows alike. A repeated key would vanish in the map, hence the check on
    // each insertion.
    std::map<qint64, QString> perChiaveSlave;
    for (int i = 0; i < slave.ContaRighe(); ++i)
        EXPECT_TRUE(perChiaveSlave.emplace(slave.valore(i, 0).toInt64(), slave.valore(i, 1).toString()).second);
    EXPECT_EQ(perChiaveSlave, perCodice);
    EXPECT_EQ(archivio.Conta(u"SELECT COUNT(*) FROM OPE_SLAVE"_qs), slavePrima + kPostazioni * kSalvataggi);
}

TEST(Postazioni, EightWorkstationsCreateDeadlineControlRecords)
{
    VORKAN_RICHIEDI_SERVER(server);
    ArchivioSulServer archivio(server);
    const std::vector<Salvataggio> salvataggi = SalvaInsieme(u"scadenze"_qs, archivio.file());
    VerificaTuttiSalvati(salvataggi);

    // Each record's ID is its own, and its two details name the save that made it.
    std::map<qint64, const Salvataggio *> perId;
    for (const Salvataggio &s : salvataggi) {
        if (s.chiavi.size() == 1) {
            EXPECT_TRUE(perId.emplace(s.chiavi[0], &s).second) << "ID " << s.chiavi[0] << " dato due volte";
        }
    }
    const fb::ResultSet controlli = archivio.db().Seleziona(u"SELECT ID, COD_AZI FROM SCADENZE"_qs);
    // No count is taken beforehand: the table must be empty at the start for this to hold.
    ASSERT_EQ(controlli.ContaRighe(), kPostazioni * kSalvataggi);
    for (int i = 0; i < controlli.ContaRighe(); ++i) {
        const auto it = perId.find(controlli.valore(i, 0).toInt64());
        ASSERT_NE(it, perId.end()) << "controllo senza salvataggio: " << controlli.valore(i, 0).toInt64();
        // In this mode the workstation's number is stored as the company code.
        EXPECT_EQ(controlli.valore(i, 1).toInt64(), it->second->postazione);
    }
    const fb::ResultSet dettagli = archivio.db().Seleziona(u"SELECT ID, NOM_DIP FROM SCADENZE_DETT"_qs);
    ASSERT_EQ(dettagli.ContaRighe(), 2 * kPostazioni * kSalvataggi);
    for (int i = 0; i < dettagli.ContaRighe(); ++i) {
        // A detail carries the ID of its control record. If two saves mixed up their IDs, the name
        // on the detail would belong to another save than the one found here.
        const auto it = perId.find(dettagli.valore(i, 0).toInt64());
        ASSERT_NE(it, perId.end());
        EXPECT_EQ(dettagli.valore(i, 1).toString(), it->second->nome()) << "dettaglio sul controllo sbagliato";
    }
}

} // namespace
