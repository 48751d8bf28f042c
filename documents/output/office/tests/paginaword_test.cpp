/*
 * Builds Word documents through the page layout calls or by merging sample files, then checks them
 * at two levels: the XML of the saved file, and the text, page size and pictures of the PDF made
 * from it. Compilato takes a lambda that edits a document and then offers the result as letto and
 * its PDF through Pdf(). Where a check is about one page, the PDF text is split at form feeds, so
 * that the position in the list is the page.
 */
#include "documents/output/office/paginaword.h"
#include "documents/output/office/tests/controllodocx.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoreavanzamento.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using vorkan::test::Compilato;
using vorkan::test::InstallazioneDiProva;
using vorkan::test::kDatiOffice;

namespace {

// A paragraph of text at the end of the body: LibreOffice folds a section without text
// into its neighbour, where Word gives it a page.
void AggiungiParagrafo(TDocumentoWord &d, const char *testo)
{
    // The body's own w:sectPr has to stay its last child, so the paragraph goes in just before it;
    // after a section break this means the text lands in the last section.
    pugi::xml_node corpo = d.Corpo();
    pugi::xml_node p = corpo.insert_child_before("w:p", corpo.child("w:sectPr"));
    p.append_child("w:r").append_child("w:t").text().set(testo);
}

TEST(PaginaWord, CentimetresToWholePoints)
{
    // 2.5 cm are 70.87 points, so the expected 70 pins down truncation: rounding would give 71.
    const std::pair<double, int> casi[] = {{2.5, 70}, {0, 0}, {1, 28}, {0.5, 14}};
    for (const auto &[cm, punti] : casi)
        EXPECT_EQ(CentimetriInPunti(cm), punti) << cm;
}

// The margins of the practice settings loaded for the run; a run without the row gives 0.
TEST(PaginaWord, LetterheadMarginsOfEverySection)
{
    test::ArchivioDiTest db;
    db.Esegui(u"UPDATE PERSONALIZZAZIONI SET MARG_SUP = 2.5, DIS_BOR_INT = 1;"_qs);
    test::ModuloDatiDiTest modulo(db.Percorso());
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni());
    // The loaded settings outlive this scope, so the guard empties them even when the ASSERT below
    // leaves the test early.
    const auto scarica = qScopeGuard([] { test::SvuotaPersonalizzazioni(); });
    Compilato c([](TDocumentoWord &d) {
        d.InserisciInterruzioneSezione();
        ImpostaIntestazione(d);
    });
    const QList<pugi::xml_node> sezioni = c.letto.Sezioni();
    ASSERT_EQ(sezioni.size(), 2);
    for (const pugi::xml_node &s : sezioni) {
        // The file holds twentieths of a point. 2.5 cm become 70 whole points and 70 * 20 = 1400;
        // the header distance of 1 cm becomes 28 points and 28 * 20 = 560.
        EXPECT_STREQ(s.child("w:pgMar").attribute("w:top").value(), "1400");
        EXPECT_STREQ(s.child("w:pgMar").attribute("w:header").value(), "560");
    }
    // Emptied here as well, ahead of the guard, because the second document has to be built
    // without any settings.
    test::SvuotaPersonalizzazioni();
    Compilato zero([](TDocumentoWord &d) { ImpostaIntestazione(d); });
    EXPECT_STREQ(zero.letto.Sezioni().first().child("w:pgMar").attribute("w:top").value(), "0");
}

TEST(PaginaWord, OrientationFooterAndNumbering)
{
    Compilato c([](TDocumentoWord &d) {
        ImpostaOrientamento(d, 1);
        ImpostaPiePagina(d, u"Piede nuovo"_qs);
    });
    const QString pdf = c.Pdf();
    // A4 on its side: 297 x 210 mm are about 842 x 595 points.
    EXPECT_EQ(test::FormatoPagina(pdf), u"842 x 595"_qs);
    const QString testo = test::TestoPdf(pdf);
    EXPECT_TRUE(testo.contains(u"Piede nuovo"_qs));
    EXPECT_FALSE(testo.contains(u"Pagina"_qs));

    // An empty footer text is a case of its own: it too must leave no page wording behind.
    Compilato vuoto([](TDocumentoWord &d) { ImpostaPiePagina(d, {}); });
    EXPECT_FALSE(test::TestoPdf(vuoto.Pdf()).contains(u"Pagina"_qs));

    // Three sections each start at page 5; the footer shows the number.
    Compilato numerato([](TDocumentoWord &d) {
        d.InserisciInterruzioneSezione();
        AggiungiParagrafo(d, "Seconda sezione");
        d.InserisciInterruzioneSezione();
        AggiungiParagrafo(d, "Terza sezione");
        d.InserisciInterruzionePagina();
        AggiungiParagrafo(d, "Dopo l'interruzione");
        // Called after all the breaks, so that the three sections are already there to receive the
        // start value.
        ImpostaNumerazionePagine(d, 5);
    });
    const QString numeri = numerato.Pdf();
    // Three sections give three pages and the page break adds the fourth.
    EXPECT_EQ(test::PaginePdf(numeri), 4);
    const QStringList pagine = test::TestoPdf(numeri).split(u'\f', Qt::SkipEmptyParts);
    // Fatal on failure, since the checks below read indexes 0 to 3.
    ASSERT_GE(pagine.size(), 4);
    EXPECT_TRUE(pagine[0].contains(u"Pagina 5"_qs));
    EXPECT_TRUE(pagine[1].contains(u"Pagina 5"_qs));
    EXPECT_TRUE(pagine[2].contains(u"Pagina 5"_qs));
    EXPECT_TRUE(pagine[3].contains(u"Pagina 6"_qs)); // after the page break, same section
}

