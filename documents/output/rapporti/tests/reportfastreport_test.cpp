// The quick-print layouts: filled by component name, the certificate and record rules, the PDF.
#include "documents/output/rapporti/reportfastreport.h"
#include "documents/output/rapporti/scritturartf.h"
#include "core/files/archiviozip.h"

#include "documents/output/office/libreoffice.h"

#include "tests/support/dialoghimodali.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The default path holds neither "idoneita" nor "cartella", so the certificate and record rules
// stay out of the way; tests of those rules pass a path of their own.
QString Applica(const QString &html, const QStringList &valori, const OpzioniReport &o = {},
                const QString &percorso = u"/t/audit c.html"_qs)
{
    return TReportFastReport::ApplicaInformazioni(html, percorso, valori, o);
}

// A failed open is recorded with EXPECT because ASSERT cannot be used in a function that returns a
// value. The file is flushed and closed when f goes out of scope, so the layout is complete on
// disk before the caller loads it.
QString Scrivi(const QTemporaryDir &dir, const QString &nome, const QByteArray &testo)
{
    QFile f(dir.filePath(nome));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
    return f.fileName();
}

TEST(ReportFastReport, ComponentsAreFilledByTheirId)
{
    QTemporaryDir dir;
    const QString firma = dir.filePath(u"firma.png"_qs);
    QFile f(firma);
    // The picture file is left empty: for the fill it is enough that it exists, as its content is
    // not decoded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct Caso {
        const char *nome;
        QString html;
        QStringList valori;
        QString atteso;
    };
    // The result is compared as a whole string, so markup around the component must come through
    // untouched. In the nested case a=1 replaces all up to the closing tag that matches the outer
    // div: the inner div and "y" go, while the div with "z" stays. The id must match exactly, in
    // either kind of quotes and at any place in the tag, and a line without '=' is skipped. For
    // the signature the old src goes, the new one is put first and the width is kept.
    const QList<Caso> casi = {
        {"memo, escaped, lines kept", u"<p id=\"nome\">x</p>"_qs, {u"nome=A & B\r\nC"_qs}, u"<p id=\"nome\">A &amp; B<br/>C</p>"_qs},
        {"nested tags of the same kind", u"<div id='a'><div>x</div>y</div><div>z</div>"_qs, {u"a=1"_qs},
         u"<div id='a'>1</div><div>z</div>"_qs},
        {"the name elsewhere first: text, another attribute, a longer id",
         u"<p>\"nome\"</p><p class=\"nome\">a</p><p id=\"nomeX\">b</p><P title='x' id='nome'>c</P>"_qs,
         {u"nome=1"_qs}, u"<p>\"nome\"</p><p class=\"nome\">a</p><p id=\"nomeX\">b</p><P title='x' id='nome'>1</P>"_qs},
        {"missing component skipped", u"<p id=\"nome\">x</p>"_qs, {u"altro=1"_qs, u"senza uguale"_qs},
         u"<p id=\"nome\">x</p>"_qs},
        {"empty list", u"<p id=\"nome\">x</p>"_qs, {}, u"<p id=\"nome\">x</p>"_qs},
        {"prescriptions end with a line", u"<p id=\"prescrizioniLimitazioniNote\"></p>"_qs,
         {u"prescrizioniLimitazioniNote=no"_qs}, u"<p id=\"prescrizioniLimitazioniNote\">no<br/> </p>"_qs},
        {"picture without its file hidden", u"a<img id=\"immagineLogo\" src=\"x.png\"/>b"_qs,
         {u"immagineLogo=/nessuno/logo.png"_qs}, u"ab"_qs},
        {"picture of another name left", u"<img id=\"foto\" src=\"x.png\">"_qs, {u"foto=/nessuno.png"_qs},
         u"<img id=\"foto\" src=\"x.png\">"_qs},
        {"picture from its file", u"<img id=\"immagineFirmaDottore\" src=\"x.png\" width=\"9\">"_qs,
         {u"immagineFirmaDottore="_qs + firma},
         u"<img src=\""_qs + QUrl::fromLocalFile(firma).toString() + u"\" id=\"immagineFirmaDottore\" width=\"9\">"_qs},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(Applica(c.html, c.valori), c.atteso) << c.nome;
}

