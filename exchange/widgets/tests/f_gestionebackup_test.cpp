/*
 * Drives the backup window against a temporary installation and checks what it leaves in the
 * archive, in the messages and in the journal table. The fixture sends the cache to one private
 * folder and the output to another, fixes the clock so that file names can be foretold, and opens
 * the copied database as the data module's. A test makes the window, calls ImpostaGestioneBackup
 * to fill its fields, changes fields where needed, and then calls Esegui; texts set before
 * ImpostaGestioneBackup would be replaced by the proposed ones.
 */
#include "exchange/widgets/f_gestionebackup.h"

#include "core/base/orologio.h"
#include "core/db/copiadatabase.h"
#include "core/files/archiviocartelle.h"
#include "core/files/archiviozip.h"
#include "core/files/cartelle.h"
#include "exchange/archiviobackup.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/controllolayout.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/vociarchivio.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QDirIterator>
#include <QProgressBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace vorkan;
using namespace vorkan::exchange;
using vorkan::test::InstallazioneDiProva;

namespace {

// An installation whose practice database SANITA.FDB, made from the template, is the data
// module's, with two companies and a template file.
class GestioneBackup : public ::testing::Test
{
protected:
    // The order matters: the cache path and the root are in place before a folder is asked for,
    // and the database file exists before the data module opens it.
    void SetUp() override
    {
        m_cache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_privata.path()));
        inst.ImpostaRoot(inst.Cartella());
        m_file = inst.Cartella() + u"database/SANITA.FDB"_qs;
        QDir().mkpath(inst.Cartella() + u"database"_qs);
        ASSERT_TRUE(QFile::copy(test::PercorsoArchivioModello(), m_file));
        // QFile::copy carries the permissions over too, so a read-only template would give a
        // database that cannot be written. The owner's rights are therefore set by hand.
        QFile(m_file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        modulo.emplace(m_file);
        // The dots in 'A.B. SNC' are there for the XML export, whose file name for this company is
        // expected to begin with "AB SNC_".
        for (const char16_t *sql : {u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (12, 'A.B. SNC', 'N')",
                                    u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (15, 'BETA', 'N')"})
            modulo->db().Esegui(core::ComandoSql(QString::fromUtf16(sql)));
        // Gives the document copy one file to find; it must turn up in the archive as
        // prototipi/giudizio.doc.
        InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + u"giudizio.doc"_qs, "modello");
        // The date goes into the proposed names: 5 June 2024 becomes 05062024 in a plain backup
        // and 05_06_2024 in a transfer.
        core::ImpostaOrologio(QDateTime(QDate(2024, 6, 5), QTime(10, 0)));
        pers.LETTERA_BACKUP = m_uscita.path() + u'/';
    }
    void TearDown() override
    {
        // The clock is shared by the whole program, so the fixed time is taken away here;
        // otherwise the next test would start on 5 June 2024.
        core::ImpostaOrologio({});
        test::SvuotaPersonalizzazioni();
        modulo.reset();
        qputenv("XDG_CACHE_HOME", m_cache);
    }

    static QStringList Voci(const QString &archivio) { return test::VociArchivio(archivio); }
    // Joins the texts of the journal rows of type 20 with a bar. Comparing the result with a
    // single sentence therefore also shows that exactly one such row was written; with no rows
    // LIST gives null, read here as an empty text.
    QString Giornale()
    {
        return modulo->db()
            .Seleziona(core::ComandoSql(u"SELECT LIST(DES_OPE, '|') FROM GIORNALE WHERE TIP_OPE = 20"_qs))
            .valore(0, 0)
            .toString();
    }

    QTemporaryDir m_privata;
    QTemporaryDir m_uscita;
    QByteArray m_cache;
    InstallazioneDiProva inst;
    QString m_file;
    // Optional because the file must be copied before it can be opened. It is declared after inst,
    // so it would be destroyed before the folder that holds its database even without the reset in
    // TearDown.
    std::optional<test::ModuloDatiDiTest> modulo;
    test::PersonalizzazioniDiProva pers;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(GestioneBackup, DestinazioneENomeProposti)
{
    // One row of the table: the backup setting and the mode going in, the folder and the file name
    // expected in the two fields.
    struct Caso {
        QString lettera;
        int modo;
        QString destinazione;
        QString nome;
    };
    const QString desktop = core::GetCartellaDesktop();
    // In mode 0 a path is proposed as it stands, less the blanks around it: "  /srv/backup  "
    // gives "/srv/backup", with no slash added. A drive letter or an empty setting falls back to
    // the desktop. Modes 1 and 2 propose the desktop even when the setting is a good path.
    const QList<Caso> casi{
        {u"/srv/backup/"_qs, 0, u"/srv/backup/"_qs, u"SANITA_05062024.zip"_qs},
        {u"  /srv/backup  "_qs, 0, u"/srv/backup"_qs, u"SANITA_05062024.zip"_qs},
        {u"E"_qs, 0, desktop, u"SANITA_05062024.zip"_qs},
        {u"E:\\"_qs, 0, desktop, u"SANITA_05062024.zip"_qs},
        {QString(), 0, desktop, u"SANITA_05062024.zip"_qs},
        {u"/srv/backup/"_qs, 1, desktop, u"SANITA_PORTATILE_TO_FISSO_05_06_2024.zip"_qs},
        {u"/srv/backup/"_qs, 2, desktop, u"SANITA_PORTATILE_TO_FISSO_XML_05_06_2024.zip"_qs},
    };
    for (const Caso &c : casi) {
        pers.LETTERA_BACKUP = c.lettera;
        // A new window for each row, made after the setting is changed, so that no text from the
        // row before can stay in the fields.
        TF_GestioneBackup f;
        f.ImpostaGestioneBackup(u"SANITA"_qs, m_file, u"ESPORTA da PORTATILE a PC FISSO"_qs, c.modo);
        EXPECT_EQ(f.MLE_Destinazione->text(), c.destinazione) << c.lettera.toStdString() << c.modo;
        EXPECT_EQ(f.MLE_NomeFile->text(), c.nome) << c.modo;
        EXPECT_EQ(f.windowTitle(), u"ESPORTA da PORTATILE a PC FISSO"_qs);
    }
}

TEST_F(GestioneBackup, OgniComandoMostraUnaVoltaLaSuaDidascalia)
{
    TF_GestioneBackup f;
    f.ImpostaGestioneBackup(u"SANITA"_qs, m_file, u"Backup"_qs, 0);
    EXPECT_EQ(test::DidascalieDoppie(&f), QStringList());
}

TEST_F(GestioneBackup, IlBackupHaUnaCopiaValidaDelDatabaseEIlSuoInsieme)
{
    TF_GestioneBackup f;
    f.ImpostaGestioneBackup(u"SANITA"_qs, m_file, {}, 0);
    ASSERT_TRUE(f.Esegui());
    const QString archivio = QDir(m_uscita.path()).filePath(u"SANITA_05062024.zip"_qs);
    EXPECT_EQ(f.FileScritti(), QStringList{archivio});
    const QStringList voci = Voci(archivio);
    // The database is expected as the first entry. value(0) gives an empty text when the archive
    // has no entries, so the check fails instead of reading out of range.
    EXPECT_EQ(voci.value(0), u"database/SANITA.FDB"_qs);
    EXPECT_TRUE(voci.contains(u"prototipi/giudizio.doc"_qs)) << voci.join(u' ').toStdString();
    // The missing folders are only warned about.
    ASSERT_EQ(messaggi.Testi().size(), 2) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(u"ATTENZIONE! Sono stati rilevati i seguenti avvertimenti:\r\n"_qs));
    // Each warning starts a line of its own, after the path of the one before.
    EXPECT_TRUE(messaggi.Testi()[0].contains(u"\r\nLa directory delle immagini non verrà copiata perchè non trovata."_qs))
        << messaggi.Testi()[0].toStdString();
    EXPECT_EQ(messaggi.Testi()[1], u"Backup terminato con SUCCESSO."_qs);
    EXPECT_EQ(Giornale(), u"Backup : eseguito correttamente"_qs);

    // The database inside is a restored copy, valid on its own.
    QTemporaryDir estratto;
    ASSERT_TRUE(core::EstraiZipSicuro(archivio, estratto.path(), {}, core::LimitiEstrazione{1000, qint64(1) << 30}));
    EXPECT_TRUE(core::ValidaDatabaseLocale(estratto.filePath(u"database/SANITA.FDB"_qs)));

    // Unticked, the database alone.
    messaggi.Pulisci();
    // The same window runs a second time onto the same file name. A list holding the database
    // alone shows that the first archive was replaced, not added to, and the missing folders bring
    // no warning when documents are not copied.
    f.MLChB_CopiaDocumenti->setChecked(false);
    ASSERT_TRUE(f.Esegui());
    EXPECT_EQ(Voci(archivio), QStringList{u"database/SANITA.FDB"_qs});
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Backup terminato con SUCCESSO."_qs});
}

TEST_F(GestioneBackup, ABlocchiScriveLePartiCheRiunisconoLArchivio)
{
    // The switch for blocks is set in the settings loaded from the database, not in pers, so they
    // must be loaded before it can be changed.
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(&modulo->db()));
    ASSERT_TRUE(records::PersonalizzazioniCaricate());
    test::Personalizzazioni()->SetBCK_BLOCKS(true);
    TF_GestioneBackup f;
    // 256 * 1024 is 262144 bytes, small enough for the zipped database to need at least two parts,
    // which the test counts on below.
    f.DimensioneBlocco = 256 * 1024;
    f.ImpostaGestioneBackup(u"SANITA"_qs, m_file, {}, 0);
    f.MLChB_CopiaDocumenti->setChecked(false);
    ASSERT_TRUE(f.Esegui());
    const QStringList parti = f.FileScritti();
    ASSERT_GE(parti.size(), 2);
    EXPECT_EQ(parti[0], QDir(m_uscita.path()).filePath(u"SANITA_05062024.001"_qs));
    EXPECT_EQ(parti[1], QDir(m_uscita.path()).filePath(u"SANITA_05062024.002"_qs));
    // The limit holds for the size on disk of all the parts, the last one included, which may be
    // shorter.
    for (const QString &p : parti)
        EXPECT_LE(QFileInfo(p).size(), 256 * 1024) << p.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(m_uscita.path()).filePath(u"SANITA_05062024.zip"_qs)));
    const QString riunito = QDir(m_privata.path()).filePath(u"riunito.zip"_qs);
    // The set is found again from its first part alone. The joined file goes into the private
    // folder, so the target keeps just what the backup wrote.
    ASSERT_TRUE(core::RiunisciParti(core::PartiDellInsieme(parti[0]), riunito));
    EXPECT_EQ(Voci(riunito), QStringList{u"database/SANITA.FDB"_qs});
}

