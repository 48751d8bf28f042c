/*
 * Takes the window that builds an employee's health record from the PDFs of his folder through
 * whole runs, with real files, a real archive and a local SMTP server. The fixture prepares the
 * employee, his documents, the mail templates and the account. A test ticks rows and boxes, then
 * calls Elabora, which starts the work and turns the closing list of steps into texts ending in
 * "ok" or "ko". The first test follows a run that succeeds throughout; the others look at what is
 * refused before anything is made and at what fails along the way. Files, mails received and the
 * delivery date DAT_COC in the database confirm what the list reports.
 */
#include "core/base/orologio.h"
#include "core/ui/icone.h"
#include "documents/output/selezione/f_seleziona_per_cartella.h"
#include "documents/output/selezione/tests/ambienteselezione.h"
#include "forms/registry/f_risultatooperazioni.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/strumentipdf.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using test::InstallazioneDiProva;
using FinestraCartella = TF_Seleziona_Per_Cartella;

namespace {

// Holds the sample PDFs uno.pdf and due.pdf, whose texts "Primo" and "Secondo" let a test tell
// their order in the merged record.
const QString kDati = test::PercorsoSorgente(u"core/files/tests/data/"_qs);
// Must equal the COD_FIS written in SetUp, because the archive is opened with it as the password.
const QString kCodiceFiscale = u"RSSMRA80B01L219X"_qs;

// An employee with an address valid today, whose folder holds two PDFs, a protected-looking
// one and a Word document; the mail server of the tests takes what is sent.
class CartellaSanitaria : public test::ProvaArchivioPosta
{
protected:
    void SetUp() override
    {
        test::ProvaArchivioPosta::SetUp();
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SRL');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COGNOME, NOME, DAT_NAS, COD_FIS)
  VALUES (10, 1, 'ROSSI MARIO', 'ROSSI', 'MARIO', '1980-02-01', 'RSSMRA80B01L219X');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, EMAIL) VALUES (10, 1, '2020-01-01', 'mario.rossi@example.it');
)SQL"_qs);
        // Needs the rows above, from which the path is made.
        cartella = CartellaDipendente(10);
        // The older document is copied second and has the lower name; the times set below fix the
        // order in the grid whatever the copying did.
        ASSERT_TRUE(QFile::copy(kDati + u"uno.pdf"_qs, cartella + u"2021_01_05 VISITA MEDICA.pdf"_qs));
        ASSERT_TRUE(QFile::copy(kDati + u"due.pdf"_qs, cartella + u"2021_01_04 ESAMI.pdf"_qs));
        // The grid lists the newest first.
        const std::pair<QString, int> date[] = {{u"2021_01_05 VISITA MEDICA.pdf"_qs, 5},
                                                {u"2021_01_04 ESAMI.pdf"_qs, 4}};
        for (const auto &[nome, giorno] : date) {
            // A file's time can be set while it is open, and changing it calls for write access.
            QFile f(cartella + nome);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(
                f.setFileTime(QDateTime(QDate(2021, 1, giorno), QTime(9, 0)), QFileDevice::FileModificationTime));
        }
        // Its extension begins with "pdf", so a filter that looked just at the start of the
        // extension would let it into the grid.
        InstallazioneDiProva::ScriviFile(cartella + u"2021_01_03 LETTERA.pdfzs"_qs, "archivio");
        InstallazioneDiProva::ScriviFile(cartella + u"LETTERA.docx"_qs, "word");
        Modello(u"InvioEmailDipendenteCartella.html"_qs,
                "<html><body><p id=\"CorpoTesto\">La sua cartella sanitaria.</p></body></html>");
        // Template of the second, separate mail, the one that explains the password.
        Modello(u"InvioEmailDipendenteIstruzioniCartella.html"_qs,
                "<html><body><p id=\"CorpoTesto\">La password e' il suo codice fiscale.</p></body></html>");
        // The server has to be listening first, as PostaInChiaro writes its port into the
        // redirection.
        ASSERT_TRUE(server.Avviato());
        PostaInChiaro(server);
    }

    // Looks for the exact text of the document column, which shows names without their extension.
    // A miss records a failure and returns row 0, so the caller goes on with the first row instead
    // of a null item.
    static int Riga(FinestraCartella &f, const QString &nome)
    {
        for (int r = 0; r < test::Controllo<QTableWidget>(f, u"ASG_Documenti"_qs)->rowCount(); ++r)
            if (test::Controllo<QTableWidget>(f, u"ASG_Documenti"_qs)->item(r, FinestraCartella::ColDocumento)->text()
                == nome)
                return r;
        ADD_FAILURE() << "no row " << nome.toStdString();
        return 0;
    }
    // Changes the check state of the item itself, with no mouse; the window reacts to the change
    // as its total and boxes show.
    static void Spunta(FinestraCartella &f, const QString &nome, bool spuntata = true)
    {
        test::Controllo<QTableWidget>(f, u"ASG_Documenti"_qs)
            ->item(Riga(f, nome), FinestraCartella::ColSpunta)
            ->setCheckState(spuntata ? Qt::Checked : Qt::Unchecked);
    }
    // Runs Elabora; the steps listed at the end with their outcome.
    static QStringList Elabora(FinestraCartella &f)
    {
        QStringList passi;
        // The list of outcomes is modal and would hold up PSB_ElaboraClick, so its reader is set
        // up before the call.
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *d = qobject_cast<forms::TF_RisultatoListaOperazioniEffettuate *>(w);
            if (!d)
                return;
            // The outcome is shown as an icon without text, so it is recognised by comparing its
            // pixels with those of the success icon at the same size.
            const QImage riuscito = core::IconaEsito(true).pixmap(16).toImage();
            const auto *esiti = test::Controllo<QTableWidget>(*d, u"ASG_Esiti"_qs);
            for (int r = 0; r < esiti->rowCount(); ++r)
                if (esiti->item(r, 0))
                    passi << esiti->item(r, 0)->text()
                            + (esiti->item(r, 1)->icon().pixmap(16).toImage() == riuscito ? u" ok"_qs : u" ko"_qs);
            // Closing the list lets PSB_ElaboraClick return.
            d->accept();
        });
        f.PSB_ElaboraClick();
        // Empty when no list was shown, which is how the tests recognise a run stopped before its
        // first step.
        return passi;
    }
    // Returns what 7z prints, or an empty text when it exits with an error, as it does on a wrong
    // password.
    static QString SetteZip(const QStringList &argomenti)
    {
        QProcess p;
        p.start(u"7z"_qs, argomenti);
        p.waitForFinished(30000);
        return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
    }

    // A member, so it keeps listening for the whole test, well after SetUp has returned.
    test::ServerSmtpDiTest server;
    QString cartella;
};