TEST(ReportFastReport, CertificateAndRecordRules)
{
    // One paragraph for each thing the certificate rules touch: the parent's title, the new-visit
    // sentence, the periodic expiry and the precise expiry. What is left in the result tells which
    // rules ran.
    const QString certificato = u"<p id=\"genitoreTitolo\">g</p><p id=\"M_DaSottoporreANuovaVisita\">%s</p>"
                                "<p id=\"scadenzaPeriodicitaVisitaMedica\">s</p><p id=\"scadenzaPrecisaPeriodicitaVM\">"
                                "p</p>"_qs;
    OpzioniReport giorni;
    giorni.conGiorni = true;
    giorni.giorni = 30;
    giorni.minorenne = true;
    // With conGiorni and 30 days the new-visit paragraph gets the sentence with the number, and
    // the periodic expiry is removed although the list gives it "1 anno". The parent's title stays
    // because minorenne is set.
    EXPECT_EQ(Applica(certificato, {u"scadenzaPeriodicitaVisitaMedica=1 anno"_qs}, giorni, u"/t/idoneita_1.html"_qs),
              u"<p id=\"genitoreTitolo\">g</p><p id=\"M_DaSottoporreANuovaVisita\">Da sottoporre a nuova visita tra "
              "30 giorni.</p><p id=\"scadenzaPrecisaPeriodicitaVM\">p</p>"_qs);
    // Without minorenne and conGiorni, and with this pair of type and reason, none of the four
    // paragraphs is left, so the result is an empty string.
    OpzioniReport periodica;
    periodica.tipoVisita = 2;
    periodica.motivoPeriodica = 4;
    EXPECT_EQ(Applica(certificato, {}, periodica, u"/t/idoneita_1.html"_qs), QString());
    // Not a certificate: the same rules do not apply.
    EXPECT_EQ(Applica(certificato, {}, periodica), certificato);

    // With default options the two menarche components go and Memo30 stays. With donna set and
    // motivoStraordinaria at 3 it is the other way round. Joined to the certificate and filled
    // with the periodic options, Memo30 goes as well, which leaves nothing.
    const QString cartella = u"<p id=\"M_Menarca_Label\">l</p><p id=\"M_Menarca\">m</p><p id=\"Memo30\">s</p>"_qs;
    EXPECT_EQ(Applica(cartella, {}, {}, u"/t/cartella_1.html"_qs), u"<p id=\"Memo30\">s</p>"_qs);
    OpzioniReport donna;
    donna.donna = true;
    donna.motivoStraordinaria = 3;
    EXPECT_EQ(Applica(cartella, {}, donna, u"/t/cartella_1.html"_qs),
              u"<p id=\"M_Menarca_Label\">l</p><p id=\"M_Menarca\">m</p>"_qs);
    // A path of both kinds gets both sets of rules.
    EXPECT_EQ(Applica(certificato + cartella, {}, periodica, u"/t/idoneita cartella.html"_qs), QString());
}