TEST_F(GestioneBackup, IlTrasferimentoXmlHaUnFilePerAziendaESenzaDatabase)
{
    TF_GestioneBackup f;
    f.ImpostaGestioneBackup(u"SANITA"_qs, m_file, u"ESPORTA da PORTATILE a PC FISSO"_qs, 2);
    // Mode 2 proposes the desktop, so the target is written after ImpostaGestioneBackup; set
    // earlier, it would be lost and the export would land outside the temporary folders.
    f.MLE_Destinazione->setText(m_uscita.path());
    f.MLChB_CopiaDocumenti->setChecked(false);
    ASSERT_TRUE(f.Esegui()) << messaggi.Testi().join(u'\n').toStdString();
    const QStringList voci = Voci(QDir(m_uscita.path()).filePath(u"SANITA_PORTATILE_TO_FISSO_XML_05_06_2024.zip"_qs));
    // Two companies give two entries, which leaves no room for a database entry. The size is
    // asserted because the lines below read both.
    ASSERT_EQ(voci.size(), 2) << voci.join(u' ').toStdString();
    EXPECT_TRUE(voci[0].startsWith(u"esportazioni/AB SNC_"_qs)) << voci[0].toStdString();
    EXPECT_TRUE(voci[1].startsWith(u"esportazioni/BETA_"_qs)) << voci[1].toStdString();
    EXPECT_TRUE(voci[0].endsWith(u".xml"_qs));
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Esportazione terminata con SUCCESSO."_qs});
}

