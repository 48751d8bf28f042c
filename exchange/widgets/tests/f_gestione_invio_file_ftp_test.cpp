/*
 * Tests the window that uploads employees' documents to the portal, end to end, with a local FTP
 * server receiving the files and a local HTTPS server answering the hash requests. The fixture
 * writes settings, companies and document files first, because the window reads them when it is
 * built. An upload enters the company's folder, creates the year folder if one is given, sends the
 * selected rows and asks the portal for the digest of each file sent. The outcome is read from the
 * counters, the result of each row, the logs and the files on the FTP server's disk.
 */
#include "exchange/widgets/f_gestione_invio_file_ftp.h"

#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/ui/icone.h"
#include "core/files/segreti.h"
#include "exchange/impostazioniportale.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/serverftpditest.h"
#include "tests/support/serverhttpsditest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;
using F = TF_Gestione_Invio_File_FTP;

namespace {

// The explicit length of 20 keeps the zero byte inside the literal, and 500 repetitions give 10000
// bytes. A zero and a CR LF pair would reveal a transfer that cuts the data or converts line ends.
const QByteArray kGiudizio = QByteArray("%PDF-1.4 giudizio\0\r\n", 20).repeated(500);
// Different content, so its digest can never equal the one the portal returns; files holding it
// are sent but fail the check.
const QByteArray kAltro = "altro documento";

class FinestraInvioFilePortale : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_certificati.Pronti()) << m_certificati.Errore().toStdString();
        ASSERT_TRUE(m_portale.Avviato());
        ASSERT_TRUE(m_ftp.Avviato()) << m_ftp.Errore().toStdString();
        inst.ImpostaRoot(inst.Cartella());
        // The key file is created before the portal settings and the administrator's credentials
        // are stored.
        ASSERT_TRUE(core::CreaFileChiave().ok);
        personalizzazioni.PATH_DIP_IN_AZI = true;
        ASSERT_TRUE(QDir().mkpath(core::CartellaAziende()));
        // The option is set in the table as well as in personalizzazioni, because Impostazioni
        // loads the row again from the database. VERDI LUCA gets no files on purpose, to show that
        // such an employee is left out of the list.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET PATH_DIP_IN_AZI = 'S';\n"
                 "INSERT INTO AZIENDE (COD_AZI, NOM_AZI, POR_NOM, POR_ID) VALUES (1, 'ACME SRL', 'acme', 9);\n"
                 "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (1, 1, 'ROSSI JOSÈ');\n"
                 "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (2, 1, 'BIANCHI ANNA');\n"
                 "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (3, 1, 'VERDI LUCA')"_qs);
        Impostazioni(m_ftp.Host(), u"acme"_qs);
        ASSERT_TRUE(ImpostaConnessionePortale(u"https"_qs, m_certificati.FileCA(), true).ok);
        ASSERT_TRUE(ImpostaAmministratorePortale(u"admin"_qs, u"adm"_qs).ok);
        // The names vary in case, extension and year to exercise the list and the filters:
        // nota.txt has an extension the window leaves out, and "2019 idoneita.pdf" is the only one
        // in lower case.
        Scrivi(1, u"2019_05_02 IDONEITA ROSSI.pdf"_qs, kGiudizio);
        Scrivi(1, u"2019 idoneita.pdf"_qs, kAltro);
        Scrivi(1, u"2020_01_01 IDONEITA.doc"_qs, kAltro);
        Scrivi(1, u"nota.txt"_qs, kAltro);
        Scrivi(2, u"2019_03_03 IDONEITA.pdf"_qs, kGiudizio);
        // The portal knows the files by the digest of kGiudizio.
        m_portale.ImpostaRisposta(200, QCryptographicHash::hash(kGiudizio, QCryptographicHash::Md5).toHex().toUpper());
        messaggi.Pulisci();
    }
    // The loaded settings are reached outside the fixture, so they are emptied for the tests that
    // follow.
    void TearDown() override { test::SvuotaPersonalizzazioni(); }
    // Saves the portal settings, loads them again for the run and gives every company the portal
    // name porNom. It must be called before a window is built; the last test calls it again for
    // each case to break one setting at a time.
    void Impostazioni(const QString &ftp, const QString &porNom)
    {
        std::unique_ptr<records::TR_Personalizzazioni> p = records::CaricaPersonalizzazioni(db());
        ASSERT_TRUE(p);
        // The port is known only once the local server has started, so the address is put together
        // here.
        p->SetPOR_URLInChiaro(u"127.0.0.1:%1"_qs.arg(m_portale.Porta()));
        p->SetPOR_PATInChiaro(u"servizi"_qs);
        p->SetPOR_CARInChiaro(u"studio"_qs);
        p->SetPOR_SFTInChiaro(ftp);
        // The user and password must match those given to m_ftp when it is constructed. The blank
        // in the password is deliberate material for the log checks.
        p->SetPOR_UFTInChiaro(u"studio"_qs);
        p->SetPOR_PFT(u"pw ftp"_qs);
        p->SetPOR_CFTInChiaro(u"/docs/"_qs);
        ASSERT_TRUE(p->SalvaModifiche()) << p->GetUltimoErrore().toStdString();
        // The window reads the row loaded for the run, as the settings window leaves it.
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        t.Esegui(u"UPDATE AZIENDE SET POR_NOM = '%1'"_qs.arg(porNom));
    }
    // Writes a file into the folder of an employee of company 1. The name is appended directly to
    // percorso, which therefore has to end with a separator.
    void Scrivi(int dipendente, const QString &nome, const QByteArray &dati)
    {
        const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(false, true, 1, dipendente, db());
        ASSERT_TRUE(p.ok) << p.errore.toStdString();
        QFile f(p.percorso + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    // Shows each row as employee, file name and destination. An employee's own row has only the
    // first part, as in "BIANCHI ANNA||", and a file row starts with a bar.
    static QStringList Righe(const F &f)
    {
        QStringList righe;
        for (int r = 0; r < f.ASG_Documenti->rowCount(); ++r) {
            righe << f.ASG_Documenti->item(r, F::Dipendente)->text() + u'|'
                    + f.ASG_Documenti->item(r, F::NomeDocumento)->text().section(u'/', -1) + u'|'
                    + f.ASG_Documenti->item(r, F::NomeDestinazione)->text();
        }
        return righe;
    }
    // Maps a portal path to the FTP server's disk. The "docs/studio/" part repeats the folder and
    // the user folder set in Impostazioni, so the two must change together.
    QString Remota(const QString &percorso) const { return m_ftp.Radice() + u"docs/studio/"_qs + percorso; }

    test::InstallazioneDiProva inst;
    // The certificates come before the servers because members are built in declaration order, and
    // both servers take the certificate and key files in their initialisers.
    test::CertificatiDiTest m_certificati;
    test::ServerHttpsDiTest m_portale{m_certificati.FileCertificato(), m_certificati.FileChiave()};
    test::ServerFtpDiTest m_ftp{u"studio"_qs, u"pw ftp"_qs, m_certificati.FileCertificato(), m_certificati.FileChiave()};
    test::PersonalizzazioniDiProva personalizzazioni;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestraInvioFilePortale, ListsSelectsUploadsIntoTheYearFolderAndChecksTheHashes)
{
    // The company folder must already exist on the server: the window creates the year folder but,
    // as the last test shows, stops when this one is missing.
    ASSERT_TRUE(QDir().mkpath(Remota(u"acme"_qs)));
    F f(1, nullptr, db());
    // Employees without documents add no row; files sorted ignoring case, PDF and Word only.
    EXPECT_EQ(Righe(f), (QStringList{u"BIANCHI ANNA||"_qs,
                                     u"|2019_03_03 IDONEITA.pdf|BIANCHI ANNA 2019_03_03 IDONEITA.pdf"_qs,
                                     u"ROSSI JOSÈ||"_qs, u"|2019 idoneita.pdf|ROSSI JOSÈ 2019 idoneita.pdf"_qs,
                                     u"|2019_05_02 IDONEITA ROSSI.pdf|ROSSI JOSÈ 2019_05_02 IDONEITA ROSSI.pdf"_qs,
                                     u"|2020_01_01 IDONEITA.doc|ROSSI JOSÈ 2020_01_01 IDONEITA.doc"_qs}));
    // The employee's rows show his picture, the file rows none.
    for (int r = 0; r < f.ASG_Documenti->rowCount(); ++r) {
        // An employee's row is recognised by the text in its first column. Icons are compared by
        // cacheKey, which copies of one icon share; an empty QIcon supplies the key for no
        // picture.
        const bool intestazione = !f.ASG_Documenti->item(r, F::Dipendente)->text().isEmpty();
        EXPECT_EQ(f.ASG_Documenti->item(r, F::Dipendente)->icon().cacheKey(),
                  intestazione ? core::IconaDipendente().cacheKey() : QIcon().cacheKey())
            << r;
    }
    // The document names lose the company folder; the hidden destination is the company's.
    EXPECT_FALSE(f.ASG_Documenti->item(1, F::NomeDocumento)->text().contains(u"ACME SRL"_qs));
    EXPECT_TRUE(f.ASG_Documenti->isColumnHidden(F::PathSorgente));
    f.E_Cartella->setText(u"2026"_qs);

    // A filter typed in lower case finds the capitals only.
    f.E_Filtro1->setText(u"idoneita"_qs);
    // Both filters have to match. Row 5 has IDONEITA but belongs to 2020, and row 3 belongs to
    // 2019 but is written in lower case, so only rows 1 and 4 are chosen.
    f.E_Filtro2->setText(u"2019"_qs);
    f.PSB_SelezionaDocumenti->click();
    QList<bool> scelte;
    for (int r = 0; r < f.ASG_Documenti->rowCount(); ++r)
        scelte << f.Selezionata(r);
    EXPECT_EQ(scelte, (QList<bool>{false, true, false, false, true, false}));
    EXPECT_EQ(f.ASG_Documenti->item(1, F::NomeDocumento)->background().color(), QColor(114, 196, 243));
    // Ticking by hand must colour the row just as the filter does. This adds the one file whose
    // digest will not match.
    f.ASG_Documenti->item(5, F::Sel)->setCheckState(Qt::Checked);
    EXPECT_EQ(f.ASG_Documenti->item(5, F::NomeDocumento)->background().color(), QColor(114, 196, 243));

    // The button hides the file rows that are not selected, here row 3, but keeps the employee's
    // row 2 as a heading. A second click brings them back.
    f.PngSpeedButton1->click();
    EXPECT_EQ(f.PngSpeedButton1->text(), u"Visualizza tutti i documenti"_qs);
    EXPECT_TRUE(f.ASG_Documenti->isRowHidden(3));
    EXPECT_FALSE(f.ASG_Documenti->isRowHidden(2));
    f.PngSpeedButton1->click();
    EXPECT_FALSE(f.ASG_Documenti->isRowHidden(3));

    // Rows 1, 4 and 5 are sent. The first two hold kGiudizio and pass the check, the third holds
    // kAltro and fails, hence the counters 002 and 001.
    f.PSB_Upload->click();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().at(0).testo, u"Caricamento terminato"_qs);
    EXPECT_EQ(f.L_Inviati->text(), u"002"_qs);
    EXPECT_EQ(f.L_NonInviati->text(), u"001"_qs);
    // The result of a row is 1 when sent and confirmed, 0 when sent but not confirmed by the hash,
    // and -1 when it was not part of the upload.
    EXPECT_EQ((QList<int>{f.Esito(1), f.Esito(3), f.Esito(4), f.Esito(5)}), (QList<int>{1, -1, 1, 0}));
    for (const char16_t *n : {u"BIANCHI ANNA 2019_03_03 IDONEITA.pdf", u"ROSSI JOSÈ 2019_05_02 IDONEITA ROSSI.pdf"}) {
        QFile remoto(Remota(u"acme/2026/"_qs + QString::fromUtf16(n)));
        ASSERT_TRUE(remoto.open(QIODevice::ReadOnly)) << qPrintable(remoto.fileName());
        EXPECT_EQ(remoto.readAll(), kGiudizio);
    }
    // A file that fails the hash check stays on the server; only the unselected one must be
    // absent.
    EXPECT_TRUE(QFile::exists(Remota(u"acme/2026/ROSSI JOSÈ 2020_01_01 IDONEITA.doc"_qs)));
    EXPECT_FALSE(QFile::exists(Remota(u"acme/2026/ROSSI JOSÈ 2019 idoneita.pdf"_qs)));

    // One hash request per sent file, by its path under the user folder.
    const QList<test::RichiestaRicevuta> richieste = m_portale.Richieste();
    ASSERT_EQ(richieste.size(), 3);
    EXPECT_EQ(richieste[0].percorso, "/servizi/rest/hashFile.php");
    // The path sent to the portal begins at the user folder "studio" and leaves out the FTP folder
    // "/docs/".
    EXPECT_EQ(QJsonDocument::fromJson(richieste[0].corpo).object().value(u"path"_qs).toString(),
              u"studio/acme/2026/BIANCHI ANNA 2019_03_03 IDONEITA.pdf"_qs);
    const QString log = f.M_Log->toPlainText();
    EXPECT_TRUE(log.contains(u"Invio file "_qs));
    EXPECT_TRUE(log.contains(u"File uplodato correttamente"_qs));
    EXPECT_TRUE(log.contains(u"ATTENZIONE!!! File uplodato NON correttamente."_qs));
    EXPECT_FALSE(log.contains(u"pw ftp"_qs));
    QFile registro(core::GetCartellaLog() + u"invio_file_portale.log"_qs);
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    const QByteArray scritto = registro.readAll();
    // The FTP commands are written to the log file with the password masked, so the command itself
    // must be there while the password must not.
    EXPECT_TRUE(scritto.contains("PASS ****"));
    EXPECT_FALSE(scritto.contains("pw ftp"));

    // "Salva Log" proposes a dated name on the desktop and writes the log's lines.
    {
        // The callback waits until a .log name is proposed and then confirms it. accept is
        // protected in QFileDialog, so it is called through QDialog, where it is public; being
        // virtual, it still runs the file dialog's own version.
        const auto salva = test::QuandoModale([](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            if (d && !d->selectedFiles().isEmpty() && d->selectedFiles().first().endsWith(u".log"_qs))
                static_cast<QDialog *>(d)->accept();
        });
        f.PSB_SalvaLog->click();
    }
    const QStringList salvati = QDir(core::GetCartellaDesktop()).entryList({u"Upload documenti *.log"_qs});
    ASSERT_EQ(salvati.size(), 1);
    // The time in the name changes from run to run, so only its length is compared with a sample
    // of the same pattern.
    EXPECT_EQ(salvati.first().size(), QString(u"Upload documenti 2026 01 02 03 04 05.log"_qs).size());
    QFile salvato(core::GetCartellaDesktop() + u'/' + salvati.first());
    ASSERT_TRUE(salvato.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(salvato.readAll()).trimmed(), log.trimmed());
}

