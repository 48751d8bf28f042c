// The visit's documents tab over the installed document output: the real conversion, copy
// and sending behind its buttons.

#include "core/base/orologio.h"
#include "core/db/nomi.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/segreti.h"
#include "core/files/servizifile.h"
#include "documents/output/email/personalizzazioniemail.h"
#include "documents/output/email/tests/partimime.h"
#include "documents/output/office/anteprima.h"
#include "documents/output/operazioni/operazionidocumenti.h"
#include "documents/output/selezione/f_gestioneselezionedocumenti.h"
#include "forms/registry/fr_documentidipendente.h"
#include "forms/registry/tests/selezionedocumenti.h"
#include "forms/visit/tests/dati_visita.h"
#include "shell/settings/connessioneposta.h"
#include "tests/support/attese.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/nodimodello.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/serverpostaditest.h"
#include "tests/support/strumentipdf.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using namespace vorkan;
using test::InstallazioneDiProva;

namespace {

const QString kDati = test::PercorsoSorgente(u"core/files/tests/data/"_qs);
const QString kDatiOffice = test::PercorsoSorgente(u"documents/output/office/tests/data/"_qs);

// A test installation with the real OperazioniDocumentiOutput behind the tab, working in the
// folder of employee 10 of company 1. Tests put their files there with Copia, then call Apri;
// Griglia, Pulsante, Seleziona and Documenti use the form, so they need Apri to have run.
class DocumentiVisitaOutput : public test::ProvaVisita
{
protected:
    DocumentiVisitaOutput()
    {
        inst.ImpostaRoot(inst.Cartella(), {}, u"<LibreOffice><Timeout>600</Timeout></LibreOffice>"_qs);
        QDir().mkpath(core::GetCartellaDocumenti());
        // The flags ask for the employee's folder, not the company's. The check is an EXPECT
        // because an ASSERT returns from its function, which a constructor does not allow.
        const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(false, true, 1, 10, db());
        EXPECT_TRUE(p.ok) << qPrintable(p.errore);
        cartella = p.percorso;
        forms::RegistraOperazioniDocumenti(&operazioni);
    }
    ~DocumentiVisitaOutput() override
    {
        // The registry was given a pointer to a member of this fixture, so it is cleared before
        // that member is destroyed.
        forms::RegistraOperazioniDocumenti(nullptr);
        // Only the e-mail test sets redirections; clearing them here keeps them from reaching the
        // next test.
        shell::ImpostaReindirizzamentiPosta({});
    }
    void Copia(const QString &sorgente, const QString &nome)
    {
        // A failed ASSERT leaves this helper only; the test itself goes on.
        ASSERT_TRUE(QFile::copy(sorgente, cartella + nome)) << qPrintable(sorgente);
    }
    void Apri()
    {
        v = Visita(NuovaVisita(test::kVisitaMedica));
        // Qualified because this class's own Apri hides the inherited one.
        f = ProvaVisita::Apri(*v);
        test::Controllo<QTabWidget>(*f, u"PageControl1"_qs)
            ->setCurrentWidget(test::Controllo<QWidget>(*f, u"TS_Documenti"_qs));
    }
    core::TGrigliaDocumenti *Griglia() const
    {
        return test::Controllo<core::TGrigliaDocumenti>(*f, u"ASG_Dip_Documenti"_qs);
    }
    QPushButton *Pulsante(const QString &nome) const { return test::Controllo<QPushButton>(*f, nome); }
    void Seleziona(const QStringList &nomi)
    {
        ASSERT_TRUE(test::SelezionaDocumenti(*Griglia(), nomi)) << qPrintable(nomi.join(u','));
    }
    QStringList Documenti() const
    {
        QStringList nomi;
        const core::TGrigliaDocumenti *g = Griglia();
        // Column 0 holds the name and column 1 the extension, which the grid shows in capitals:
        // "UNO.pdf" reads back as "UNO.PDF". Rows without a name are passed over.
        for (int r = 0; r < g->rowCount(); ++r)
            if (const QTableWidgetItem *c = g->item(r, 0); c && !c->text().isEmpty())
                nomi << c->text() + u'.' + g->item(r, 1)->text();
        // Sorted so that the comparisons do not depend on the grid's order.
        nomi.sort();
        return nomi;
    }