TEST_F(CartellaSanitaria, TheTickedPdfsBecomeTheZippedRecordOnTheDesktopByEmailAndTheDeliveryDate)
{
    FinestraCartella f(1, 10, db());
    // Fills the grid and the fields; the checks on rows and names below rely on it.
    ASSERT_TRUE(f.Carica());
    // Only the plain PDFs are offered.
    ASSERT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Documenti"_qs)->rowCount(), 2);
    const QString oggi = core::Oggi().toString(u"yyyy_MM_dd"_qs);
    EXPECT_EQ(test::Controllo<QLineEdit>(f, u"MLE_NomeDocumento"_qs)->text(),
              oggi + u" - CARTELLA SANITARIA E DI RISCHIO.pdf"_qs);
    EXPECT_TRUE(test::Controllo<QCheckBox>(f, u"MLChB_InviaEmail"_qs)->isEnabled());
    EXPECT_FALSE(test::Controllo<QCheckBox>(f, u"MLChB_PasswordZip"_qs)->isEnabled());

    // With no row ticked the run ends with a message and makes nothing.
    f.PSB_ElaboraClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Selezionare almeno un file"_qs});

    // The box rules.
    test::Controllo<QCheckBox>(f, u"MLChB_CreaZip"_qs)->setChecked(true);
    EXPECT_TRUE(test::Controllo<QCheckBox>(f, u"MLChB_PasswordZip"_qs)->isEnabled());
    test::Controllo<QCheckBox>(f, u"MLChB_PasswordZip"_qs)->setChecked(true);
    EXPECT_TRUE(test::Controllo<QCheckBox>(f, u"MLChB_InviaEmailSeparata"_qs)->isEnabled());
    // Ticking the password also ticks the separate mail, which would otherwise leave the recipient
    // without the instructions.
    EXPECT_TRUE(test::Controllo<QCheckBox>(f, u"MLChB_InviaEmailSeparata"_qs)->isChecked());
    // A password without an archive has no meaning, so dropping the archive clears both boxes that
    // depend on it.
    test::Controllo<QCheckBox>(f, u"MLChB_CreaZip"_qs)->setChecked(false);
    EXPECT_FALSE(test::Controllo<QCheckBox>(f, u"MLChB_PasswordZip"_qs)->isChecked());
    EXPECT_FALSE(test::Controllo<QCheckBox>(f, u"MLChB_InviaEmailSeparata"_qs)->isChecked());
    test::Controllo<QCheckBox>(f, u"MLChB_CreaZip"_qs)->setChecked(true);
    test::Controllo<QCheckBox>(f, u"MLChB_PasswordZip"_qs)->setChecked(true);
    // With these three, the six boxes are ticked: the separate mail was ticked along with the
    // password.
    for (QCheckBox *c : {test::Controllo<QCheckBox>(f, u"MLChB_CopiaDesktop"_qs),
                         test::Controllo<QCheckBox>(f, u"MLChB_InviaEmail"_qs),
                         test::Controllo<QCheckBox>(f, u"MLChB_AggiornaDataConsegna"_qs)})
        c->setChecked(true);

    // Ticks by name: the row with VISITA MEDICA is taken and the tests' other PDF is not.
    f.PSB_SelezionaVisMedClick();
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Documenti"_qs)
                  ->item(Riga(f, u"2021_01_05 VISITA MEDICA"_qs), FinestraCartella::ColSpunta)
                  ->checkState(),
              Qt::Checked);
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Documenti"_qs)
                  ->item(Riga(f, u"2021_01_04 ESAMI"_qs), FinestraCartella::ColSpunta)
                  ->checkState(),
              Qt::Unchecked);
    f.PSB_DeselezionaTuttiClick();
    EXPECT_EQ(test::Controllo<QLabel>(f, u"L_DocumentiSelezionati"_qs)->text(),
              u"Documenti Selezionati : 0 - 0,00 MB"_qs);
    // Ticked in the order wanted in the record: the grid's order holds.
    Spunta(f, u"2021_01_05 VISITA MEDICA"_qs);
    Spunta(f, u"2021_01_04 ESAMI"_qs);
    // A ticked row is also coloured, so the document's cell is checked besides its mark.
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Documenti"_qs)
                  ->item(Riga(f, u"2021_01_04 ESAMI"_qs), FinestraCartella::ColDocumento)
                  ->background()
                  .color(),
              QColor(182, 202, 234));
    EXPECT_TRUE(test::Controllo<QLabel>(f, u"L_DocumentiSelezionati"_qs)
                    ->text()
                    .startsWith(u"Documenti Selezionati : 2 - 0,"_qs));

    messaggi.Pulisci();
    const QStringList passi = Elabora(f);
    // The merge comes first, then one step for each of the six boxes but the password, which
    // belongs to the archive's step. The delivery date is last, after the mails it depends on.
    EXPECT_EQ(
        passi,
        (QStringList{u"Unione documenti ok"_qs, u"Creazione file compresso (zip) ok"_qs, u"Copia file sul Dektop ok"_qs,
                     u"Invio email ok"_qs, u"Invio email istruzioni ok"_qs, u"Aggiorna data consegna cartella ok"_qs}))
        << qPrintable(messaggi.Testi().join(u'\n'));

    // The record is written into the employee's folder, next to the documents it was made from.
    const QString pdf = cartella + oggi + u" - CARTELLA SANITARIA E DI RISCHIO.pdf"_qs;
    // The page counts add up: nothing was lost or repeated in the merge.
    EXPECT_EQ(test::PaginePdf(pdf), test::PaginePdf(kDati + u"uno.pdf"_qs) + test::PaginePdf(kDati + u"due.pdf"_qs));
    // In grid order.
    const QString testo = test::TestoPdf(pdf);
    EXPECT_LT(testo.indexOf(u"Primo"_qs), testo.indexOf(u"Secondo"_qs)) << qPrintable(testo);
    // indexOf gives -1 for a missing text, and -1 would pass the comparison above; this rules it
    // out.
    EXPECT_GE(testo.indexOf(u"Primo"_qs), 0);
    const QString nomeZip = oggi + u" - CARTELLA SANITARIA E DI RISCHIO.ZIP"_qs;
    const QString zip = cartella + nomeZip;
    // AES-256 under the fiscal code, the PDF under its bare name.
    const QString elenco = SetteZip({u"l"_qs, u"-slt"_qs, u"-p"_qs + kCodiceFiscale, zip});
    // A path of the disk inside the archive would show folder names to the recipient, so the entry
    // must be the file name alone.
    EXPECT_TRUE(elenco.contains(u"Path = "_qs + QFileInfo(pdf).fileName())) << qPrintable(elenco);
    EXPECT_TRUE(elenco.contains(u"AES-256"_qs)) << qPrintable(elenco);
    // The right password is tried first: it proves that 7z runs and the archive is whole, so the
    // empty answer below can be put down to the wrong password.
    EXPECT_FALSE(SetteZip({u"t"_qs, u"-p"_qs + kCodiceFiscale, zip}).isEmpty());
    EXPECT_TRUE(SetteZip({u"t"_qs, u"-pSBAGLIATA"_qs, zip}).isEmpty());
    // The copy on the desktop has the employee's name in front, as it leaves the folder that told
    // whose it is.
    EXPECT_TRUE(QFileInfo(core::GetCartellaDesktop() + u"/ROSSI MARIO - "_qs + nomeZip).isFile());

    const QList<test::MessaggioRicevuto> ricevuti = server.Messaggi();
    ASSERT_EQ(ricevuti.size(), 2);
    EXPECT_EQ(ricevuti[0].destinatari.first(), u"mario.rossi@example.it"_qs);
    EXPECT_TRUE(ricevuti[0].dati.contains(nomeZip.toUtf8())) << ricevuti[0].dati.left(3000).toStdString();
    // The instructions travel apart from the archive they open.
    EXPECT_FALSE(ricevuti[1].dati.contains(nomeZip.toUtf8()));
    EXPECT_EQ(t.Scalare(u"SELECT DAT_COC FROM DIPENDENTI WHERE COD_DIP = 10"_qs).toDate(), core::Oggi());
    // The ticks are reset.
    EXPECT_EQ(test::Controllo<QLabel>(f, u"L_DocumentiSelezionati"_qs)->text(),
              u"Documenti Selezionati : 0 - 0,00 MB"_qs);

    // Closing keeps the six boxes for the next opening.
    f.reject();
    // A second window on the same employee, to show that the boxes come from what the first one
    // stored and not from its own state.
    FinestraCartella g(1, 10, db());
    ASSERT_TRUE(g.Carica());
    for (const QString &nome :
         {u"MLChB_CreaZip"_qs, u"MLChB_PasswordZip"_qs, u"MLChB_CopiaDesktop"_qs, u"MLChB_InviaEmail"_qs,
          u"MLChB_InviaEmailSeparata"_qs, u"MLChB_AggiornaDataConsegna"_qs})
        EXPECT_TRUE(test::Controllo<QCheckBox>(g, nome)->isChecked()) << qPrintable(nome);
}

