// Backup, restore and validation through the service manager, embedded and on the test server.

#include "core/db/copiadatabase.h"
#include "core/db/servizi.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/serverditest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

constexpr auto kSchema = u"CREATE TABLE PROVA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40));\n"
                         "INSERT INTO PROVA VALUES (1, 'uno');\n"
                         "INSERT INTO PROVA VALUES (2, 'due');\n";

qint64 ContaRighe(const QString &file)
{
    Database db;
    fb::ParametriConnessione p;
    p.database = file;
    db.SetParametri(p);
    EXPECT_TRUE(db.Open());
    return db.Seleziona(ComandoSql(u"SELECT COUNT(*) FROM PROVA"_qs)).valore(0, 0).toInt64();
}

void Esegui(const QString &file, const QString &sql)
{
    Database db;
    fb::ParametriConnessione p;
    p.database = file;
    db.SetParametri(p);
    ASSERT_TRUE(db.Open());
    db.Esegui(ComandoSql(sql));
}

TEST(Servizi, ConnessioneDistingueServerEFileLocale)
{
    struct Caso {
        QString database, host, percorso;
    } casi[] = {
        {u"/dati/SANITA.FDB"_qs, {}, u"/dati/SANITA.FDB"_qs},
        {u"127.0.0.1/3051:/srv/SANITA.FDB"_qs, u"127.0.0.1/3051"_qs, u"/srv/SANITA.FDB"_qs},
        {u"server:/srv/SANITA.FDB"_qs, u"server"_qs, u"/srv/SANITA.FDB"_qs},
        {u"C:\\Ostrel\\database\\SANITA.FDB"_qs, {}, u"C:\\Ostrel\\database\\SANITA.FDB"_qs},
        {u"localhost:C:\\Ostrel\\SANITA.FDB"_qs, u"localhost"_qs, u"C:\\Ostrel\\SANITA.FDB"_qs},
    };
    for (const Caso &c : casi) {
        fb::ParametriConnessione p;
        p.database = c.database;
        p.password = u"segreta"_qs;
        QString percorso;
        const fb::ParametriServizio s = fb::ServizioDellaConnessione(p, &percorso);
        EXPECT_EQ(s.host, c.host) << c.database.toStdString();
        EXPECT_EQ(percorso, c.percorso) << c.database.toStdString();
        EXPECT_EQ(s.password, u"segreta"_qs);
    }
}

TEST(Servizi, BackupERestoreEmbeddedDannoUnaCopiaValida)
{
    test::DatabaseTemporaneo origine(QString::fromUtf16(kSchema));
    QTemporaryDir privata;
    const QString fbk = privata.filePath(u"PROVA.FBK"_qs);
    const QString copia = privata.filePath(u"COPIA.FDB"_qs);
    QStringList righe;
    const auto raccogli = [&](const QString &r) { righe << r; };

    fb::BackupConServizio({}, origine.Percorso(), fbk, raccogli);
    ASSERT_TRUE(QFile::exists(fbk));
    EXPECT_TRUE(righe.join(u'\n').contains(u"PROVA"_qs)) << righe.join(u'\n').toStdString();
    righe.clear();
    fb::RestoreConServizio({}, fbk, copia, false, raccogli);
    EXPECT_FALSE(righe.isEmpty());
    EXPECT_EQ(ContaRighe(copia), 2);
    EXPECT_TRUE(fb::ValidaConServizio({}, copia).isEmpty());

    // Without replacing, an existing file is refused; with it, it is overwritten.
    EXPECT_THROW(fb::RestoreConServizio({}, fbk, copia, false), fb::Error);
    EXPECT_NO_THROW(fb::RestoreConServizio({}, fbk, copia, true));
    EXPECT_EQ(ContaRighe(copia), 2);

    // The backup streamed straight into the restore: the same copy, and the same refusal,
    // the backup stopped with it.
    const QString inFlusso = privata.filePath(u"FLUSSO.FDB"_qs);
    ASSERT_NO_THROW(fb::BackupERestoreInFlusso({}, origine.Percorso(), inFlusso, false));
    EXPECT_EQ(ContaRighe(inFlusso), 2);
    EXPECT_TRUE(fb::ValidaConServizio({}, inFlusso).isEmpty());
    EXPECT_THROW(fb::BackupERestoreInFlusso({}, origine.Percorso(), inFlusso, false), fb::Error);
    EXPECT_EQ(ContaRighe(inFlusso), 2);
}