TEST_F(FinestraInvioFilePortale, WithoutAYearTheFilesGoIntoTheCompanyFolderAndAnEmptyListOnlyConnects)
{
    ASSERT_TRUE(QDir().mkpath(Remota(u"acme"_qs)));
    {
        F f(1, nullptr, db());
        f.E_Cartella->setText(u"0"_qs);
        // The filters are left as the window sets them. The counts of 2 sent and 0 not sent mean
        // that only the two kGiudizio files were picked, as a kAltro file would have been counted
        // among the failures.
        f.PSB_SelezionaDocumenti->click();
        f.PSB_Upload->click();
        EXPECT_EQ(f.L_Inviati->text(), u"002"_qs);
        EXPECT_EQ(f.L_NonInviati->text(), u"000"_qs);
        EXPECT_TRUE(QFile::exists(Remota(u"acme/BIANCHI ANNA 2019_03_03 IDONEITA.pdf"_qs)));
        // A folder of "0" stands for no year, so no subfolder, not even one called 0, may appear
        // in the company's folder.
        EXPECT_EQ(QDir(Remota(u"acme"_qs)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
        ASSERT_EQ(m_portale.Richieste().size(), 2);
        EXPECT_EQ(QJsonDocument::fromJson(m_portale.Richieste()[0].corpo).object().value(u"path"_qs).toString(),
                  u"studio/acme/BIANCHI ANNA 2019_03_03 IDONEITA.pdf"_qs);
    }
    messaggi.Pulisci();
    // Company 2 has no employees and so no rows, but it shares the portal folder "acme", which
    // lets the connection go through. The usual closing message and zero counters are expected.
    t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, POR_NOM, POR_ID) VALUES (2, 'VUOTA', 'acme', 10)"_qs);
    F vuota(2, nullptr, db());
    EXPECT_EQ(vuota.ASG_Documenti->rowCount(), 0);
    vuota.PSB_Upload->click();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().at(0).testo, u"Caricamento terminato"_qs);
    EXPECT_EQ(vuota.L_Inviati->text(), u"000"_qs);
    EXPECT_EQ(vuota.L_NonInviati->text(), u"000"_qs);
    EXPECT_TRUE(vuota.M_Log->toPlainText().contains(u"Connesso"_qs));
}

