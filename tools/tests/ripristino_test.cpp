/*
 * Tests the restore from the reading of backup names to the files put in place, mostly through its
 * window. The fixture keeps source files, archives and the destination root in separate temporary
 * folders, so whatever appears under the root came from a restore or was written there by the test
 * itself. A test packs an archive, chooses it in the window, calls Esegui and then compares the
 * recorded messages and the root's content. Refused archives must leave the root without any of
 * their files, and import mode adds checks on the open program, the version and an existing
 * database.
 */
#include "tools/f_gestione_ripristino.h"
#include "tools/ripristino.h"

#include "core/db/copiadatabase.h"
#include "core/files/archiviocartelle.h"
#include "core/files/archiviozip.h"
#include "core/files/bloccoprogramma.h"
#include "core/files/cartelle.h"
#include "core/files/segreti.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::tools;
using vorkan::test::InstallazioneDiProva;

namespace {

class Ripristino : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_cache = qgetenv("XDG_CACHE_HOME");
        // Redirected before the installation root is set, so that cached files land in a folder of
        // this test alone; TearDown puts the old value back.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_privata.path()));
        inst.ImpostaRoot(Root());
        QDir().mkpath(Root());
        InstallazioneDiProva::ScriviFile(m_sorgenti.filePath(u"giudizio.doc"_qs), "modello");
        m_database = m_sorgenti.filePath(u"SANITA.FDB"_qs);
        ASSERT_TRUE(QFile::copy(test::PercorsoArchivioModello(), m_database));
        // The copy inherits the model's permissions, and the password test has to write to this
        // file before packing it.
        QFile(m_database).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", m_cache); }

    // One level below the installation's temporary folder, so that an entry climbing out of the
    // root would still land inside the test's own folder, where it can be looked for.
    QString Root() const { return inst.Cartella() + u"root/"_qs; }
    // An archive in the backups folder with these entries.
    QString Archivio(const QString &nome, const QList<core::VoceArchivio> &voci)
    {
        // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns a QString.
        const QString archivio = m_backup.filePath(nome);
        EXPECT_TRUE(core::ScriviArchivio(archivio, voci));
        return archivio;
    }
    QString Backup(const QString &nome)
    {
        // Two entries, hence the "nr. 2 file" of the success messages.
        return Archivio(nome, {{m_database, u"database/SANITA.FDB"_qs},
                               {m_sorgenti.filePath(u"giudizio.doc"_qs), u"prototipi/giudizio.doc"_qs}});
    }

    QTemporaryDir m_privata;
    QTemporaryDir m_sorgenti;
    QTemporaryDir m_backup;
    QByteArray m_cache;
    InstallazioneDiProva inst;
    QString m_database;
    test::RegistratoreMessaggi messaggi;
};

TEST(NomiDeiBackup, LaDataELaPresenzaDiBackupPiuRecentiDelloStessoDatabase)
{
    QTemporaryDir cartella;
    // The set covers what the comparison must tell apart: another database, another extension, a
    // name without a date, and dates written with underscores. In
    // SANITA_PORTATILE_TO_FISSO_05_06_2024 the last eight characters are "_06_2024", which is no
    // ddmmyyyy date.
    for (const char16_t *nome : {u"SANITA_05062024.zip", u"SANITA_07062024.zip", u"ALTRO_09062024.zip",
                                 u"SANITA_PORTATILE_TO_FISSO_05_06_2024.zip", u"SANITA_senza_data.zip",
                                 u"COMPLETO_FISSO_TO_PORTATILE_05_06_2024.zip", u"SANITA_08062024.001"})
        InstallazioneDiProva::ScriviFile(cartella.filePath(QString::fromUtf16(nome)), "x");
    struct Caso {
        const char16_t *nome;
        bool piuRecenti;
    };
    // For SANITA_05062024.zip the backup of 7 June is later, so the answer is true. For
    // SANITA_07062024.zip the one of 8 June does not count, because its extension is .001, and
    // ALTRO_09062024.zip belongs to another database.
    for (const Caso &c : {Caso{u"SANITA_05062024.zip", true}, Caso{u"SANITA_07062024.zip", false},
                          Caso{u"ALTRO_09062024.zip", false}, Caso{u"SANITA_senza_data.zip", false},
                          Caso{u"COMPLETO_FISSO_TO_PORTATILE_05_06_2024.zip", false},
                          Caso{u"SANITA_PORTATILE_TO_FISSO_05_06_2024.zip", false}})
        EXPECT_EQ(EsistonoBackupPiuRecenti(cartella.filePath(QString::fromUtf16(c.nome))), c.piuRecenti)
            << QString::fromUtf16(c.nome).toStdString();
    EXPECT_EQ(DataDelBackup(u"SANITA_05062024"_qs), QDate(2024, 6, 5));
    // Eight digits are not enough: day 32 makes the date invalid, so none is returned.
    EXPECT_FALSE(DataDelBackup(u"SANITA_32062024"_qs));
    EXPECT_FALSE(DataDelBackup(u"SANITA_PORTATILE_TO_FISSO_05_06_2024"_qs));
    // With ".zip" in the name just that text is removed, so the part number stays in the base.
    // Without it, as in the next lines, ".002" becomes the extension and the base ends in the date
    // again.
    EXPECT_EQ(DividiNomeArchivio(u"/x/SANITA_05062024.zip.001"_qs).base, u"SANITA_05062024.001"_qs);
    EXPECT_EQ(DividiNomeArchivio(u"/x/SANITA_05062024.002"_qs).base, u"SANITA_05062024"_qs);
    EXPECT_EQ(DividiNomeArchivio(u"/x/SANITA_05062024.002"_qs).estensione, u".002"_qs);
}