TEST_F(GestioneBackup, SenzaIlFileDelDatabaseNonFaNulla)
{
    TF_GestioneBackup f;
    // The folder exists but this file was never made, so the run must stop on the missing
    // database.
    f.ImpostaGestioneBackup(u"ALTRO"_qs, inst.Cartella() + u"database/ALTRO.FDB"_qs, {}, 0);
    EXPECT_FALSE(f.Esegui());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE! Il file di database non è reperibile per l'operazione di "
                                            u"Backup.\r\nBackup non effettuato."_qs});
    EXPECT_TRUE(f.FileScritti().isEmpty());
    EXPECT_TRUE(QDir(m_uscita.path()).isEmpty());
    // A failed run leaves its row in the journal as well, read through the data module's
    // connection to SANITA, which is still open.
    EXPECT_EQ(Giornale(), u"Backup : eseguito NON correttamente"_qs);
}

// The archive is written in the target under a dot name, never in the cache folder; only the
// database copy passes there.
TEST_F(GestioneBackup, LArchivioSiScriveSoloNellaDestinazione)
{
    TF_GestioneBackup f;
    f.ImpostaGestioneBackup(u"SANITA"_qs, m_file, {}, 0);
    QStringList nellaCache;
    QStringList nellaDestinazione;
    // The half-written archive can be seen only while Esegui is at work, so both folders are
    // sampled whenever the gauge moves. The slot has no receiver object and runs directly, inside
    // the step that changed the value.
    QObject::connect(f.Gauge1, &QProgressBar::valueChanged, [&] {
        for (QDirIterator it(m_privata.path(), {u"*.zip"_qs}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            nellaCache << it.next();
        nellaDestinazione += QDir(m_uscita.path()).entryList(QDir::Files | QDir::Hidden);
    });
    ASSERT_TRUE(f.Esegui()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(nellaCache, QStringList());
    // Without a sample taken the empty cache list above would prove nothing, so the test stops
    // here if the gauge never moved or the target was always empty.
    ASSERT_FALSE(nellaDestinazione.isEmpty());
    EXPECT_TRUE(nellaDestinazione.contains(u".SANITA_05062024.zip"_qs)) << nellaDestinazione.join(u' ').toStdString();
    // At the end the dot name must be gone: hidden files are listed too, and only the final name
    // may remain.
    EXPECT_EQ(QDir(m_uscita.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"SANITA_05062024.zip"_qs});
}

// A target with too little room stops the backup before anything is written, naming its disk.
TEST_F(GestioneBackup, SenzaSpazioSullaDestinazioneNonScriveNulla)
{
    const QString uscita = m_uscita.path();
    // Replaces the reading of free space: 3 << 20 bytes, that is 3 MB, for the target and 1 << 40,
    // a terabyte, for the other folders. The lambda holds uscita by reference, so it must not
    // outlive this test.
    ImpostaLetturaSpazioLibero([&](const QString &cartella) -> qint64 {
        return cartella == uscita ? qint64(3) << 20 : qint64(1) << 40;
    });
    TF_GestioneBackup f;
    f.ImpostaGestioneBackup(u"SANITA"_qs, m_file, {}, 0);
    // The result is kept and the reading put back before the checks, since a failed ASSERT leaves
    // the function at once.
    const bool fatto = f.Esegui();
    ImpostaLetturaSpazioLibero({});
    EXPECT_FALSE(fatto);
    // After the warnings on the missing folders, the stop.
    ASSERT_FALSE(messaggi.Testi().isEmpty());
    const QString fermo = messaggi.Testi().last();
    EXPECT_TRUE(fermo.startsWith(u"Spazio insufficiente sul disco di "_qs + uscita + u": servono circa "_qs))
        << fermo.toStdString();
    // Only the free amount is fixed by the test; the amount needed depends on the size of the
    // database and is left out of the comparison.
    EXPECT_TRUE(fermo.endsWith(u" MB, liberi 3 MB."_qs)) << fermo.toStdString();
    // The hidden filter matters here, because an archive left half-written would carry a dot name
    // and go unnoticed without it.
    EXPECT_TRUE(QDir(uscita).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_TRUE(f.FileScritti().isEmpty());
}

TEST_F(GestioneBackup, UnArchivioCheNonSiPuoScrivereNonEFatto)
{
    TF_GestioneBackup f;
    f.ImpostaGestioneBackup(u"SANITA"_qs, m_file, {}, 0);
    // Neither folder of this path exists, so the archive cannot be created there. The check on the
    // empty target below also shows that the window did not make them.
    f.MLE_Destinazione->setText(m_uscita.filePath(u"manca/cartella"_qs));
    f.MLChB_CopiaDocumenti->setChecked(false);
    EXPECT_FALSE(f.Esegui());
    EXPECT_EQ(messaggi.Testi(), QStringList{core::MessaggioArchivioIncompleto()});
    EXPECT_TRUE(f.FileScritti().isEmpty());
    EXPECT_TRUE(QDir(m_uscita.path()).isEmpty());
    EXPECT_EQ(Giornale(), u"Backup : eseguito NON correttamente"_qs);
}

TEST_F(GestioneBackup, LeCartelleDelleAziendeSeguonoLePersonalizzazioniDelDatabase)
{
    // A multi-company installation: the documents of this database lie under STUDIO/, as its
    // settings row says, while the settings in memory name another practice's folder.
    inst.ImpostaRoot(inst.Cartella(), {},
                     u"<Opzioni><InstallazioneMultiAzienda>true</InstallazioneMultiAzienda></Opzioni>"_qs);
    modulo->db().Esegui(core::ComandoSql(u"UPDATE PERSONALIZZAZIONI SET CAR_MUL_AZI = 'STUDIO'"_qs));
    records::PersonalizzazioniCorrentiStudio studio;
    core::PersonalizzazioniStudio *prima = core::GetPersonalizzazioniStudio();
    // studio is a local object registered for the whole program; the one it replaces is kept in
    // prima to be put back.
    core::RegistraPersonalizzazioniStudio(&studio);
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(&modulo->db()));
    ASSERT_TRUE(records::PersonalizzazioniCaricate());
    // Changed after the load, so that memory says ALTRO while the row says STUDIO. The backup must
    // follow the row, and afterwards memory is expected to say STUDIO too.
    test::Personalizzazioni()->SetCAR_MUL_AZI(u"ALTRO"_qs);
    test::Personalizzazioni()->SetBACK_SOLO_DOC_AZI(true);
    test::Personalizzazioni()->SetLETTERA_BACKUP(m_uscita.path() + u'/');
    InstallazioneDiProva::ScriviFile(inst.Cartella() + u"STUDIO/documenti/aziende/BETA/relazione.doc"_qs, "beta");

    TF_GestioneBackup f;
    f.ImpostaGestioneBackup(u"SANITA"_qs, m_file, {}, 0);
    const bool fatto = f.Esegui();
    // Put back before the assertion: a failure there returns at once, and studio would be
    // destroyed while still registered.
    core::RegistraPersonalizzazioniStudio(prima);
    ASSERT_TRUE(fatto) << messaggi.Testi().join(u'\n').toStdString();
    const QStringList voci = Voci(QDir(m_uscita.path()).filePath(u"SANITA_05062024.zip"_qs));
    EXPECT_TRUE(voci.contains(u"STUDIO/documenti/aziende/BETA/relazione.doc"_qs)) << voci.join(u' ').toStdString();
    EXPECT_EQ(test::Personalizzazioni()->GetCAR_MUL_AZI(), u"STUDIO"_qs);
    // The office connection is open again after the backup.
    EXPECT_TRUE(modulo->db().IsOpen());
    EXPECT_EQ(Giornale(), u"Backup : eseguito correttamente"_qs);
}

} // namespace
