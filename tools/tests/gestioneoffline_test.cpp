/*
 * Drives the laptop's export and import windows against a real database file in a temporary
 * installation. SetUp copies the model database, adds a company with one document, points the
 * cache and data folders at temporary ones and fixes the clock, so archive names are known in
 * advance. The modal windows are answered by the fixture's Esporta helper, while the message
 * recorder keeps what the user would have been told. The tests then look at the archive, the
 * database file, temp/old, the documents and the trash.
 */
#include "tools/f_gestione_offline.h"
#include "tools/f_gestione_ripristino.h"

#include "core/base/orologio.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/archiviozip.h"
#include "core/files/cartelle.h"
#include "exchange/componenti.h"
#include "exchange/widgets/f_gestionebackup.h"
#include "tests/support/controllolayout.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/vociarchivio.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

using namespace vorkan;
using namespace vorkan::tools;
using vorkan::test::InstallazioneDiProva;

namespace {

// A laptop installation with SANITA.FDB as the data module's database, one company and its
// documents; the trash on the test's own file system.
class GestioneOffline : public ::testing::Test
{
protected:
    // The order matters: the folders and the database file must exist before the data module opens
    // it, and company 12 must be in the table before its documents path is generated from the code
    // and the database.
    void SetUp() override
    {
        m_cache = qgetenv("XDG_CACHE_HOME");
        m_dati = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_privata.path()));
        // The freedesktop trash keeps removed files in Trash/files under XDG_DATA_HOME, so
        // documents thrown away by an export turn up in dati/Trash/files inside the test
        // installation, not in the user's own trash.
        qputenv("XDG_DATA_HOME", QFile::encodeName(inst.Cartella() + u"dati"_qs));
        QDir().mkpath(inst.Cartella() + u"dati"_qs);
        inst.ImpostaRoot(inst.Cartella());
        m_file = inst.Cartella() + u"database/SANITA.FDB"_qs;
        QDir().mkpath(inst.Cartella() + u"database"_qs);
        QDir().mkpath(inst.Cartella() + u"documenti"_qs);
        ASSERT_TRUE(QFile::copy(test::PercorsoArchivioModello(), m_file));
        // QFile::copy carries over the model's permissions, so the owner's write access is set
        // explicitly before the inserts need it.
        QFile(m_file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        modulo.emplace(m_file);
        modulo->db().Esegui(core::ComandoSql(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (12, 'ACME', 'N')"_qs));
        const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(true, false, 12, 0, &modulo->db());
        ASSERT_TRUE(p.ok) << p.errore.toStdString();
        m_documenti = p.percorso;
        InstallazioneDiProva::ScriviFile(m_documenti + u"verbale.pdf"_qs, "verbale");
        // With the clock fixed at 5 June 2024, archive names end in 05_06_2024 whatever day the
        // tests run.
        core::ImpostaOrologio(QDateTime(QDate(2024, 6, 5), QTime(10, 0)));
    }
    void TearDown() override
    {
        core::ImpostaOrologio({});
        // The module goes while the test's folders are still in force. Variables that were not set
        // at the start come back as empty strings, which the XDG rules treat like unset ones.
        modulo.reset();
        qputenv("XDG_CACHE_HOME", m_cache);
        qputenv("XDG_DATA_HOME", m_dati);
    }

    // ESPORTA with SANITA picked and the backup window run into the output folder (or closed).
    bool Esporta(TF_Gestione_Offline &f, bool esegui)
    {
        // Raised before Esegui, so that if the callback comes round again for the same window
        // while the backup is running, it does not start a second one.
        bool eseguito = false;
        // The handler must be in place before f.Esporta() blocks in its windows, and the local
        // keeps it alive until that call returns.
        const auto timer = test::QuandoModale([&](QWidget *w) {
            if (auto *scelta = qobject_cast<TF_SelezionaDatabaseDaEsportare *>(w)) {
                scelta->MLCB_DB->setCurrentText(u"SANITA"_qs);
                scelta->I_Conferma->click();
            } else if (auto *backup = qobject_cast<exchange::TF_GestioneBackup *>(w); backup && !eseguito) {
                eseguito = true;
                backup->MLE_Destinazione->setText(m_uscita.path());
                if (esegui)
                    (void)backup->Esegui();
                // The window is closed whether or not the backup ran, otherwise f.Esporta() would
                // stay blocked. The helper's result is that of the whole export, not of Esegui,
                // which is discarded.
                backup->reject();
            }
        });
        return f.Esporta();
    }

    QTemporaryDir m_privata;
    QTemporaryDir m_uscita;
    QByteArray m_cache;
    QByteArray m_dati;
    InstallazioneDiProva inst;
    QString m_file;
    QString m_documenti;
    // Optional because the database can be opened only after SetUp has copied it, and must be
    // released in TearDown.
    std::optional<test::ModuloDatiDiTest> modulo;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(GestioneOffline, IlSelettoreOffreOgniFileDellaCartellaDatabaseSenzaFdb)
{
    // Thumbs.db, the "~$" lock file and LEGGIMI, which has no extension, must be left out of the
    // list; the other two join SANITA.FDB from SetUp.
    for (const char *nome : {"note.txt", "Studio.fdb", "Thumbs.db", "~$SANITA.FDB", "LEGGIMI"})
        InstallazioneDiProva::ScriviFile(inst.Cartella() + u"database/"_qs + QString::fromUtf8(nome), "x");
    TF_SelezionaDatabaseDaEsportare scelta;
    QStringList voci;
    for (int i = 0; i < scelta.MLCB_DB->count(); ++i)
        voci << scelta.MLCB_DB->itemText(i) + u" = "_qs + scelta.MLCB_DB->itemData(i).toString();
    // The text drops .fdb in either case but keeps .txt, and the item data holds the full file
    // name. The order ignores case: a plain character comparison would put note.txt last.
    EXPECT_EQ(voci, (QStringList{u"note.txt = note.txt"_qs, u"SANITA = SANITA.FDB"_qs, u"Studio = Studio.fdb"_qs}));
    EXPECT_EQ(scelta.MLCB_DB->currentIndex(), 0);
}

TEST_F(GestioneOffline, OgniComandoMostraUnaVoltaLaSuaDidascalia)
{
    TF_Gestione_Offline f(1, u"Gestione Vorkan PORTATILE"_qs);
    EXPECT_EQ(test::DidascalieDoppie(&f), QStringList());
}

TEST_F(GestioneOffline, EsportaScriveLArchivioPoiTogliePortatileEDocumenti)
{
    TF_Gestione_Offline f(2, u"Travesto XML"_qs);
    ASSERT_TRUE(Esporta(f, true)) << messaggi.Testi().join(u'\n').toStdString();
    const QStringList voci =
        test::VociArchivio(QDir(m_uscita.path()).filePath(u"SANITA_PORTATILE_TO_FISSO_XML_05_06_2024.zip"_qs));
    EXPECT_FALSE(voci.filter(u"esportazioni/ACME_"_qs).isEmpty()) << voci.join(u' ').toStdString();
    EXPECT_FALSE(voci.filter(u"verbale.pdf"_qs).isEmpty()) << voci.join(u' ').toStdString();
    // The database is moved to temp/old, not deleted, and the documents go to the trash, so both
    // can still be recovered after the export.
    EXPECT_FALSE(QFile::exists(m_file));
    EXPECT_TRUE(QFile::exists(core::GetCartellaTempRoot() + u"old/SANITA.FDB"_qs));
    EXPECT_FALSE(QFileInfo::exists(m_documenti));
    EXPECT_FALSE(QDir(inst.Cartella() + u"dati/Trash/files"_qs).isEmpty());
}

// Travesto's own start installs the exchange's parts: a company with a department writes its
// employee and the visit's audiometry into the document.
TEST_F(GestioneOffline, EsportaXmlScriveRepartoDipendentiEModuliEsame)
{
    // The rows hang on one another: plant 1201 belongs to company 12, department 120 to that
    // plant, employee 1301 to the department, and visit 1401 uses exam 2, the audiometry, with its
    // values in VIS_AUDIO.
    for (const QString &sql : test::DividiScript(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (9021, 'ESAMI', 2, 'AUDIOMETRIA', 'S', 'S');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (1201, 'Sede', 'RIMINI', 'RN', 12);
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (120, 12, 'Officina', 1201);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (1301, 12, 120, 'ROSSI MARIO');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (1401, 12, 1301, 2, '2024-05-02');
INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DD1) VALUES (1401, 12, '20');
)SQL"_qs))
        modulo->db().Esegui(core::ComandoSql(sql));
    exchange::InstallaComponentiScambio();
    TF_Gestione_Offline f(2, u"Travesto XML"_qs);
    ASSERT_TRUE(Esporta(f, true)) << messaggi.Testi().join(u'\n').toStdString();
    QList<core::VoceZip> voci;
    ASSERT_TRUE(core::LeggiVociZip(QDir(m_uscita.path()).filePath(u"SANITA_PORTATILE_TO_FISSO_XML_05_06_2024.zip"_qs), voci));
    // Stays empty when no entry matches, so the content checks below fail also when the document
    // is missing.
    QString documento;
    for (const core::VoceZip &v : voci)
        if (v.nome.startsWith(u"esportazioni/ACME_"_qs))
            documento = QString::fromUtf8(v.dati);
    EXPECT_TRUE(documento.contains(u"<nominativo>ROSSI MARIO</nominativo>"_qs)) << documento.toStdString();
    EXPECT_TRUE(documento.contains(u"<audiometria>"_qs)) << documento.toStdString();
    EXPECT_FALSE(messaggi.Testi().join(u'\n').contains(u"ERRORI"_qs)) << messaggi.Testi().join(u'\n').toStdString();
}

// The export goes archive, database move, documents, and a failed step stops those after it.
TEST_F(GestioneOffline, SenzaArchivioOSenzaSpostamentoNonSiTogleNulla)
{
    // The backup window closed without an archive.
    TF_Gestione_Offline f(1, u"Gestione Vorkan PORTATILE"_qs);
    EXPECT_FALSE(Esporta(f, false));
    EXPECT_TRUE(QFile::exists(m_file));
    EXPECT_TRUE(QFileInfo::exists(m_documenti + u"verbale.pdf"_qs));

    // A database of that name already in temp/old: the move fails, and the documents stay.
    InstallazioneDiProva::ScriviFile(core::GetCartellaTempRoot() + u"old/SANITA.FDB"_qs, "precedente");
    messaggi.Pulisci();
    EXPECT_FALSE(Esporta(f, true));
    // The archive was written before the move failed, and it stays although the export returns
    // false.
    EXPECT_TRUE(QFileInfo::exists(QDir(m_uscita.path()).filePath(u"SANITA_PORTATILE_TO_FISSO_05_06_2024.zip"_qs)));
    ASSERT_FALSE(messaggi.Testi().isEmpty());
    EXPECT_EQ(messaggi.Testi().last(), u"ATTENZIONE!!! Non è stato possibile spostare il file del database "_qs + m_file
                                           + u" nella cartella "_qs + core::GetCartellaTempRoot() + u"old"_qs);
    EXPECT_TRUE(QFile::exists(m_file));
    EXPECT_TRUE(QFileInfo::exists(m_documenti + u"verbale.pdf"_qs));
}

TEST_F(GestioneOffline, ImportaRiapreLaStessaFinestraInImportazione)
{
    TF_Gestione_Offline f(2, u"Travesto XML"_qs);
    TF_Gestione_Ripristino *prima = f.Importa();
    ASSERT_NE(prima, nullptr);
    EXPECT_TRUE(prima->Importazione());
    EXPECT_EQ(prima->windowTitle(), u"IMPORTA da PC FISSO a PORTATILE"_qs);
    EXPECT_EQ(prima->SB_FileSrc->toolTip(), u"Seleziona file zip da importare"_qs);
    EXPECT_TRUE(prima->isVisible());
    prima->hide();
    // The window was hidden, not destroyed, so the second call must hand back the same object.
    EXPECT_EQ(f.Importa(), prima);
    EXPECT_TRUE(prima->Importazione());
}

} // namespace
