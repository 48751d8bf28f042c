/*
 * Drives the operations on an employee's documents through their real dialogs and checks the
 * files, messages and opened paths that result. The fixture sets up one company, one employee and
 * a folder of documents, and its recorders collect what is told and what is opened. An operation
 * that shows a modal window blocks its caller, so a timer that will answer the window is armed
 * before the call. Joined PDFs are checked by page counts and extracted words, copied documents
 * byte for byte.
 */
#include "core/base/orologio.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/ml_controlli.h"
#include "documents/output/office/anteprima.h"
#include "documents/output/operazioni/operazionidocumenti.h"
#include "documents/output/selezione/f_gestioneselezionedocumenti.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/nodimodello.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using test::InstallazioneDiProva;

namespace {

// File names are appended with no separator, so the path has to end in a slash.
const QString kDati = test::PercorsoSorgente(u"core/files/tests/data/"_qs);

// An employee whose folder holds two PDFs, a protected one and a Word document.
class OperazioniDocumentiTest : public test::ProvaSuArchivio
{
protected:
    // The steps build on each other: the rows exist before a folder is generated for them, the
    // password is set before a document is protected, and the grid is loaded last so that it lists
    // the files just put in place.
    OperazioniDocumentiTest()
    {
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(inst.Cartella() + u"documenti"_qs);
        // The name and birth date return in the expected file names: 1980-02-01 becomes 01021980
        // in the prefix of exported copies.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SRL');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (10, 1, 'ROSSI MARIO', '1980-02-01');
UPDATE PERSONALIZZAZIONI SET PATH_DIP_IN_AZI = 'S', GEST_DOC_CRY = 'N', DEL_ORIG = 'N';
)SQL"_qs);
        // The same choice is given in the table row above and in the settings object, so that both
        // agree.
        impostazioni.PATH_DIP_IN_AZI = true;
        core::RegistraRichiestaPasswordDocumenti(nullptr);
        // Set-up steps use EXPECT because a fatal ASSERT returns from its function in a way a
        // constructor does not allow. A failed step is therefore reported and the test still runs.
        EXPECT_TRUE(core::ImpostaPasswordDocumentiProtetti(u"Pr0va-unione!"_qs).ok);
        // The two flags ask for the employee's folder and not the company's, the same pair
        // UnisciPdfGriglia passes for an employee number above zero.
        const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(false, true, 1, 10, db());
        EXPECT_TRUE(p.ok) << qPrintable(p.errore);
        cartella = p.percorso;
        EXPECT_TRUE(QFile::copy(kDati + u"uno.pdf"_qs, cartella + u"2021_01_05 UNO.pdf"_qs));
        EXPECT_TRUE(QFile::copy(kDati + u"due.pdf"_qs, cartella + u"2021_01_05 DUE.pdf"_qs));
        QString protetto = cartella + u"2021_01_04 TRE.pdf"_qs;
        EXPECT_TRUE(QFile::copy(kDati + u"tre.pdf"_qs, protetto));
        EXPECT_TRUE(core::ProteggiDocumento(protetto));
        // Read after the protection, so it holds the path as ProteggiDocumento left it. The plain
        // copy later shows up as 2021_01_04 TRE.PDF, with its extension in capitals.
        archivioProtetto = protetto;
        // Plain text is enough here: the join of the grid leaves this row out by its type and does
        // not open the file.
        InstallazioneDiProva::ScriviFile(cartella + u"LETTERA.docx"_qs, "non un pdf");
        griglia.SetProprietario({1, 10}, db());
        griglia.CaricaGrigliaDocumenti();
    }