TEST_F(Ripristino, UnBackupTornaNelleCartelleDellInstallazione)
{
    const QString archivio = Backup(u"SANITA_05062024.zip"_qs);
    // The same content two days later: its presence in the folder is what raises the question when
    // the older archive is chosen.
    Backup(u"SANITA_07062024.zip"_qs);
    TF_Gestione_Ripristino f;
    EXPECT_TRUE(f.windowTitle().startsWith(u"Ripristino Vorkan (Versione "_qs));
    EXPECT_EQ(f.MLE_Destinazione->text(), core::GetCartellaRoot());

    // A later backup beside it: No leaves the source as it was, Si takes it.
    messaggi.ImpostaRisposta(core::mbNo);
    f.ScegliSorgente(archivio);
    EXPECT_TRUE(f.MLE_NomeFile->text().isEmpty());
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(u"ATTENZIONE!!! Sono presenti file di backup più recenti."_qs));
    messaggi.ImpostaRisposta(core::mbSi);
    f.ScegliSorgente(archivio);
    EXPECT_EQ(f.MLE_NomeFile->text(), archivio);

    // Over an existing database in restore mode.
    InstallazioneDiProva::ScriviFile(Root() + u"database/SANITA.FDB"_qs, "vecchio");
    // Clears the two questions asked so far, so that the exact comparison after Esegui sees the
    // messages of the run alone.
    messaggi.Pulisci();
    ASSERT_TRUE(f.Esegui()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Ripristino terminato con SUCCESSO.\r\nRipristinati nr. 2 file."_qs});
    // The file in place held the text "vecchio", so passing validation proves it was replaced.
    // Import mode refuses in the same situation.
    EXPECT_TRUE(core::ValidaDatabaseLocale(Root() + u"database/SANITA.FDB"_qs));
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(Root() + u"prototipi/giudizio.doc"_qs), "modello");
    // Nothing is left aside.
    EXPECT_TRUE(QDir(Root()).entryList({u".ripristino-*"_qs}, QDir::Dirs | QDir::Hidden).isEmpty());
}