TEST_F(CartellaSanitaria, AboveTenMegabytesNoEmailAndWithoutAFiscalCodeTheZipIsNotMadePlainAndNothingIsSent)
{
    // 11 * 1048576 is 11534336 bytes, past the limit of 10 * 1048576 = 10485760. The content is no
    // real PDF, which does not matter here because the file is never merged.
    InstallazioneDiProva::ScriviFile(cartella + u"2021_01_06 GRANDE.pdf"_qs, QByteArray(11 * 1048576, 'x'));
    t.Esegui(u"UPDATE DIPENDENTI SET COD_FIS = NULL"_qs);
    FinestraCartella f(1, 10, db());
    ASSERT_TRUE(f.Carica());
    test::Controllo<QCheckBox>(f, u"MLChB_InviaEmail"_qs)->setChecked(true);
    Spunta(f, u"2021_01_06 GRANDE"_qs);
    // The box is disabled and also cleared, or the mail would still be sent with the tick left
    // from before.
    EXPECT_FALSE(test::Controllo<QCheckBox>(f, u"MLChB_InviaEmail"_qs)->isEnabled());
    EXPECT_FALSE(test::Controllo<QCheckBox>(f, u"MLChB_InviaEmail"_qs)->isChecked());
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(u"ATTENZIONE!!! I documenti superano i 10 MByte."_qs));
    // Back under the limit the box can be used again, but it does not tick itself: the test ticks
    // it anew below.
    Spunta(f, u"2021_01_06 GRANDE"_qs, false);
    EXPECT_EQ(test::Controllo<QLabel>(f, u"L_DocumentiSelezionati"_qs)->text(),
              u"Documenti Selezionati : 0 - 0,00 MB"_qs);
    EXPECT_TRUE(test::Controllo<QCheckBox>(f, u"MLChB_InviaEmail"_qs)->isEnabled());

    // The instructions would tell the employee the password is a fiscal code he has not.
    test::Controllo<QCheckBox>(f, u"MLChB_CreaZip"_qs)->setChecked(true);
    test::Controllo<QCheckBox>(f, u"MLChB_PasswordZip"_qs)->setChecked(true);
    test::Controllo<QCheckBox>(f, u"MLChB_InviaEmail"_qs)->setChecked(true);
    Spunta(f, u"2021_01_05 VISITA MEDICA"_qs);
    messaggi.Pulisci();
    // The missing code is found before the merge, so the run leaves neither archive nor record and
    // shows no list of steps.
    EXPECT_TRUE(Elabora(f).isEmpty());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Codice fiscale del dipendente non impostato: impossibile proteggere il "
                                            "file compresso con password."_qs});
    const QString oggi = core::Oggi().toString(u"yyyy_MM_dd"_qs);
    EXPECT_FALSE(QFileInfo::exists(cartella + oggi + u" - CARTELLA SANITARIA E DI RISCHIO.ZIP"_qs));
    EXPECT_FALSE(QFileInfo::exists(cartella + oggi + u" - CARTELLA SANITARIA E DI RISCHIO.pdf"_qs));
    EXPECT_TRUE(server.Messaggi().isEmpty());
}