    // Runs the join; the pick list gets its ticks and the name dialog the answer (empty:
    // cancelled). The entries the pick list offered.
    QStringList Unisci(const QStringList &spunte, const QString &nome)
    {
        // Filled by the callback while the join is running, hence captured by reference.
        QStringList offerti;
        // Armed before the join, which does not return while a dialog is open, and kept in a
        // variable so that it lives until the end of the method. One callback serves both dialogs.
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *d = qobject_cast<core::TF_Seleziona *>(w);
            if (!d)
                return;
            // The pick list and the name dialog are the same class, so the title tells them apart.
            if (d->windowTitle() == u"Seleziona i documenti pdf."_qs) {
                for (int i = 0; i < test::Controllo<QListWidget>(*d, u"ChLB_Elenco"_qs)->count(); ++i) {
                    QListWidgetItem *voce = test::Controllo<QListWidget>(*d, u"ChLB_Elenco"_qs)->item(i);
                    offerti << voce->text();
                    // Each entry is set one way or the other, so the ticks the list opens with
                    // have no influence.
                    voce->setCheckState(spunte.contains(voce->text()) ? Qt::Checked : Qt::Unchecked);
                }
                test::Controllo<QAbstractButton>(*d, u"PSB_Salva"_qs)->click();
            } else {
                // Read before the answer overwrites it, otherwise the proposed name would be lost.
                proposto = test::Controllo<core::TML_Edit>(*d, u"MLE_Descrizione"_qs)->text();
                if (nome.isEmpty()) {
                    test::Controllo<QAbstractButton>(*d, u"PSB_Annulla"_qs)->click();
                } else {
                    test::Controllo<core::TML_Edit>(*d, u"MLE_Descrizione"_qs)->setText(nome);
                    test::Controllo<QAbstractButton>(*d, u"PSB_Salva"_qs)->click();
                }
            }
        });
        // No window is needed because the join ignores that argument. Employee 10 is above zero,
        // so the folder is the employee's and not the company's.
        UnisciPdfGriglia(nullptr, griglia, 1, 10, db());
        return offerti;
    }

    test::PersonalizzazioniDiProva impostazioni;
    InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
    core::TGrigliaDocumenti griglia;
    // The employee's folder. Names are appended to it directly, so it ends in a separator.
    QString cartella;
    // The protected document as it is stored, for operations that must produce a plain copy
    // themselves.
    QString archivioProtetto;
    // The name offered by the last name dialog; it stays empty if that dialog did not open.
    QString proposto;
};

TEST_F(OperazioniDocumentiTest, TheTickedPdfsOfTheGridAreJoinedInOrderSavedAndPreviewed)
{
    // The ticks are given with DUE first, but the result must follow the list and not the order of
    // the ticks.
    const QStringList offerti = Unisci({u"2021_01_05 DUE.pdf"_qs, u"2021_01_04 TRE.PDF"_qs}, u"UNITO.PDF"_qs);
    // The protected one as its plain copy; the Word document not at all.
    ASSERT_EQ(offerti.size(), 3) << qPrintable(offerti.join(u','));
    EXPECT_FALSE(offerti.contains(u"LETTERA.docx"_qs));
    EXPECT_TRUE(offerti.contains(u"2021_01_04 TRE.PDF"_qs)) << qPrintable(offerti.join(u','));
    // The join composes the name with a lower-case extension, while the dialog's field is expected
    // to hold it in capitals.
    EXPECT_EQ(proposto,
              u"ROSSI MARIO - "_qs + core::AdessoDiSistema().date().toString(u"yyyy_MM_dd"_qs)
                  + u" - CARTELLA SANITARIA E DI RISCHIO.PDF"_qs);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));

    const QString unito = cartella + u"UNITO.PDF"_qs;
    // One opening only, and of the file in the employee's folder, since a name was given.
    EXPECT_EQ(aperture.Percorsi(), QStringList{unito});
    EXPECT_EQ(test::PaginePdf(unito), test::PaginePdf(kDati + u"due.pdf"_qs) + test::PaginePdf(kDati + u"tre.pdf"_qs));
    // In the order the list offered them.
    const QString testo = test::TestoPdf(unito);
    // Both sides are compared as truth values, so the test does not fix which document the list
    // puts first: with TRE offered first both are true, with DUE first both are false. Terzo is a
    // word of tre.pdf and Secondo of due.pdf.
    EXPECT_EQ(testo.indexOf(u"Terzo"_qs) < testo.indexOf(u"Secondo"_qs),
              offerti.indexOf(u"2021_01_04 TRE.PDF"_qs) < offerti.indexOf(u"2021_01_05 DUE.pdf"_qs))
        << qPrintable(testo);
    // indexOf gives -1 for a missing word, which would count as coming first in the comparison
    // above.
    EXPECT_GE(testo.indexOf(u"Terzo"_qs), 0);
    // UNO was offered but not ticked, so its text must be absent.
    EXPECT_EQ(testo.indexOf(u"Primo"_qs), -1);
    // The rows hold the name without its extension, hence UNITO and not UNITO.PDF.
    bool inGriglia = false;
    for (int r = 0; r < griglia.rowCount(); ++r)
        inGriglia = inGriglia || griglia.GetRiga(r).nome == u"UNITO"_qs;
    EXPECT_TRUE(inGriglia) << "the grid is reloaded";
}