// The passwords of a backup are readable only with the key file of the installation that
// saved them: restored elsewhere, the settings to type again are named.
TEST_F(Ripristino, LePasswordSalvateConUnAltraChiaveSonoNominate)
{
    // The exact text, in order: one line for each setting, while the companies are counted
    // together in the last line.
    const QString avviso = u"ATTENZIONE!!! Le seguenti password del database ripristinato sono state salvate con la "
                           u"chiave di un'altra installazione e vanno inserite di nuovo:\r\n"
                           u"Portale - password\r\nPortale - password FTP\r\nPosta elettronica - password SMTP\r\n"
                           u"Posta elettronica - password IMAP\r\nPortale aziende - password di 2 aziende"_qs;
    // The key file must exist before CifraSegreto is called, since the lambda below dereferences
    // its result without a check.
    ASSERT_TRUE(core::CreaFileChiave());
    {
        core::Database db;
        core::fb::ParametriConnessione p;
        p.database = m_database;
        db.SetParametri(p);
        ASSERT_TRUE(db.Open());
        const auto cifrato = [](const char16_t *t) { return core::Valore(*core::CifraSegreto(QString::fromUtf16(t))); };
        db.Esegui(core::ComandoSql::ConParametri(u"UPDATE PERSONALIZZAZIONI SET POR_PSW = ?, POR_PFT = ?"_qs,
                                                 {cifrato(u"portale"), cifrato(u"ftp")}));
        // An UPDATE that matches no row succeeds silently; without this check the mail passwords
        // might never be stored and the test would fail later for an unclear reason.
        ASSERT_GT(db.Esegui(core::ComandoSql::ConParametri(u"UPDATE SETTING_EMAIL SET PASSWOR = ?, PASSWOR_IMAP = ?"_qs,
                                                           {cifrato(u"smtp"), cifrato(u"imap")}))
                      .righeModificate,
                  0);
        // Companies 21 and 22 get encrypted passwords and are the two in the expected warning; 23
        // and 24, added below, must not raise the count to four.
        for (int codice : {21, 22})
            db.Esegui(core::ComandoSql::ConParametri(
                u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE, POR_PSW) VALUES (?, ?, 'N', ?)"_qs,
                {core::Valore(codice), core::Valore(u"AZIENDA "_qs + QString::number(codice)), cifrato(u"azienda")}));
        // An empty password and one kept plain by an older version are readable anywhere.
        db.Esegui(
            core::ComandoSql(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE, POR_PSW) VALUES (23, 'C', 'N', '')"_qs));
        db.Esegui(core::ComandoSql(
            u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE, POR_PSW) VALUES (24, 'D', 'N', 'x')"_qs));
        // Closed before Backup packs the file, so that the archive holds a complete database and
        // not one still in use.
        db.Close();
    }
    const QString archivio = Backup(u"SANITA_05062024.zip"_qs);
    // The same archive is restored twice, first with the key that encrypted it and then with a new
    // one. The second round also overwrites the database left by the first.
    for (const bool altraChiave : {false, true}) {
        SCOPED_TRACE(altraChiave ? "altra chiave" : "stessa chiave");
        if (altraChiave) {
            // The old key is removed first, so that the file created next holds a different key
            // from the one the archive's passwords were encrypted with.
            ASSERT_TRUE(QFile::remove(core::GetPercorsoFileChiave()));
            ASSERT_TRUE(core::CreaFileChiave());
        }
        TF_Gestione_Ripristino f;
        f.ScegliSorgente(archivio);
        messaggi.Pulisci();
        ASSERT_TRUE(f.Esegui()) << messaggi.Testi().join(u'\n').toStdString();
        // The warning follows the success message and does not turn the restore into a failure:
        // Esegui returns true in both rounds.
        QStringList attesi{u"Ripristino terminato con SUCCESSO.\r\nRipristinati nr. 2 file."_qs};
        if (altraChiave)
            attesi << avviso;
        EXPECT_EQ(messaggi.Testi(), attesi);
    }
}

TEST_F(Ripristino, UnInsiemeDiPartiSiRipristina)
{
    const QString archivio = Backup(u"SANITA_05062024.zip"_qs);
    QStringList parti;
    // Parts of 204800 bytes. The check on at least two parts guards the test itself, as a single
    // part would not show that the set is joined.
    ASSERT_TRUE(core::DividiInParti(archivio, 200 * 1024, parti));
    ASSERT_GE(parti.size(), 2);
    TF_Gestione_Ripristino f;
    // Choosing the first part is enough; the restore finds the others beside it.
    f.ScegliSorgente(parti[0]);
    EXPECT_EQ(f.MLE_NomeFile->text(), parti[0]);
    ASSERT_TRUE(f.Esegui()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(core::ValidaDatabaseLocale(Root() + u"database/SANITA.FDB"_qs));
}

TEST_F(Ripristino, UnArchivioOstileONonValidoNonScriveNulla)
{
    const QString estraneo = m_sorgenti.filePath(u"x.txt"_qs);
    InstallazioneDiProva::ScriviFile(estraneo, "x");
    const QString rovinato = m_sorgenti.filePath(u"ROTTO.FDB"_qs);
    // 64 KiB of the same letter under a database name: the entry's path is admissible, so it is
    // the validation of the content that must stop it.
    InstallazioneDiProva::ScriviFile(rovinato, QByteArray(64 * 1024, 'z'));
    const QString nonZip = m_backup.filePath(u"finto_05062024.zip"_qs);
    InstallazioneDiProva::ScriviFile(nonZip, "PK non proprio");
    const QString ostile = m_backup.filePath(u"ostile_05062024.zip"_qs);
    // The entries are given as names and bytes in memory, which lets the archive carry a name with
    // "../". The admissible entry comes first, so a restore that wrote while reading would leave
    // prototipi behind.
    ASSERT_TRUE(core::ScriviVociZip(ostile, {{u"prototipi/a.doc"_qs, "a"}, {u"../../evil.xml"_qs, "evil"}}, false, 6,
                                    {}));
    struct Caso {
        QString archivio;
        QString messaggio;
    };
    // Three of the archives hold a good prototipi entry before the bad one, to show that one
    // refused entry stops the whole restore. For the broken database just the start of the message
    // is compared.
    const QList<Caso> casi{
        {ostile, u"Voce dell'archivio non ammessa: ../../evil.xml"_qs},
        {Archivio(u"altro_05062024.zip"_qs, {{estraneo, u"prototipi/x.txt"_qs}, {estraneo, u"bin/x.txt"_qs}}),
         u"Voce dell'archivio non ammessa: bin/x.txt"_qs},
        {nonZip, u"Il file finto_05062024.zip non è un archivio zip valido"_qs},
        {Archivio(u"rotto_05062024.zip"_qs, {{estraneo, u"prototipi/x.txt"_qs}, {rovinato, u"database/ROTTO.FDB"_qs}}),
         u"Il database "_qs},
    };
    for (const Caso &c : casi) {
        messaggi.Pulisci();
        TF_Gestione_Ripristino f;
        // The path is set directly and not through ScegliSorgente, so the single message expected
        // below can come only from Esegui.
        f.MLE_NomeFile->setText(c.archivio);
        EXPECT_FALSE(f.Esegui()) << c.archivio.toStdString();
        ASSERT_EQ(messaggi.Testi().size(), 1) << c.archivio.toStdString();
        EXPECT_TRUE(messaggi.Testi()[0].startsWith(c.messaggio)) << messaggi.Testi()[0].toStdString();
        // Hidden entries are included because the extraction folder's name starts with a dot and
        // would otherwise escape the check.
        const QStringList presenti = QDir(Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString &nome : {u"prototipi"_qs, u"database"_qs, u"bin"_qs, u"evil.xml"_qs})
            EXPECT_FALSE(presenti.contains(nome)) << nome.toStdString() << " " << c.archivio.toStdString();
        EXPECT_TRUE(presenti.filter(u".ripristino-"_qs).isEmpty());
        // From an extraction folder directly under the root, "../../evil.xml" leads to the parent
        // of the root, which is this folder.
        EXPECT_FALSE(QFile::exists(inst.Cartella() + u"evil.xml"_qs));
    }
}

TEST_F(Ripristino, InImportazioneControllaDatabaseVersioneEProgrammaAperto)
{
    const QString versione = m_sorgenti.filePath(u"versione.txt"_qs);
    // Same version and build as VersioneLocale below, but dated a day earlier: the difference in
    // the date alone must raise the warning.
    InstallazioneDiProva::ScriviFile(versione, "Versione 1.8.0 Build 212 del 05/06/2024\r\n");
    const QString archivio = Archivio(u"12_ACME_FISSO_TO_PORTATILE_05_06_2024.zip"_qs,
                                      {{m_database, u"database/12_ACME_05_06_2024.FDB"_qs}, {versione, u"temp/versione.txt"_qs}});
    TF_Gestione_Ripristino f;
    // Import mode is set before the source is chosen, and the same window is used for all three
    // runs.
    f.ImpostaImportazione(u"IMPORTA da PC FISSO a PORTATILE"_qs, u"Seleziona il file zip da importare"_qs);
    f.VersioneLocale = u"Versione 1.8.0 Build 212 del 06/06/2024"_qs;
    f.ScegliSorgente(archivio);
    EXPECT_TRUE(messaggi.Testi().isEmpty());

    {
        // While the main program holds its lock, nothing is done.
        core::BloccoProgramma blocco;
        // The lock lives as long as this block, so the run after it finds the program closed.
        ASSERT_TRUE(blocco.Prendi());
        EXPECT_FALSE(f.Esegui());
        EXPECT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE!!! Ripristino NON effettuato perchè Vorkan risulta ancora "
                                                u"aperto.\r\nChiudere Vorkan prima di riprovare di eseguire il ripristino."_qs});
        EXPECT_FALSE(QFile::exists(Root() + u"database/12_ACME_05_06_2024.FDB"_qs));
    }

    messaggi.Pulisci();
    ASSERT_TRUE(f.Esegui()) << messaggi.Testi().join(u'\n').toStdString();
    // A version mismatch warns but does not stop the import: the warning comes first, then the
    // success message. The line break at the end of the version file does not reach the details.
    ASSERT_EQ(messaggi.Testi().size(), 2);
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(u"ATTENZIONE!!! La versione presente sul portatile NON è la stessa"_qs));
    EXPECT_EQ(messaggi.Messaggi()[0].dettagli, u"Portatile : Versione 1.8.0 Build 212 del 06/06/2024\r\n"
                                               u"Server    : Versione 1.8.0 Build 212 del 05/06/2024"_qs);
    EXPECT_EQ(messaggi.Testi()[1], u"Importazione terminato con SUCCESSO.\r\nImportati nr. 2 file."_qs);

    // The database is there now: a second import is refused.
    messaggi.Pulisci();
    // The archive and the window are unchanged; what stops this run is the database put in place
    // by the previous one. Restore mode would have overwritten it.
    EXPECT_FALSE(f.Esegui());
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(u"ATTENZIONE!!! Ripristino NON effettuato perchè esiste già il database"_qs));
}

} // namespace

