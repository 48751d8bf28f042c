/*
 * Checks the HTML page class and the two e-mail windows. The windows are never run with exec: the
 * tests find the widgets by object name, set their text, click the buttons and read result()
 * directly. The fixture's temporary folder holds the message files, so what a confirm or a cancel
 * leaves on disk can be compared with what was written before.
 */
#include "core/documents/catalogoprototipi.h"
#include "documents/output/email/paginahtml.h"
#include "documents/output/email/widgets/f_gestioneemail.h"
#include "documents/output/email/widgets/f_gestionemodificaanteprimaemail.h"
#include "documents/output/templates/prototipipredefiniti.h"
#include "records/company/email.h"
#include "tests/support/installazionediprova.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using test::InstallazioneDiProva;

namespace {

// One page serves several checks: a remote image that must not be fetched, a style sheet colour
// that disagrees with the inline one, a quoted font list, a line break inside the body, and a
// second paragraph that must survive the rewriting.
const QByteArray kPagina = "<html><head><style>p { color: red }</style></head><body>"
                           "<img src=\"http://192.0.2.1/traccia.png\">"
                           "<p id=\"CorpoTesto\" style=\"color: navy; font-family: 'Liberation Serif', serif; "
                           "font-size: 14pt\">Gentile Mario,<br>in allegato i documenti.</p>"
                           "<p>Firma</p></body></html>";

TEST(PaginaHtml, AnElementIsFoundByItsIdReadAndRewrittenAsEscapedLines)
{
    PaginaHtml p;
    ASSERT_TRUE(p.Carica(kPagina));
    EXPECT_TRUE(p.HaElemento("CorpoTesto"));
    EXPECT_FALSE(p.HaElemento("Altro"));
    // The line break adds no character to the text, so the two lines run together after the comma.
    EXPECT_EQ(p.Testo("CorpoTesto"), u"Gentile Mario,in allegato i documenti."_qs);
    EXPECT_EQ(p.Stile("CorpoTesto", u"font-size"_qs), u"14pt"_qs);
    // The style element says red for paragraphs; navy shows that Stile answers from the element's
    // own attribute.
    EXPECT_EQ(p.Stile("CorpoTesto", u"color"_qs), u"navy"_qs);
    p.ImpostaRighe("CorpoTesto", {u"Riga <b>uno</b> & due"_qs, u"Città"_qs});
    const QString html = QString::fromUtf8(p.Html());
    EXPECT_TRUE(html.contains(u"Riga &lt;b&gt;uno&lt;/b&gt; &amp; due<br>"_qs)) << html.toStdString();
    // The neighbouring paragraph shows that the rewriting stops at the end of the element.
    EXPECT_TRUE(html.contains(u"<p>Firma</p>"_qs));
    PaginaHtml riletta;
    ASSERT_TRUE(riletta.Carica(p.Html()));
    // Reading the page back undoes the escaping, and the break between the two lines disappears
    // again, hence "dueCittà".
    EXPECT_EQ(riletta.Testo("CorpoTesto"), u"Riga <b>uno</b> & dueCittà"_qs);
}

class FinestreEmail : public ::testing::Test
{
protected:
    // Each call writes the same file name, so a second call replaces the first page and returns
    // the same path. A window opened on the first page has already read it in its constructor.
    QString Pagina(const QByteArray &html)
    {
        const QString f = dir.filePath(u"InvioEmailAzienda2024.html"_qs);
        InstallazioneDiProva::ScriviFile(f, html);
        return f;
    }
    QTemporaryDir dir;
};

TEST_F(FinestreEmail, ThePreviewEditsTheBodyAsLinesAndSavesThePageOnConfirm)
{
    const QString file = Pagina(kPagina);
    TF_GestioneModificaAnteprimaEmail f(file, u"studio@example.it"_qs, u"ufficio@acme.it"_qs, u"Oggetto "_qs);
    auto *testo = f.findChild<QPlainTextEdit *>(u"RE_TestoEmail"_qs);
    auto *conferma = f.findChild<QPushButton *>(u"PSB_Conferma"_qs);
    auto *browser = f.findChild<BrowserSenzaRisorse *>(u"WebBrowserEmail"_qs);
    ASSERT_TRUE(testo && conferma && browser);
    EXPECT_EQ(f.findChild<QLabel *>(u"L_DaValue"_qs)->text(), u"studio@example.it"_qs);
    EXPECT_EQ(testo->toPlainText(), u"Gentile Mario,in allegato i documenti."_qs);
    EXPECT_EQ(testo->font().family(), u"Liberation Serif"_qs);
    EXPECT_EQ(testo->font().pointSizeF(), 14);
    EXPECT_TRUE(conferma->isEnabled());

    // Loading is over by now, so this textChanged passes the m_caricata check and the page view
    // follows at once, before any confirm.
    testo->setPlainText(u"Buongiorno <Mario>,\necco i documenti."_qs);
    EXPECT_TRUE(browser->toPlainText().contains(u"Buongiorno <Mario>,"_qs)) << browser->toPlainText().toStdString();
    f.findChild<QLineEdit *>(u"E_AValue"_qs)->setText(u"altro@acme.it"_qs);
    conferma->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Destinatari(), u"altro@acme.it"_qs);
    // The window was opened with "Oggetto " and a trailing space, which the getter trims.
    EXPECT_EQ(f.Oggetto(), u"Oggetto"_qs);
    const QString salvata = QString::fromUtf8(InstallazioneDiProva::LeggiFile(file));
    // On disk the newline has become a break and the angle brackets entities, so the typed name
    // cannot turn into a tag.
    EXPECT_TRUE(salvata.contains(u"Buongiorno &lt;Mario&gt;,<br>ecco i documenti."_qs)) << salvata.toStdString();
    EXPECT_TRUE(salvata.contains(u"<p>Firma</p>"_qs));
}