TEST(Servizi, GliErroriDelServizioRisalgonoConIlSuoTesto)
{
    QTemporaryDir privata;
    const QString mancante = privata.filePath(u"MANCANTE.FDB"_qs);
    try {
        fb::BackupConServizio({}, mancante, privata.filePath(u"X.FBK"_qs));
        FAIL() << "backup di un file mancante riuscito";
    } catch (const fb::Error &e) {
        EXPECT_FALSE(e.messaggio().isEmpty());
    }
    // A file that is no database cannot be validated.
    const QString falso = privata.filePath(u"FALSO.FDB"_qs);
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(16384, 'x'));
    f.close();
    EXPECT_THROW(fb::ValidaConServizio({}, falso), fb::Error);
    EXPECT_THROW(fb::RestoreConServizio({}, falso, privata.filePath(u"Y.FDB"_qs), false), fb::Error);
    EXPECT_FALSE(QFile::exists(privata.filePath(u"Y.FDB"_qs)));
    const Esito esito = ValidaDatabaseLocale(falso);
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.messaggio.startsWith(u"Il database FALSO.FDB non è valido: "_qs)) << esito.messaggio.toStdString();
    EXPECT_GT(esito.messaggio.size(), QStringLiteral("Il database FALSO.FDB non è valido: ").size());

    // A file of Firebird 2 (on-disk structure 11 in its header page) is refused by the engine.
    test::DatabaseTemporaneo attuale(QString::fromUtf16(kSchema));
    const QString vecchio = privata.filePath(u"VECCHIO.FDB"_qs);
    ASSERT_TRUE(QFile::copy(attuale.Percorso(), vecchio));
    QFile v(vecchio);
    ASSERT_TRUE(v.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(v.open(QIODevice::ReadWrite));
    ASSERT_TRUE(v.seek(18));
    ASSERT_EQ(v.write("\x0b\x80", 2), 2);
    v.close();
    const Esito ods = ValidaDatabaseLocale(vecchio);
    EXPECT_FALSE(ods);
    EXPECT_TRUE(ods.messaggio.startsWith(u"Il database VECCHIO.FDB non è valido: "_qs)) << ods.messaggio.toStdString();
    EXPECT_TRUE(ods.messaggio.contains(u"on-disk structure"_qs)) << ods.messaggio.toStdString();
}