    InstallazioneDiProva inst;
    test::RegistratoreAperture aperture;
    documents::OperazioniDocumentiOutput operazioni;
    QString cartella;
    // The form is opened on *v, so v is declared first: members are destroyed in reverse order,
    // and the form goes before its record.
    std::unique_ptr<records::TR_Visita> v;
    std::unique_ptr<forms::TF_Visita> f;
};

TEST_F(DocumentiVisitaOutput, WordAndPdfAreJoinedUnderTodaysProposedNameWithAllTheirPages)
{
    Copia(kDatiOffice + u"certificato.docx"_qs, u"REFERTO.docx"_qs);
    Copia(kDati + u"uno.pdf"_qs, u"UNO.pdf"_qs);
    // The Word document's own pages, exported apart.
    const QString riferimento = inst.Cartella() + u"REFERTO.docx"_qs;
    // Kept outside the employee's folder, so that the tab cannot list it among the documents.
    ASSERT_TRUE(QFile::copy(cartella + u"REFERTO.docx"_qs, riferimento));
    QString esportato;
    ASSERT_TRUE(documents::EsportaWordInPdf(riferimento, esportato));
    const int pagineWord = test::PaginePdf(esportato);
    // With 0 pages here, the sum checked below would hold even if the join had lost the Word
    // document.
    ASSERT_GT(pagineWord, 0);

    Apri();
    QString nomeProposto, cartellaProposta;
    {
        // Set up before the click, because the click does not return until the modal window is
        // closed, and this handler is what closes it. The braces keep the timer alive across the
        // click.
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *s = qobject_cast<documents::TF_GestioneSelezioneDocumenti *>(w);
            if (!s)
                return;
            nomeProposto = test::Controllo<QLineEdit>(*s, u"E_NomeDocFinale"_qs)->text();
            cartellaProposta = test::Controllo<QLineEdit>(*s, u"E_SalvaDocumentiIn"_qs)->text();
            QAbstractItemModel &albero = *test::Controllo<QTreeView>(*s, u"TreeView1"_qs)->model();
            // Ticks the two documents through the model, as a click on their check boxes would.
            for (const QModelIndex &i : test::NodiModello(albero))
                if (i.data().toString().endsWith(u"REFERTO.docx"_qs) || i.data().toString().endsWith(u"UNO.pdf"_qs))
                    albero.setData(i, Qt::Checked, Qt::CheckStateRole);
            test::Controllo<QAbstractButton>(*s, u"PSB_Conferma"_qs)->click();
        });
        Pulsante(u"SB_MergeDocPdf"_qs)->click();
    }
    const QString nome = core::Oggi().toString(u"yyyy_MM_dd"_qs) + u" DOCUMENTI DIPENDENTE.pdf"_qs;
    // The folder field ends with a separator, like cartella, so the two proposals joined must give
    // the full path.
    EXPECT_EQ(cartellaProposta + nomeProposto, cartella + nome);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));
    // If the Word document has 2 pages and uno.pdf has 1, the result must have 3: a lost or
    // repeated document changes the sum.
    EXPECT_EQ(test::PaginePdf(cartella + nome), pagineWord + test::PaginePdf(kDati + u"uno.pdf"_qs));
    // The finished PDF is opened once, and nothing else is.
    EXPECT_EQ(aperture.Percorsi(), QStringList{cartella + nome});
    // chopped(4) takes off ".pdf", since the grid shows ".PDF". The exact list also shows that the
    // grid was reloaded and that no intermediate file stayed in the folder. The dated name sorts
    // first because digits come before letters.
    EXPECT_EQ(Documenti(), (QStringList{nome.chopped(4) + u".PDF"_qs, u"REFERTO.DOCX"_qs, u"UNO.PDF"_qs}));
}

TEST_F(DocumentiVisitaOutput, ExportOfTheCurrentDocumentCopiesItAloneIntoTheChosenFolder)
{
    Copia(kDati + u"uno.pdf"_qs, u"UNO.pdf"_qs);
    Copia(kDati + u"due.pdf"_qs, u"DUE.pdf"_qs);
    const QString uscita = inst.Cartella() + u"uscita"_qs;
    ASSERT_TRUE(QDir().mkpath(uscita));
    Apri();
    // Both rows are selected, yet only DUE is expected in the folder: the command works on the
    // current document, not on the selection.
    Seleziona({u"DUE"_qs, u"UNO"_qs});
    // A cancelled folder dialog copies nothing, not even to the desktop it started on.
    for (const bool conferma : {false, true}) {
        // Names the pass, cancelled or confirmed, in a failure's message.
        SCOPED_TRACE(conferma);
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *dialogo = qobject_cast<QFileDialog *>(w);
            // Null for any other modal window, which the handler then leaves alone.
            auto *nome = dialogo ? dialogo->findChild<QLineEdit *>(u"fileNameEdit"_qs) : nullptr;
            if (!nome)
                return;
            if (!conferma) {
                dialogo->reject();
                return;
            }
            nome->setText(uscita);
            // Accepted only once the dialog reads the typed text as exactly that folder. The cast
            // is needed because QFileDialog makes accept protected, while in QDialog it is public.
            if (dialogo->selectedFiles() == QStringList{uscita})
                static_cast<QDialog *>(dialogo)->accept();
        });
        Pulsante(u"SB_CopiaDocDip2"_qs)->click();
    }
    // Built in the same way as in CopiaDocumentiInCartella, so the test does not fix the format of
    // name and birth date.
    const QString prefisso = core::PulisciNomeFile(core::GetNomeDipendenteDataNascita(10, db())).trimmed();
    // An exact list, so a copy of UNO would fail the test too.
    EXPECT_EQ(QDir(uscita).entryList(QDir::Files), QStringList{prefisso + u" DUE.pdf"_qs});
    // The bytes show that it is DUE's content, not just its name.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(uscita + u'/' + prefisso + u" DUE.pdf"_qs),
              InstallazioneDiProva::LeggiFile(kDati + u"due.pdf"_qs));
    // The dialog starts on the desktop, so a cancel taken for a choice would have left a PDF
    // there.
    EXPECT_TRUE(QDir(core::GetCartellaDesktop()).entryList({u"*.pdf"_qs}, QDir::Files).isEmpty());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));
}