TEST_F(OperazioniDocumentiTest, WithoutANameTheJoinGoesToTheTemporaryFolderAndAFailureIsTold)
{
    // An empty name makes the helper press Cancel in the name dialog. The pick was confirmed, so
    // the join still takes place, only with another target.
    Unisci({u"2021_01_05 UNO.pdf"_qs}, {});
    const QString unito = core::GetCartellaTemp() + u"merged.pdf"_qs;
    EXPECT_EQ(aperture.Percorsi(), QStringList{unito});
    EXPECT_EQ(test::PaginePdf(unito), test::PaginePdf(kDati + u"uno.pdf"_qs));

    // A damaged PDF: the reason names it, nothing is opened or left behind.
    InstallazioneDiProva::ScriviFile(cartella + u"2021_01_06 ROTTO.pdf"_qs, "non un pdf");
    // The join takes its entries from the rows of the grid, so a file written after the last load
    // would not be offered.
    griglia.CaricaGrigliaDocumenti();
    // The first join has already opened a file, so the failure is measured against this count.
    const qsizetype aperturePrima = aperture.Percorsi().size();
    Unisci({u"2021_01_05 UNO.pdf"_qs, u"2021_01_06 ROTTO.pdf"_qs}, u"ROTTO UNITO.PDF"_qs);
    // Exactly one message in the whole test: the first join succeeded silently.
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().first().testo, u"ATTENZIONE!!! Errori occorsi nell' unione dei file pdf."_qs);
    EXPECT_TRUE(messaggi.Messaggi().first().dettagli.contains(u"ROTTO.pdf"_qs));
    EXPECT_EQ(aperture.Percorsi().size(), aperturePrima);
    EXPECT_FALSE(QFile::exists(cartella + u"ROTTO UNITO.PDF"_qs));
}