TEST(PaginaWord, MergingKeepsOrderListsPicturesAndTheFirstStyles)
{
    InstallazioneDiProva installazione;
    QTemporaryDir dir;
    const QString destinazione = dir.filePath(u"unione.docx"_qs);
    // Created before the merge, so that it is there to record the merge's progress calls.
    test::RegistratoreAvanzamento avanzamento;
    const core::Esito e = UnisciDocumentiWord(
        {kDatiOffice + u"unione1.docx"_qs, kDatiOffice + u"unione2.docx"_qs, kDatiOffice + u"unione3.docx"_qs},
        destinazione);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    ASSERT_FALSE(avanzamento.Chiamate().isEmpty());
    const auto &apertura = avanzamento.Chiamate().first();
    EXPECT_EQ(apertura.operazione, test::RegistratoreAvanzamento::Operazione::Apri);
    // The total announced is the number of files to merge, the first one included.
    EXPECT_EQ(apertura.numero, 3);
    EXPECT_EQ(apertura.testi, QStringList{u"Unione documenti"_qs});
    // The progress has to be closed again by the time the merge returns.
    EXPECT_FALSE(avanzamento.Aperto());

    TDocumentoWord unione;
    ASSERT_TRUE(unione.Apri(destinazione));
    test::ControllaDocx(unione);
    pugi::xml_node stili = unione.Pacchetto().Xml(u"word/styles.xml"_qs)->child("w:styles");
    // A style id that is already present must not be added again, and the colour shows whose
    // definition was kept.
    EXPECT_EQ(stili.select_nodes("w:style[@w:styleId='Evidenza']").size(), 1u);
    EXPECT_STREQ(stili.select_node("w:style[@w:styleId='Evidenza']/w:rPr/w:color").node().attribute("w:val").value(),
                 "FF0000");
    for (const char *s : {"Proprio1", "Proprio2", "Proprio3"})
        EXPECT_TRUE(stili.select_node((std::string("w:style[@w:styleId='") + s + "']").c_str())) << s;

    const QString pdf = dir.filePath(u"unione.pdf"_qs);
    ASSERT_TRUE(ConvertiDocumento(destinazione, pdf));
    const QStringList pagine = test::TestoPdf(pdf).split(u'\f', Qt::SkipEmptyParts);
    // Each merged file starts on a page of its own, so page i belongs to file i + 1.
    ASSERT_EQ(pagine.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // For i = 1 the page has to show "1. Voce 2.1" and "2. Voce 2.2". The leading number comes
        // from the list, so a list that ran on from the first file's two entries would show 3 and
        // 4 instead.
        const QString n = QString::number(i + 1);
        EXPECT_TRUE(pagine[i].contains(u"Documento "_qs + n)) << pagine[i].toStdString();
        EXPECT_TRUE(pagine[i].contains(u"1. Voce "_qs + n + u".1"_qs)) << pagine[i].toStdString();
        EXPECT_TRUE(pagine[i].contains(u"2. Voce "_qs + n + u".2"_qs));
    }
    // pdfimages -list prints two heading lines, which mid(2) drops; the first column of each
    // remaining row is the page the picture is on.
    const QStringList immagini
        = test::Esegui(u"pdfimages"_qs, {u"-list"_qs, pdf}).second.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(immagini.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(immagini[i].split(u' ', Qt::SkipEmptyParts).first(), QString::number(i + 1));

    // One file gives a copy; a failure writes no target.
    const QString copia = dir.filePath(u"copia.docx"_qs);
    ASSERT_TRUE(UnisciDocumentiWord({kDatiOffice + u"unione2.docx"_qs}, copia));
    TDocumentoWord c;
    ASSERT_TRUE(c.Apri(copia));
    EXPECT_TRUE(word::TestoNodo(c.Corpo()).contains(u"Documento 2"_qs));
    const QString fallita = dir.filePath(u"fallita.docx"_qs);
    // The second path does not exist, so the merge stops after opening the first file and before
    // it saves anything.
    EXPECT_FALSE(UnisciDocumentiWord({kDatiOffice + u"unione1.docx"_qs, dir.filePath(u"manca.docx"_qs)}, fallita));
    EXPECT_FALSE(QFileInfo::exists(fallita));
}

TEST(PaginaWord, ADocumentInsertedAtABookmarkBringsItsParts)
{
    Compilato c([](TDocumentoWord &d) {
        EXPECT_TRUE(InserisciDocumentoSegnalibro(d, kDatiOffice + u"unione2.docx"_qs, u"Vuoto"_qs));
    });
    pugi::xml_node stili = c.letto.Pacchetto().Xml(u"word/styles.xml"_qs)->child("w:styles");
    EXPECT_TRUE(stili.select_node("w:style[@w:styleId='Evidenza']"));
    EXPECT_TRUE(c.letto.Pacchetto().Esiste(u"word/numbering.xml"_qs));
    const QString testo = test::TestoPdf(c.Pdf());
    EXPECT_TRUE(testo.contains(u"Documento 2"_qs));
    EXPECT_TRUE(testo.contains(u"1. Voce 2.1"_qs)) << testo.toStdString();
    // The inserted body has to sit between the words that stand before and after the bookmark.
    EXPECT_LT(testo.indexOf(u"Davanti"_qs), testo.indexOf(u"Documento 2"_qs));
    EXPECT_LT(testo.indexOf(u"Documento 2"_qs), testo.indexOf(u"Mansione"_qs));
    // Two heading lines plus one row for the single picture that came along.
    EXPECT_EQ(test::Esegui(u"pdfimages"_qs, {u"-list"_qs, c.dir.filePath(u"risultato.pdf"_qs)})
                  .second.split(u'\n', Qt::SkipEmptyParts)
                  .size(),
              3);
}

} // namespace