// Without an address the e-mails chosen are failed steps, said once, and the delivery
// date is not written; a failed read of the employee stops before anything is made.
TEST_F(CartellaSanitaria, WithoutAnAddressOrWithAFailedReadTheRecordSaysWhyNot)
{
    t.Esegui(u"UPDATE DIP_STORICO SET EMAIL = NULL"_qs);
    FinestraCartella f(1, 10, db());
    ASSERT_TRUE(f.Carica());
    test::Controllo<QCheckBox>(f, u"MLChB_CreaZip"_qs)->setChecked(true);
    test::Controllo<QCheckBox>(f, u"MLChB_PasswordZip"_qs)->setChecked(true);
    test::Controllo<QCheckBox>(f, u"MLChB_InviaEmail"_qs)->setChecked(true);
    test::Controllo<QCheckBox>(f, u"MLChB_AggiornaDataConsegna"_qs)->setChecked(true);
    // Nobody ticked this box here: the password did, and the step of the instructions below comes
    // from it.
    ASSERT_TRUE(test::Controllo<QCheckBox>(f, u"MLChB_InviaEmailSeparata"_qs)->isChecked());
    Spunta(f, u"2021_01_05 VISITA MEDICA"_qs);
    messaggi.Pulisci();
    // Merge and archive do not need the address and succeed. The date fails with the mails, since
    // nothing was delivered.
    EXPECT_EQ(Elabora(f), (QStringList{u"Unione documenti ok"_qs, u"Creazione file compresso (zip) ok"_qs,
                                       u"Invio email ko"_qs, u"Invio email istruzioni ko"_qs,
                                       u"Aggiorna data consegna cartella ko"_qs}));
    // Two mails failed for the same reason, yet the user reads it once.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Indirizzo email del dipendente non impostato."_qs});
    EXPECT_TRUE(server.Messaggi().isEmpty());
    EXPECT_TRUE(t.Scalare(u"SELECT DAT_COC FROM DIPENDENTI WHERE COD_DIP = 10"_qs).isNull());

    const QString oggi = core::Oggi().toString(u"yyyy_MM_dd"_qs);
    // The files of the first run are removed, or the last check could not tell whether the second
    // run had made the record.
    QFile::remove(cartella + oggi + u" - CARTELLA SANITARIA E DI RISCHIO.ZIP"_qs);
    QFile::remove(cartella + oggi + u" - CARTELLA SANITARIA E DI RISCHIO.pdf"_qs);
    // Without the table the read itself fails, which must be told apart from an employee who has
    // no address.
    t.Esegui(u"DROP TABLE DIP_STORICO"_qs);
    Spunta(f, u"2021_01_05 VISITA MEDICA"_qs);
    messaggi.Pulisci();
    EXPECT_TRUE(Elabora(f).isEmpty());
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().first().startsWith(u"Impossibile leggere la tabella DIP_STORICO: "_qs))
        << messaggi.Testi().first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(cartella + oggi + u" - CARTELLA SANITARIA E DI RISCHIO.pdf"_qs));
}