TEST_F(OperazioniDocumentiTest, CopiaDocumentoConNomeCopiesButNeverOverwrites)
{
    const QString desktop = core::GetCartellaDesktop() + u'/';
    // A fatal check, so that the test stops before it writes to a desktop under the home folder.
    ASSERT_FALSE(desktop.startsWith(QDir::homePath())) << "the desktop is the test's own";
    // The content serves as a marker: it must still be there at the end.
    InstallazioneDiProva::ScriviFile(desktop + u"esistente.pdf"_qs, "da tenere");
    const struct {
        const char *caso;
        QString documento;
        QString destinazione; // empty: no dialog expected
        QString messaggio;
    } casi[] = {
        {"new file", u"2021_01_05 UNO.pdf"_qs, desktop + u"copia.pdf"_qs, u"Copia avvenuta con successo."_qs},
        {"existing file", u"2021_01_05 UNO.pdf"_qs, desktop + u"esistente.pdf"_qs,
         u"Copia del documento non riuscita."_qs},
        {"missing document", u"MANCANTE.pdf"_qs, {}, u"Documento non trovato nel percorso."_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // Each case expects a single message, so those of the case before are dropped.
        messaggi.Pulisci();
        // The path the dialog proposes. It stays empty when no dialog opens, which is how the
        // missing document is checked.
        QString iniziale;
        // The file dialog fills its model in the background and its completer takes the
        // focus: it is found among the top-level windows rather than as the modal one.
        QTimer guida;
        // The timer repeats, because one case may need two answers: first the file dialog, then
        // its question about the existing name.
        guida.setInterval(20);
        QObject::connect(&guida, &QTimer::timeout, [&] {
            // Questions are looked for first. While one is open the file dialog behind it is still
            // visible, and it would otherwise be accepted again with the question left unanswered.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                // The dialog's own question on an existing name is answered yes: the copy still refuses.
                if (auto *m = qobject_cast<QMessageBox *>(w); m && m->isVisible()) {
                    m->button(QMessageBox::Yes)->click();
                    return;
                }
            }
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *d = qobject_cast<QFileDialog *>(w);
                if (!d || !d->isVisible())
                    continue;
                // This is the object name of the name field in Qt's own widget dialog; a native
                // dialog has no such child.
                auto *campo = d->findChild<QLineEdit *>(u"fileNameEdit"_qs);
                ASSERT_TRUE(campo);
                // Taken only once, since a later tick would find the destination typed by the
                // test.
                if (iniziale.isEmpty())
                    iniziale = d->directory().absolutePath() + u'/' + campo->text();
                campo->setText(c.destinazione);
                // Queued: a question the dialog asks must find this timer free to answer it.
                QMetaObject::invokeMethod(d, &QDialog::accept, Qt::QueuedConnection);
                // One window is handled per tick; the next tick looks at the windows afresh.
                return;
            }
        });
        // Started before the copy, which blocks while its dialog is open. The timer belongs to
        // this round of the loop, so it ends before the strings it refers to.
        guida.start();
        CopiaDocumentoConNome(false, true, 1, c.documento, 10, db());
        EXPECT_EQ(messaggi.Testi(), QStringList{c.messaggio});
        // A document that is not found must be refused before the dialog opens. Otherwise the
        // dialog starts on the desktop with the document's own name.
        if (c.destinazione.isEmpty())
            EXPECT_TRUE(iniziale.isEmpty());
        else
            EXPECT_EQ(iniziale, desktop + c.documento);
    }
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(desktop + u"copia.pdf"_qs),
              InstallazioneDiProva::LeggiFile(kDati + u"uno.pdf"_qs));
    // The overwrite was confirmed in the dialog, and still the old content must be intact.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(desktop + u"esistente.pdf"_qs), QByteArray("da tenere"));
}

const QString kDatiOffice = test::PercorsoSorgente(u"documents/output/office/tests/data/"_qs);

// The PDFs left in the per-user folder, where the Word exports go.
QStringList PdfUtente()
{
    // An empty result means that a conversion has removed its intermediate exports.
    return QDir(core::GetCartellaUtenteApplicazione()).entryList({u"*.pdf"_qs, u"*.PDF"_qs}, QDir::Files);
}