TEST(Servizi, LaCopiaEIlCompattamentoPassanoPerBackupERestore)
{
    test::DatabaseTemporaneo origine(QString::fromUtf16(kSchema));
    QTemporaryDir privata;
    QTemporaryDir destinazione;
    const QString copia = destinazione.filePath(u"COPIA.FDB"_qs);
    QStringList righe;
    const Esito esito = CopiaDatabaseConServizi(origine.db().Parametri(), copia, privata.path(),
                                                [&](const QString &r) { righe << r; });
    ASSERT_TRUE(esito) << esito.messaggio.toStdString() << esito.dettagli.toStdString();
    EXPECT_FALSE(righe.isEmpty());
    EXPECT_EQ(ContaRighe(copia), 2);
    // The backup file stays nowhere.
    EXPECT_TRUE(QDir(privata.path()).entryList(QDir::Files).isEmpty());

    // Deleted rows leave the file with the compaction.
    Esegui(copia, u"DELETE FROM PROVA WHERE ID = 2"_qs);
    ASSERT_TRUE(CompattaDatabaseLocale(copia, privata.path()));
    EXPECT_EQ(ContaRighe(copia), 1);
    EXPECT_TRUE(QDir(privata.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(copia + u".nuovo"_qs));

    // A file the backup refuses stays as it was, with the backup's error and nothing beside it.
    const QString falso = destinazione.filePath(u"FALSO.FDB"_qs);
    const QByteArray contenuto(16384, 'x');
    {
        QFile f(falso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    const Esito rifiutato = CompattaDatabaseLocale(falso, privata.path());
    EXPECT_FALSE(rifiutato);
    EXPECT_FALSE(rifiutato.dettagli.isEmpty());
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), contenuto);
    EXPECT_TRUE(QDir(privata.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(QDir(destinazione.path()).entryList(QDir::Files), (QStringList{u"COPIA.FDB"_qs, u"FALSO.FDB"_qs}));

    // A source that is not there: nothing is written at the destination.
    fb::ParametriConnessione mancante;
    mancante.database = privata.filePath(u"MANCANTE.FDB"_qs);
    const QString altra = destinazione.filePath(u"ALTRA.FDB"_qs);
    EXPECT_FALSE(CopiaDatabaseConServizi(mancante, altra, privata.path()));
    EXPECT_FALSE(QFile::exists(altra));
}

TEST(Servizi, LaCopiaFisicaDiUnDatabaseInUsoEUnDatabaseValidoASe)
{
    test::DatabaseTemporaneo origine(QString::fromUtf16(kSchema));
    QTemporaryDir privata;
    QTemporaryDir destinazione;
    const QString copia = destinazione.filePath(u"COPIA.FDB"_qs);
    // The source stays attached throughout, as the office database does.
    ASSERT_TRUE(origine.db().IsOpen());
    const Esito esito = CopiaDatabaseFisica(origine.db().Parametri(), copia, privata.path());
    ASSERT_TRUE(esito) << esito.messaggio.toStdString() << esito.dettagli.toStdString();
    EXPECT_EQ(ContaRighe(copia), 2);
    EXPECT_TRUE(QDir(privata.path()).entryList(QDir::Files).isEmpty());
    // Two files of their own: a change to the copy leaves the source as it was, and the
    // source goes on working after the copy.
    Esegui(copia, u"DELETE FROM PROVA"_qs);
    EXPECT_EQ(ContaRighe(copia), 0);
    origine.Esegui(u"INSERT INTO PROVA VALUES (3, 'tre');"_qs);
    EXPECT_EQ(origine.Conta(u"PROVA"_qs), 3);

    // The forced writes of the copy, switched for good either way.
    for (const bool forzate : {true, false}) {
        ASSERT_TRUE(ScrittureForzateLocali(copia, forzate));
        Database db;
        fb::ParametriConnessione p;
        p.database = copia;
        db.SetParametri(p);
        ASSERT_TRUE(db.Open());
        EXPECT_EQ(db.Seleziona(u"SELECT MON$FORCED_WRITES FROM MON$DATABASE"_qs).valore(0, 0).toInt64(), forzate ? 1 : 0);
    }

    // A database the engine cannot put in its backup mode (here: already in it) is copied by
    // the backup and restore, the refusal among the lines.
    origine.Esegui(u"ALTER DATABASE BEGIN BACKUP;"_qs);
    QStringList righe;
    const QString bloccata = destinazione.filePath(u"BLOCCATA.FDB"_qs);
    const Esito copiata = CopiaDatabaseFisica(origine.db().Parametri(), bloccata, privata.path(),
                                              [&](const QString &r) { righe << r; });
    ASSERT_TRUE(copiata) << copiata.messaggio.toStdString() << ' ' << copiata.dettagli.toStdString() << ' '
                         << righe.join(u'\n').toStdString();
    EXPECT_EQ(ContaRighe(bloccata), 3);
    EXPECT_TRUE(righe.join(u'\n').contains(u"backup mode"_qs)) << righe.join(u'\n').toStdString();
    EXPECT_TRUE(QDir(privata.path()).entryList(QDir::Files).isEmpty());
    origine.Esegui(u"ALTER DATABASE END BACKUP;"_qs);

    // A source that is not there: nothing at the destination nor in the private folder.
    fb::ParametriConnessione mancante;
    mancante.database = privata.filePath(u"MANCANTE.FDB"_qs);
    const QString altra = destinazione.filePath(u"ALTRA.FDB"_qs);
    const Esito fallito = CopiaDatabaseFisica(mancante, altra, privata.path());
    EXPECT_FALSE(fallito);
    EXPECT_EQ(fallito.messaggio, u"Backup del database non riuscito"_qs);
    EXPECT_FALSE(QFile::exists(altra));
    EXPECT_TRUE(QDir(privata.path()).entryList(QDir::Files).isEmpty());
}

TEST(Servizi, LaCopiaFisicaDiUnDatabaseInBackupModeLasciaIFileDelProgramma)
{
    // The engine's refusal of a page copy of a database already in backup mode closes
    // descriptor 0 of the process, twice: a file opened since took that number (the engine's
    // message file, a database) and was closed under its owner. Such a copy never asks it.
    test::DatabaseTemporaneo origine(QString::fromUtf16(kSchema));
    origine.Esegui(u"ALTER DATABASE BEGIN BACKUP;"_qs);
    QTemporaryDir privata;
    for (int volta = 0; volta < 3; ++volta) {
        const QString copia = privata.filePath(u"COPIA%1.FDB"_qs.arg(volta));
        const Esito esito = CopiaDatabaseFisica(origine.db().Parametri(), copia, privata.filePath(u"lavoro"_qs));
        ASSERT_TRUE(esito) << esito.messaggio.toStdString() << ' ' << esito.dettagli.toStdString();
        EXPECT_EQ(ContaRighe(copia), 2);
    }
    origine.Esegui(u"ALTER DATABASE END BACKUP;"_qs);
    EXPECT_EQ(origine.Conta(u"PROVA"_qs), 2);
    // The engine's messages are still read from its message file.
    const Esito mancante = ValidaDatabaseLocale(privata.filePath(u"MANCANTE.FDB"_qs));
    EXPECT_FALSE(mancante);
    EXPECT_FALSE(mancante.messaggio.contains(u"unknown ISC error"_qs)) << mancante.messaggio.toStdString();
}

TEST(Servizi, IlBackupDiUnDatabaseDelServerArrivaInFlussoERipristinaInLocale)
{
    VORKAN_RICHIEDI_SERVER(server);
    const fb::ParametriConnessione p = server.Parametri(QUuid::createUuid().toString(QUuid::WithoutBraces) + u".fdb"_qs);
    {
        Database db;
        db.SetParametri(p);
        ASSERT_TRUE(db.Create());
        for (const QString &istruzione : test::DividiScript(QString::fromUtf16(kSchema)))
            db.Esegui(ComandoSql(istruzione));
    }
    QString percorso;
    const fb::ParametriServizio servizio = fb::ServizioDellaConnessione(p, &percorso);
    QTemporaryDir privata;
    const QString fbk = privata.filePath(u"SERVER.FBK"_qs);
    fb::BackupInFlusso(servizio, percorso, fbk);
    const QString copia = privata.filePath(u"SERVER.FDB"_qs);
    fb::RestoreConServizio({}, fbk, copia, false);
    EXPECT_EQ(ContaRighe(copia), 2);
    // The same through the copy, which the user's private folder receives.
    QTemporaryDir altra;
    const QString seconda = altra.filePath(u"SECONDA.FDB"_qs);
    ASSERT_TRUE(CopiaDatabaseConServizi(p, seconda, privata.path()));
    EXPECT_EQ(ContaRighe(seconda), 2);
    // The page copy is the server's to write: a server's database comes by the stream.
    const QString terza = altra.filePath(u"TERZA.FDB"_qs);
    ASSERT_TRUE(CopiaDatabaseFisica(p, terza, privata.path()));
    EXPECT_EQ(ContaRighe(terza), 2);
    QFile::remove(percorso);

    // A refused password is the server's error, and nothing is written.
    fb::ParametriServizio errato = servizio;
    errato.password = u"sbagliata"_qs;
    EXPECT_THROW(fb::BackupInFlusso(errato, percorso, privata.filePath(u"NO.FBK"_qs)), fb::Error);
}

} // namespace