TEST(ReportFastReport, LoadedLayoutsToPdf)
{
    QTemporaryDir dir;
    const QString primo = Scrivi(dir, u"primo.html"_qs, "<html><body><p id=\"nome\">x</p></body></html>");
    const QString secondo = Scrivi(dir, u"secondo.html"_qs, "<html><body><p>Secondo</p><p id=\"nome\">x</p></body></html>");
    QString errore;
    // A missing layout gives a null report and puts the full path in the message, which is
    // compared word for word.
    EXPECT_FALSE(TReportFastReport::Create(dir.filePath(u"manca.html"_qs), {}, {}, errore));
    EXPECT_EQ(errore, u"Il file "_qs + dir.filePath(u"manca.html"_qs) + u" non è stato trovato."_qs);
    auto r = TReportFastReport::Create(primo, {u"nome=ROSSI MARIO"_qs}, {}, errore);
    ASSERT_TRUE(r);
    const QString pdf = dir.filePath(u"uno.pdf"_qs);
    ASSERT_TRUE(r->EsportaPdf(pdf)) << r->UltimoErrore().toStdString();
    EXPECT_TRUE(test::TestoPdf(pdf).contains(u"ROSSI MARIO"_qs));
    EXPECT_EQ(test::PaginePdf(pdf), 1);
    // The export after a second load holds the last layout only.
    EXPECT_FALSE(r->CaricaReport(dir.filePath(u"manca.html"_qs), false));
    // The failed load just before does not spoil the report: the next load works. Keeping the
    // first layout matters to preview and printer, as the tests below show, but the PDF export
    // still has one page with the second layout.
    ASSERT_TRUE(r->CaricaReport(secondo, true));
    const QString due = dir.filePath(u"due.pdf"_qs);
    ASSERT_TRUE(r->EsportaPdf(due));
    EXPECT_EQ(test::PaginePdf(due), 1);
    EXPECT_TRUE(test::TestoPdf(due).contains(u"Secondo"_qs));
    // The export reports an unwritable target through its return value; here the parent folder
    // does not exist.
    EXPECT_FALSE(r->EsportaPdf(dir.filePath(u"nessuna/cartella/tre.pdf"_qs)));
}

// Two one-page layouts, the first loaded with a name: the pages tell which layouts a print holds.
class ReportDueLayout : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests can use r without
    // checking it for null.
    void SetUp() override
    {
        primo = Scrivi(dir, u"primo.html"_qs, "<html><body><p id=\"nome\">x</p></body></html>");
        secondo = Scrivi(dir, u"secondo.html"_qs, "<html><body><p>Secondo</p></body></html>");
        QString errore;
        r = TReportFastReport::Create(primo, {u"nome=ROSSI MARIO"_qs}, {}, errore);
        ASSERT_TRUE(r) << errore.toStdString();
    }

    // Declared before r, so it is destroyed after it: the folder with the layouts outlives the
    // report that was loaded from it.
    QTemporaryDir dir;
    QString primo;
    QString secondo;
    std::unique_ptr<TReportFastReport> r;
};

TEST_F(ReportDueLayout, PreviewShowsThePreparedPagesThenTheCurrentLayout)
{
    // Stays at -1 when no preview opens or it has no preview widget, so a missing dialog cannot
    // pass for a page count. It is reset on each call so that an earlier count is not read again.
    int pagine = -1;
    const auto anteprima = [&] {
        pagine = -1;
        // The timer has to exist before MostraAnteprima, which blocks until the dialog is closed,
        // and it lives until the lambda returns. Modal windows of other kinds are left alone.
        const auto chiudi = test::QuandoModale([&](QWidget *w) {
            auto *d = qobject_cast<QPrintPreviewDialog *>(w);
            if (!d)
                return;
            // The pages are counted while the dialog is still open, before it is rejected.
            if (auto *p = d->findChild<QPrintPreviewWidget *>())
                pagine = p->pageCount();
            d->reject();
        });
        r->MostraAnteprima(nullptr);
        return pagine;
    };
    struct Passo {
        const char *nome;
        std::function<void()> azione;
        int pagine;
    };
    // The steps share one report and build on each other, so their order matters. At first the
    // first layout is current: 1 page. Keeping it and loading the second gives 1 + 1 = 2. Loading
    // without keeping swaps the second for the first, still 1 + 1 = 2. The last step keeps the
    // current page again, fails to load and leaves the current layout in place: 2 + 1 = 3.
    const QList<Passo> passi = {
        {"the loaded layout alone", [] {}, 1},
        {"a second layout after the kept first", [&] { ASSERT_TRUE(r->CaricaReport(secondo, true)); }, 2},
        {"a load without keeping replaces the current one", [&] { ASSERT_TRUE(r->CaricaReport(primo, false)); }, 2},
        // A missing file loads nothing, but the current layout was kept once more before the check.
        {"a missing file after keeping",
         [&] { ASSERT_FALSE(r->CaricaReport(dir.filePath(u"manca.html"_qs), true)); }, 3},
    };
    for (const Passo &p : passi) {
        // An ASSERT that fails inside a step leaves only that lambda, so the preview is still
        // checked under the step's name.
        p.azione();
        EXPECT_EQ(anteprima(), p.pagine) << p.nome;
    }
}