TEST_F(OperazioniDocumentiTest, ConvertiDocumentiInPdfJoinsPdfsAndExportedWordInOrderOrMergesTheWordFirst)
{
    // The root stays the same; this call adds the LibreOffice Timeout setting for the exports that
    // follow.
    inst.ImpostaRoot(inst.Cartella(), {}, u"<LibreOffice><Timeout>600</Timeout></LibreOffice>"_qs);
    const QString referto = cartella + u"REFERTO.docx"_qs;
    // A real Word document is needed, as LETTERA.docx of the set-up holds plain text.
    ASSERT_TRUE(QFile::copy(kDatiOffice + u"certificato.docx"_qs, referto));
    InstallazioneDiProva::ScriviFile(cartella + u"nota.txt"_qs, "saltata");
    const QString certificato = inst.Cartella() + u"certificato.pdf"_qs;
    QString esportato;
    // The number of pages of a Word document depends on how it is laid out, so the expected count
    // comes from an export made here and not from a constant.
    ASSERT_TRUE(EsportaWordInPdf(referto, esportato));
    // Moved out of the per-user folder, or the later check that the folder holds no PDF would find
    // this one.
    ASSERT_TRUE(QFile::rename(esportato, certificato));

    // Each one in turn: the protected PDF as its plain copy, the Word document exported, the text file skipped.
    const QString destinazione = cartella + u"DOCUMENTI DIPENDENTE.pdf"_qs;
    // A target that already exists must be replaced, unlike in CopiaDocumentoConNome.
    InstallazioneDiProva::ScriviFile(destinazione, "sostituito");
    ASSERT_TRUE(ConvertiDocumentiInPdf(
        {archivioProtetto, referto, cartella + u"nota.txt"_qs, cartella + u"2021_01_05 UNO.pdf"_qs}, destinazione,
        false));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));
    // The sum covers three sources out of four, which shows that the text file added no page and
    // was not taken as a failure.
    EXPECT_EQ(test::PaginePdf(destinazione),
              test::PaginePdf(kDati + u"tre.pdf"_qs) + test::PaginePdf(certificato)
                  + test::PaginePdf(kDati + u"uno.pdf"_qs));
    const QString testo = test::TestoPdf(destinazione);
    EXPECT_LT(testo.indexOf(u"Terzo"_qs), testo.indexOf(u"Primo"_qs)) << qPrintable(testo);
    // Guards the comparison above, which a missing word with its index of -1 would also satisfy.
    EXPECT_GE(testo.indexOf(u"Terzo"_qs), 0);
    // The export made for the join and the plain copy of the protected document are both
    // intermediate and must be gone.
    EXPECT_TRUE(PdfUtente().isEmpty()) << qPrintable(PdfUtente().join(u','));
    EXPECT_FALSE(QFile::exists(core::GetCartellaTemp() + u"2021_01_04 TRE.PDF"_qs));

    // Word only: merged beside the target, exported, and only the PDF stays.
    const QString unito = cartella + u"SOLO WORD.pdf"_qs;
    ASSERT_TRUE(
        ConvertiDocumentiInPdf({kDatiOffice + u"unione1.docx"_qs, kDatiOffice + u"unione2.docx"_qs}, unito, true));
    // Only a lower bound, one page for each source, because the layout decides the exact number.
    EXPECT_GE(test::PaginePdf(unito), 2);
    // The merged Word document takes the target's name with its own extension and must not outlive
    // the export.
    EXPECT_FALSE(QFile::exists(cartella + u"SOLO WORD.docx"_qs));
    EXPECT_TRUE(PdfUtente().isEmpty());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));
}

TEST_F(OperazioniDocumentiTest, ConvertiDocumentiInPdfTellsAFailureAndWritesNoTarget)
{
    // The extension says PDF but the content does not, so it is chosen for the join and fails
    // while being read.
    InstallazioneDiProva::ScriviFile(cartella + u"ROTTO.pdf"_qs, "non un pdf");
    const struct {
        const char *caso;
        QStringList documenti;
        bool soloWord;
        QString messaggio;
    } casi[] = {
        {"damaged PDF",
         {cartella + u"2021_01_05 UNO.pdf"_qs, cartella + u"ROTTO.pdf"_qs},
         false,
         u"Errori occorsi nella conversione dei DOC in PDF."_qs},
        {"nothing to convert",
         {cartella + u"LETTERA.txt"_qs},
         false,
         u"Errori occorsi nella conversione dei DOC in PDF."_qs},
        {"no Word document",
         {cartella + u"2021_01_05 UNO.pdf"_qs},
         true,
         u"Errori occorsi nell'unione dei documenti Word."_qs},
    };
    // Shared by the cases: each one checks that no target was written, so the next starts without
    // it.
    const QString destinazione = cartella + u"FALLITO.pdf"_qs;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        messaggi.Pulisci();
        EXPECT_FALSE(ConvertiDocumentiInPdf(c.documenti, destinazione, c.soloWord));
        // The message depends on the stage that failed: a Word merge has its own text, the other
        // two cases share one.
        EXPECT_EQ(messaggi.Testi(), QStringList{c.messaggio});
        EXPECT_FALSE(QFile::exists(destinazione));
    }
}