// Two windows are covered: one on a page without the body element, where confirming is impossible,
// and one that is edited and then cancelled.
TEST_F(FinestreEmail, WithoutItsBodyElementOrOnCancelNothingChanges)
{
    const QString file = Pagina("<html><body><p>senza corpo</p></body></html>");
    TF_GestioneModificaAnteprimaEmail senza(file, {}, {}, {});
    EXPECT_FALSE(senza.findChild<QPushButton *>(u"PSB_Conferma"_qs)->isEnabled());
    const QString altro = Pagina("<html><body><p id=\"CorpoTesto\">testo</p></body></html>");
    TF_GestioneModificaAnteprimaEmail f(altro, {}, {}, {});
    auto *testo = f.findChild<QPlainTextEdit *>(u"RE_TestoEmail"_qs);
    EXPECT_EQ(testo->font().pointSizeF(), 12); // no size in the page
    testo->setPlainText(u"cambiato"_qs);
    f.findChild<QPushButton *>(u"PSB_Annulla"_qs)->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    // The edit reached only the page in memory, so the file must still match byte for byte.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(altro), "<html><body><p id=\"CorpoTesto\">testo</p></body></html>");
}

TEST_F(FinestreEmail, TheSentEmailShowsItsRowAndLoadsNothingItRefersTo)
{
    records::TEmail e;
    e.SetDT_INVI(QDate(2024, 3, 5));
    e.SetORA_INV(u"09:08:07"_qs);
    e.SetTIP_EMA(2);
    e.SetIND_DST(u"<b>ufficio@acme.it</b>"_qs);
    e.SetOGGETTO(u"Documenti"_qs);
    e.SetTESTO(QString::fromUtf8(kPagina));
    // A value of 1 would show the page's tags as plain text; 2 takes the HTML branch, which the
    // browser check below relies on.
    e.SetFOR_EMA(2);
    e.SetDES_ALL(u"- uno.pdf\n- due.pdf"_qs);
    TF_GestioneEmail f(e);
    EXPECT_EQ(f.findChild<QLabel *>(u"L_DataOraInvioValue"_qs)->text(), u"05/03/2024 09:08:07"_qs);
    EXPECT_EQ(f.findChild<QLabel *>(u"L_TipoEmailValue"_qs)->text(), u"Documentazione"_qs);
    EXPECT_EQ(f.findChild<QLabel *>(u"L_EmailDestinatarioValue"_qs)->textFormat(), Qt::PlainText);
    EXPECT_EQ(f.findChild<QPlainTextEdit *>(u"M_Allegati"_qs)->toPlainText(), u"- uno.pdf\n- due.pdf"_qs);
    auto *browser = f.findChild<BrowserSenzaRisorse *>(u"WebBrowser1"_qs);
    ASSERT_TRUE(browser);
    EXPECT_TRUE(browser->toPlainText().contains(u"in allegato i documenti."_qs));
    // Calls loadResource directly with a remote, a local and a relative address, since none of
    // these forms may yield data.
    for (const QString &u : {u"http://192.0.2.1/traccia.png"_qs, u"file:///etc/passwd"_qs, u"traccia.png"_qs})
        EXPECT_FALSE(browser->loadResource(QTextDocument::ImageResource, QUrl(u)).isValid()) << u.toStdString();
}

// The shipped HTML messages open in the preview with their text to edit.
TEST_F(FinestreEmail, TheShippedHtmlMessagesHaveTheirTextToEdit)
{
    // Writes each HTML template of the catalogue into the temporary folder and opens it in the
    // preview; the trace names the template when a check fails.
    for (const core::VocePrototipo &v : core::CatalogoPrototipi()) {
        if (v.formato != core::FormatoPrototipo::Html)
            continue;
        SCOPED_TRACE(v.nome.toStdString());
        ASSERT_TRUE(ScriviPrototipoPredefinito(v, dir.path()).ok);
        TF_GestioneModificaAnteprimaEmail f(dir.filePath(v.File()), u"studio@example.it"_qs, u"ufficio@acme.it"_qs,
                                            u"Oggetto"_qs);
        auto *testo = f.findChild<QPlainTextEdit *>(u"RE_TestoEmail"_qs);
        ASSERT_TRUE(testo);
        EXPECT_TRUE(testo->toPlainText().contains(u"in allegato"_qs) || testo->toPlainText().contains(u"a parte"_qs))
            << testo->toPlainText().toStdString();
        // An enabled button means that the body element was found and its text was not empty.
        EXPECT_TRUE(f.findChild<QPushButton *>(u"PSB_Conferma"_qs)->isEnabled());
    }
}

} // namespace