TEST_F(DocumentiVisitaOutput, EmailTakesTheSelectedDocumentsToTheEmployeeWhileTheGaugeFollows)
{
    VORKAN_ASSERT_OK(core::CreaFileChiave());
    test::ServerSmtpDiTest server;
    ASSERT_TRUE(server.Avviato());
    // The account names 127.0.0.1:2525, which leads to the server's port.
    shell::ImpostaReindirizzamentiPosta({u"127.0.0.1:2525:127.0.0.1:%1"_qs.arg(server.Porta())});
    shell::ImpostazioniEmail impostazioni;
    impostazioni.nomeMittente = u"Studio Bianchi"_qs;
    impostazioni.emailMittente = u"studio@example.it"_qs;
    impostazioni.smtp = {{}, {}, 0, u"127.0.0.1"_qs, 2525, false, 4, true, false};
    impostazioni.oggettoDipendente = u"Documenti per @CognomeDipendente @NomeDipendente"_qs;
    documents::TPersonalizzazioniEmail e(db());
    e.ImpostaValori(impostazioni);
    VORKAN_ASSERT_OK(e.Sostituisci(), e);
    QDir().mkpath(core::GetCartellaPrototipi());
    // The empty line separates the template's headers from its body.
    InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + u"InvioEmailDipendente.eml"_qs,
                                     "Subject: x\n\nGentile @NomeDipendente @CognomeDipendente,\n"
                                     "in allegato i documenti.\n");
    // The recipient's address comes from this row; the message received below must carry the same
    // one.
    t.Esegui(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, EMAIL) VALUES (10, 1, '01/01/2020', "
             u"'anna.rossi@example.it')"_qs);
    Copia(kDati + u"uno.pdf"_qs, u"UNO.pdf"_qs);
    Copia(kDati + u"due.pdf"_qs, u"DUE.pdf"_qs);
    Apri();
    QProgressBar *g = test::Controllo<QProgressBar>(*f, u"G_Email"_qs);
    QList<int> valori;
    bool visibileA100 = false;
    // Visibility has to be read at the moment the value reaches 100, because the gauge is hidden
    // once the sending is over. isVisibleTo asks relative to the form, so the answer does not
    // depend on the form itself being on screen.
    QObject::connect(g, &QProgressBar::valueChanged, g, [&](int valore) {
        valori << valore;
        if (valore == 100)
            visibileA100 = g->isVisibleTo(f.get());
    });
    Seleziona({u"UNO"_qs, u"DUE"_qs});
    Pulsante(u"PSB_InviaEmail"_qs)->click();
    // Waits up to 60 seconds with the event loop running. The message alone is not enough: the
    // gauge may still be moving after the server has received it.
    QTRY_VERIFY_WITH_TIMEOUT(!server.Messaggi().isEmpty() && !g->isVisibleTo(f.get()), 60000);

    const QList<test::MessaggioRicevuto> ricevuti = server.Messaggi();
    // Exactly one message, with both documents in it; on failure the SMTP conversation is printed.
    ASSERT_EQ(ricevuti.size(), 1) << server.Conversazione().toStdString();
    EXPECT_EQ(ricevuti[0].destinatari, QStringList{u"anna.rossi@example.it"_qs});
    QStringList allegati;
    // An attachment is recognised by the file name in its Content-Disposition; parts that name
    // neither file, such as the text, are skipped.
    for (const test::ParteMime &p : test::PartiMime(ricevuti[0].dati)) {
        const QByteArray disposizione = p.Intestazione("Content-Disposition");
        for (const QString &nome : {u"UNO.pdf"_qs, u"DUE.pdf"_qs})
            if (disposizione.contains(nome.toUtf8())) {
                allegati << nome;
                EXPECT_EQ(p.dati, InstallazioneDiProva::LeggiFile(cartella + nome)) << qPrintable(nome);
            }
    }
    // The order of the attachments is left open, but a missing or repeated one still breaks the
    // comparison.
    allegati.sort();
    EXPECT_EQ(allegati, (QStringList{u"DUE.pdf"_qs, u"UNO.pdf"_qs}));
    // An ASSERT, because first and last need a list that is not empty.
    ASSERT_FALSE(valori.isEmpty());
    EXPECT_EQ(valori.first(), 0);
    EXPECT_EQ(valori.last(), 100);
    EXPECT_TRUE(visibileA100);
    EXPECT_TRUE(messaggi.Testi().contains(u"Email correttamente inviata."_qs))
        << qPrintable(messaggi.Testi().join(u'\n'));
}

} // namespace