TEST_F(OperazioniDocumentiTest, CopiaDocumentiInCartellaNamesCopiesAfterTheEmployeeAndKeepsThemInTheFolder)
{
    impostazioni.GEST_DOC_CRY = true;
    const QString uscita = inst.Cartella() + u"uscita/"_qs;
    ASSERT_TRUE(QDir().mkpath(uscita));
    // Name, birth date as day, month and year, then a space before the document's own name.
    const QString prefisso = u"ROSSI MARIO 01021980 "_qs;
    // An older copy under the very name the operation will use, to show that it is replaced.
    InstallazioneDiProva::ScriviFile(uscita + prefisso + u"2021_01_05 UNO.pdf"_qs, "vecchia copia");
    // A link is refused even though it leads to a readable PDF.
    ASSERT_TRUE(QFile::link(kDati + u"uno.pdf"_qs, cartella + u"COLLEGAMENTO.pdf"_qs));

    // Two documents can be copied; the folder itself, the link and the missing file cannot. The
    // operation goes on after a refusal, so the three are reported together.
    const core::Esito e = CopiaDocumentiInCartella({cartella + u"2021_01_05 UNO.pdf"_qs, archivioProtetto, cartella,
                                                    cartella + u"COLLEGAMENTO.pdf"_qs, cartella + u"MANCANTE.pdf"_qs},
                                                   uscita, 10, db());
    EXPECT_FALSE(e.ok);
    // The first line is a heading; the refused paths follow, one per line and in the order they
    // were given.
    EXPECT_EQ(e.messaggio.split(u'\n').mid(1),
              (QStringList{cartella, cartella + u"COLLEGAMENTO.pdf"_qs, cartella + u"MANCANTE.pdf"_qs}));
    // Sorted by name, so the order of the expected list does not depend on the file system.
    EXPECT_EQ(QDir(uscita).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{prefisso + u"2021_01_04 TRE.PDF"_qs, prefisso + u"2021_01_05 UNO.pdf"_qs}));
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(uscita + prefisso + u"2021_01_05 UNO.pdf"_qs),
              InstallazioneDiProva::LeggiFile(kDati + u"uno.pdf"_qs));
    // The copy of the protected document must equal the original PDF, so it leaves the folder
    // unprotected.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(uscita + prefisso + u"2021_01_04 TRE.PDF"_qs),
              InstallazioneDiProva::LeggiFile(kDati + u"tre.pdf"_qs));
    EXPECT_FALSE(QFile::exists(core::GetCartellaTemp() + u"2021_01_04 TRE.PDF"_qs));

    // A name that reads as a path stays a name inside the folder.
    t.Esegui(
        u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (11, 1, '../../FUORI', '1990-01-01')"_qs);
    ASSERT_TRUE(CopiaDocumentiInCartella({cartella + u"2021_01_05 DUE.pdf"_qs}, uscita, 11, db()).ok);
    EXPECT_EQ(QDir(inst.Cartella()).entryList({u"*DUE*"_qs}, QDir::Files), QStringList());
    // Read as a path, ../../FUORI would climb two levels above the output folder, so finding the
    // copy inside it is the proof.
    EXPECT_EQ(QDir(uscita).entryList({u"*DUE.pdf"_qs}, QDir::Files).size(), 1);

    // The operation does not create a destination folder that is missing; it fails.
    EXPECT_FALSE(
        CopiaDocumentiInCartella({cartella + u"2021_01_05 DUE.pdf"_qs}, inst.Cartella() + u"manca"_qs, 10, db()).ok);
}