// A refused send is a failed step, and the delivery date stays as it was.
TEST_F(CartellaSanitaria, ARefusedSendLeavesTheDeliveryDate)
{
    // A date neither empty nor today's, so that a cleared value and a freshly written one would
    // both show.
    t.Esegui(u"UPDATE DIPENDENTI SET DAT_COC = '2020-05-05' WHERE COD_DIP = 10"_qs);
    test::OpzioniSmtpDiTest o;
    // The server refuses the recipient with a permanent error, so the sending fails after the
    // connection has succeeded.
    o.risposte.insert("RCPT", "550 5.1.1 Casella inesistente");
    test::ServerSmtpDiTest rifiuta(o);
    ASSERT_TRUE(rifiuta.Avviato());
    // Called again after the fixture's own call, it points the account to this server, which must
    // be running for its port to be known.
    PostaInChiaro(rifiuta);
    FinestraCartella f(1, 10, db());
    ASSERT_TRUE(f.Carica());
    test::Controllo<QCheckBox>(f, u"MLChB_InviaEmail"_qs)->setChecked(true);
    test::Controllo<QCheckBox>(f, u"MLChB_AggiornaDataConsegna"_qs)->setChecked(true);
    Spunta(f, u"2021_01_05 VISITA MEDICA"_qs);
    // No archive was asked for, so there is neither its step nor the one of the instructions.
    EXPECT_EQ(Elabora(f), (QStringList{u"Unione documenti ok"_qs, u"Invio email ko"_qs,
                                       u"Aggiorna data consegna cartella ko"_qs}));
    EXPECT_EQ(t.Scalare(u"SELECT DAT_COC FROM DIPENDENTI WHERE COD_DIP = 10"_qs).toDate(), QDate(2020, 5, 5));
}