namespace {

TEST(TempoTrascorso, MinutiESecondiADueCifre)
{
    EXPECT_EQ(FormattaTempoTrascorso(3000), u"00:03"_qs);
    // 4503999 ms are 4503 whole seconds, that is 75 minutes and 3 seconds: minutes go past 59
    // without turning into hours, and the remaining 999 ms are dropped.
    EXPECT_EQ(FormattaTempoTrascorso(75 * 60000 + 3999), u"75:03"_qs);
    // Rounding would give 01:00; the fraction is cut, so 59999 ms stay at 59 seconds.
    EXPECT_EQ(FormattaTempoTrascorso(59999), u"00:59"_qs);
}

TEST_F(Ripristino, LaVarianteZipMasterRegistraLaCorsaESenzaImportazione)
{
    const QString archivio = Backup(u"SANITA_05062024.zip"_qs);
    TF_Gestione_Ripristino_ZipMaster f;
    EXPECT_TRUE(f.windowTitle().startsWith(u"Ripristino Vorkan - ZipMaster (Versione "_qs));
    EXPECT_FALSE(f.Importazione());
    f.ScegliSorgente(archivio);
    ASSERT_TRUE(f.Esegui()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Ripristino terminato con SUCCESSO.\r\nRipristinati nr. 2 file."_qs});
    const QStringList log = f.M_Log->toPlainText().split(u'\n');
    // Fatal, because log[0] is read next. That line is compared up to the minutes, as the seconds
    // change from run to run.
    ASSERT_EQ(log.size(), 3) << f.M_Log->toPlainText().toStdString();
    EXPECT_TRUE(log[0].startsWith(u"Tempo trascorso : 00:"_qs));
    EXPECT_TRUE(core::ValidaDatabaseLocale(Root() + u"database/SANITA.FDB"_qs));

    // A failed extraction is logged and told; nothing is written.
    messaggi.Pulisci();
    const QString nonZip = m_backup.filePath(u"finto_05062024.zip"_qs);
    InstallazioneDiProva::ScriviFile(nonZip, "PK non proprio");
    // The same window is used again after a successful run, and the failure must be told by one
    // message with the reason, without the success text.
    f.MLE_NomeFile->setText(nonZip);
    EXPECT_FALSE(f.Esegui());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Il file finto_05062024.zip non è un archivio zip valido"_qs});
}

} // namespace