TEST_F(OperazioniDocumentiTest, TheWordAndPdfJoinAndTheExportTakeTheDocumentsAndFolderOfTheSelection)
{
    // Overwritten whenever the window opens, so they hold what the latest one proposed.
    QString nomeProposto, cartellaProposta;
    // Nothing here creates this folder, yet the export below must fill it. It has no final slash
    // because the last check compares it with the field's text.
    const QString uscita = inst.Cartella() + u"uscita"_qs;
    // The selection window gets the names to tick, the final name and folder (empty: cancelled).
    const auto Scegli = [&](const QStringList &spunte, const QString &nome, const QString &salvaIn) {
        // The arguments are captured by value because the callback runs after Scegli has returned;
        // the two proposals belong to the test and are captured by reference.
        return test::QuandoModale([&, spunte, nome, salvaIn](QWidget *w) {
            auto *f = qobject_cast<TF_GestioneSelezioneDocumenti *>(w);
            if (!f)
                return;
            nomeProposto = test::Controllo<QLineEdit>(*f, u"E_NomeDocFinale"_qs)->text();
            cartellaProposta = test::Controllo<QLineEdit>(*f, u"E_SalvaDocumentiIn"_qs)->text();
            if (salvaIn.isEmpty()) {
                test::Controllo<QAbstractButton>(*f, u"PSB_Annulla"_qs)->click();
                return;
            }
            QAbstractItemModel &albero = *test::Controllo<QTreeView>(*f, u"TreeView1"_qs)->model();
            // Nodes are matched by the end of their text, so UNO.pdf is enough to tick 2021_01_05
            // UNO.pdf.
            for (const QModelIndex &i : test::NodiModello(albero))
                for (const QString &s : spunte)
                    if (i.data().toString().endsWith(s))
                        albero.setData(i, Qt::Checked, Qt::CheckStateRole);
            test::Controllo<QLineEdit>(*f, u"E_NomeDocFinale"_qs)->setText(nome);
            test::Controllo<QLineEdit>(*f, u"E_SalvaDocumentiIn"_qs)->setText(salvaIn);
            test::Controllo<QAbstractButton>(*f, u"PSB_Conferma"_qs)->click();
        });
    };
    {
        // The block ends the timer before the next window opens, so that it cannot answer with
        // these ticks.
        const auto timer = Scegli({u"DUE.pdf"_qs, u"UNO.pdf"_qs}, u"INSIEME.pdf"_qs, cartella);
        EXPECT_TRUE(UnisciDocumentiWordPdf(1, 10, db()));
    }
    EXPECT_EQ(nomeProposto, core::Oggi().toString(u"yyyy_MM_dd"_qs) + u" DOCUMENTI DIPENDENTE.pdf"_qs);
    EXPECT_EQ(cartellaProposta, cartella);
    EXPECT_EQ(aperture.Percorsi(), QStringList{cartella + u"INSIEME.pdf"_qs});
    EXPECT_EQ(test::PaginePdf(cartella + u"INSIEME.pdf"_qs),
              test::PaginePdf(kDati + u"uno.pdf"_qs) + test::PaginePdf(kDati + u"due.pdf"_qs));
    {
        // An empty folder makes the callback press Cancel, and the join must then return false.
        const auto timer = Scegli({}, {}, {});
        EXPECT_FALSE(UnisciDocumentiWordPdf(1, 10, db()));
    }

    {
        // No final name is given: exported documents keep their own names behind the employee's
        // prefix.
        const auto timer = Scegli({u"DUE.pdf"_qs}, {}, uscita);
        EsportaDocumentiDipendente(1, 10, db());
    }
    EXPECT_EQ(QDir(uscita).entryList(QDir::Files), QStringList{u"ROSSI MARIO 01021980 2021_01_05 DUE.pdf"_qs});
    {
        // The folder of the last export is offered again.
        const auto timer = Scegli({}, {}, {});
        // Cancelled at once; the window is opened only to read the folder it proposes.
        EsportaDocumentiDipendente(1, 10, db());
    }
    EXPECT_EQ(cartellaProposta, uscita);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));
}

TEST_F(OperazioniDocumentiTest, TheEmployeesDocumentsGoThroughTheDocumentSendingWhichTellsMissingSettings)
{
    // The sending itself is tested with the mail servers; here only that the tab's request reaches it.
    InviaDocumentiEmailScheda({1, 10, u"ROSSI"_qs, u"MARIO"_qs, u"mario@example.it"_qs},
                                  {u"2021_01_05 UNO.pdf"_qs}, nullptr, db());
    // The set-up gives no mail settings, so this message is the sign that the request arrived.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Impostazioni email non impostate."_qs});
}

} // namespace