TEST_F(ReportDueLayout, PrintsThePreparedPagesOnThePrinter)
{
    ASSERT_TRUE(r->CaricaReport(secondo, true));
    // With PDF as output format the print goes to a file, so the test needs no printer on the
    // machine.
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(u"stampa.pdf"_qs);
    stampante.setOutputFileName(pdf);
    r->Stampa(stampante);
    // Fatal, because the page texts are read by index below.
    ASSERT_EQ(test::PaginePdf(pdf), 2);
    // The extracted text has a form feed between pages. Each page is checked for its own text and
    // for the absence of the other's, which proves the order and that the layouts do not run
    // together.
    const QStringList pagine = test::TestoPdf(pdf).split(u'\f');
    EXPECT_TRUE(pagine.at(0).contains(u"ROSSI MARIO"_qs) && !pagine.at(0).contains(u"Secondo"_qs)) << pagine.at(0).toStdString();
    EXPECT_TRUE(pagine.at(1).contains(u"Secondo"_qs) && !pagine.at(1).contains(u"ROSSI"_qs)) << pagine.at(1).toStdString();
}

TEST(ReportFastReport, RtfExportReadBackByTheOffice)
{
    QTemporaryDir dir;
    // The layout gathers what the RTF writer has to carry over: a font with a size, bold, italic
    // and underlined runs, accented letters, a table, and a line break inside a cell.
    const QString layout = Scrivi(
        dir, u"idoneita.html"_qs,
        "<html><body><p style=\"font-family:'DejaVu Sans'; font-size:14pt\"><b>Giudizio</b> di <i>idoneità</i> "
        "<u>sottolineato</u></p><p id=\"nome\">x</p>"
        "<table><tr><td>Cognome</td><td id=\"cognome\">x</td></tr><tr><td>Mansione</td><td>Saldatore<br/>"
        "turno</td></tr></table><p>Fine</p></body></html>");
    QString errore;
    auto r = TReportFastReport::Create(layout, {u"nome=a {b} \\ c"_qs, u"cognome=ROSSÌ"_qs}, {}, errore);
    ASSERT_TRUE(r);
    const QString rtf = dir.filePath(u"idoneita.rtf"_qs);
    ASSERT_TRUE(r->EsportaRtf(rtf)) << r->UltimoErrore().toStdString();
    const QString pdf = dir.filePath(u"idoneita.pdf"_qs);
    const core::Esito e = documents::ConvertiDocumento(rtf, pdf);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    const QString testo = test::TestoPdf(pdf);
    // The entries are regular expressions: the name is escaped because its braces and backslash
    // would be read as syntax, and \s+ accepts whatever gap the text extraction leaves between two
    // cells of a row.
    for (const QString &riga : {u"Giudizio di idoneità sottolineato"_qs, QRegularExpression::escape(u"a {b} \\ c"_qs),
                                u"Cognome\\s+ROSSÌ"_qs, u"Mansione\\s+Saldatore"_qs, u"turno"_qs, u"Fine"_qs})
        EXPECT_TRUE(testo.contains(QRegularExpression(riga))) << riga.toStdString() << "\n" << testo.toStdString();
    // The table rows must also come out in their order, which the single searches above do not
    // show.
    EXPECT_LT(testo.indexOf(u"Cognome"_qs), testo.indexOf(u"Mansione"_qs));
    // The runs keep their weight and slant.
    const QString font = test::Esegui(u"pdffonts"_qs, {pdf}).second;
    // The slanted face is called Oblique in some font families and Italic in others, so either
    // name is accepted.
    EXPECT_TRUE(font.contains(u"Bold"_qs) && (font.contains(u"Oblique"_qs) || font.contains(u"Italic"_qs)))
        << font.toStdString();
    EXPECT_FALSE(r->EsportaRtf(dir.filePath(u"nessuna/cartella/x.rtf"_qs)));
}