TEST_F(CartellaSanitaria, AMissingTemplateIsNamedToTheUserAndOnlyItsStepFails)
{
    // The templates are the practice's own files: the message says which one to supply.
    const QString modello = core::GetCartellaPrototipi() + u"InvioEmailDipendenteIstruzioniCartella.html"_qs;
    // SetUp has written this template, so it is taken away before the window is opened.
    ASSERT_TRUE(QFile::remove(modello));
    FinestraCartella f(1, 10, db());
    ASSERT_TRUE(f.Carica());
    test::Controllo<QCheckBox>(f, u"MLChB_CreaZip"_qs)->setChecked(true);
    test::Controllo<QCheckBox>(f, u"MLChB_PasswordZip"_qs)->setChecked(true);
    test::Controllo<QCheckBox>(f, u"MLChB_InviaEmail"_qs)->setChecked(true);
    ASSERT_TRUE(test::Controllo<QCheckBox>(f, u"MLChB_InviaEmailSeparata"_qs)->isChecked());
    Spunta(f, u"2021_01_05 VISITA MEDICA"_qs);
    // The mail with the archive has its own template and still goes out; the step of the
    // instructions fails alone.
    EXPECT_EQ(Elabora(f), (QStringList{u"Unione documenti ok"_qs, u"Creazione file compresso (zip) ok"_qs,
                                       u"Invio email ok"_qs, u"Invio email istruzioni ko"_qs}));
    EXPECT_EQ(server.Messaggi().size(), 1);
    // The full path is expected in the message, so the user learns both the name of the file and
    // where to put it.
    EXPECT_TRUE(messaggi.Testi().join(u'\n').contains(modello)) << messaggi.Testi().join(u'\n').toStdString();
}

} // namespace