TEST_F(FinestraInvioFilePortale, AMissingFolderAnUnreachableServerOrAForeignNameStopTheUpload)
{
    struct Caso {
        QString ftp, porNom;
        bool cartellaAzienda;
        QString messaggio; // prefix
    };
    // Each case breaks one thing: the company folder is missing, nothing is expected to answer on
    // port 1, or the portal name contains "..\" and would lead out of the user folder. Only the
    // start of the message is compared, since details may follow it.
    const Caso casi[] = {
        {m_ftp.Host(), u"acme"_qs, false, u"Impossibile entrare nella cartella \"acme\" del server FTP: "_qs},
        {u"127.0.0.1:1"_qs, u"acme"_qs, true, u"Non mi sono riuscito a connettere"_qs},
        {m_ftp.Host(), u"..\\altra"_qs, true, u"Nome non ammesso per il portale: ..\\altra"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.messaggio.toStdString());
        // The user folder is emptied for each case, so the listing at the end shows only what this
        // case left there.
        QDir(Remota({})).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(c.cartellaAzienda ? Remota(u"acme"_qs) : Remota({})));
        Impostazioni(c.ftp, c.porNom);
        messaggi.Pulisci();
        F f(1, nullptr, db());
        f.E_Cartella->setText(u"2026"_qs);
        f.PSB_SelezionaDocumenti->click();
        f.PSB_Upload->click();
        // Exactly one message means that the upload stopped there, without the closing
        // "Caricamento terminato".
        ASSERT_EQ(messaggi.Messaggi().size(), 1);
        EXPECT_TRUE(messaggi.Messaggi().at(0).testo.startsWith(c.messaggio)) << messaggi.Messaggi().at(0).testo.toStdString();
        // Files that were never attempted are not counted as failures, so both counters stay at
        // zero.
        EXPECT_EQ(f.L_Inviati->text(), u"000"_qs);
        EXPECT_EQ(f.L_NonInviati->text(), u"000"_qs);
        // No year folder, nothing sent anywhere, no hash asked.
        EXPECT_FALSE(QDir(Remota(u"acme/2026"_qs)).exists());
        // The user folder holds just what the case put there: the company folder, or nothing at
        // all when it was missing, which shows that the window did not create it.
        EXPECT_EQ(QDir(Remota({})).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  c.cartellaAzienda ? QStringList{u"acme"_qs} : QStringList{});
        EXPECT_TRUE(m_portale.Richieste().isEmpty());
    }
}

} // namespace