// The colours of the runs and cells and the pictures reach the office: a red run, a grey
// cell and a picture of 100 by 50, read back from the DOCX the office makes of the RTF; a
// picture that cannot be read leaves its place empty.
TEST(ReportFastReport, RtfKeepsColoursAndPictures)
{
    QTextDocument documento;
    QImage figura(100, 50, QImage::Format_RGB32);
    figura.fill(Qt::blue);
    // The picture is registered in the document under a plain name, so the image format below
    // finds it without a file on disk.
    documento.addResource(QTextDocument::ImageResource, QUrl(u"figura"_qs), figura);
    QTextCursor c(&documento);
    QTextCharFormat rosso;
    rosso.setForeground(QColor(255, 0, 0));
    c.insertText(u"Allergia"_qs, rosso);
    // The empty format ends the red, so the colour belongs to the first word alone.
    c.insertText(u" nota"_qs, QTextCharFormat());
    QTextImageFormat immagine;
    immagine.setName(u"figura"_qs);
    c.insertImage(immagine);
    QTextImageFormat mancante;
    // This name is neither a resource of the document nor an existing file. The export must go on
    // past it, and the count of pictures below shows that nothing was put in its place.
    mancante.setName(u"/nessuna/figura.png"_qs);
    c.insertImage(mancante);
    QTextTable *tabella = c.insertTable(1, 2);
    QTextTableCellFormat grigio;
    grigio.setBackground(QColor(192, 192, 192));
    tabella->cellAt(0, 1).setFormat(grigio);
    tabella->cellAt(0, 1).firstCursorPosition().insertText(u"Grigia"_qs);

    QTemporaryDir dir;
    const QString rtf = dir.filePath(u"colori.rtf"_qs);
    {
        // The block closes the file, so its content is flushed before the office opens it.
        QFile f(rtf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(documents::DocumentoRtf(documento));
    }
    const QString docx = dir.filePath(u"colori.docx"_qs);
    const core::Esito e = documents::ConvertiDocumento(rtf, docx, documents::FormatoConversione::Docx);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    QList<core::VoceZip> voci;
    // A DOCX is a zip archive: the text and its formats are in word/document.xml, the pictures are
    // entries under word/media/.
    ASSERT_TRUE(core::LeggiVociZip(docx, voci));
    QString corpo;
    int immagini = 0;
    for (const core::VoceZip &v : voci) {
        if (v.nome == u"word/document.xml"_qs)
            corpo = QString::fromUtf8(v.dati);
        // Only entries that decode as a picture are counted. Two were inserted and one is
        // unreadable, so the count must be 1.
        if (v.nome.startsWith(u"word/media/"_qs) && !QImage::fromData(v.dati).isNull()) {
            ++immagini;
            EXPECT_EQ(QImage::fromData(v.dati).size(), QSize(100, 50));
        }
    }
    EXPECT_EQ(immagini, 1);
    // Colours are written in hexadecimal: 255, 0, 0 is FF0000 and 192 is C0. In these patterns the
    // dot does not match a line break, so the colour must come before its word on the same line of
    // the XML. The drawn width is in units of 914400 to the inch: 100 / 96 × 914400 = 952500.
    EXPECT_TRUE(corpo.contains(QRegularExpression(u"<w:color w:val=\"FF0000\"/>.*Allergia"_qs))) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QRegularExpression(u"w:fill=\"C0C0C0\".*Grigia"_qs))) << corpo.toStdString();
    // 100 pixels at 96 to the inch.
    EXPECT_TRUE(corpo.contains(u"cx=\"952500\""_qs)) << corpo.toStdString();
}

} // namespace
