/*
 * Fills Word templates through TDocumentoWord and TTabellaWord and checks the outcome at the
 * levels where an error could show: the XML read back, the plain text, and the PDF drawn by
 * LibreOffice. A typical case passes a filling function to Compilato, then looks at its reopened
 * document (letto), its body text (Corpo) and its PDF (Pdf). Results of calls made inside the
 * filling function are kept in outer variables when they are checked after it. The cases run from
 * opening and bookmarks to replacement, pictures and tables, and end with a .doc template that
 * goes through PrototipoModerno first.
 */
#include "core/files/archiviozip.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/office/tests/controllodocx.h"
#include "documents/output/office/tests/strumenti.h"
#include "documents/output/office/xmlword.h"
#include "tests/support/xmlrigoroso.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using vorkan::test::InstallazioneDiProva;
using vorkan::test::kDatiOffice;
using vorkan::test::Compilato;
using vorkan::test::kLettera;

namespace {

TEST(DocumentoWord, ATemplateOpensAsANewDocumentAndStaysUnchanged)
{
    // Read before the filling, so that the comparison after it shows a single changed byte in the
    // template.
    const QByteArray prima = InstallazioneDiProva::LeggiFile(kLettera);
    {
        // The inner block destroys the Compilato before the template is read again, so a write
        // made while it closes would show as well.
        Compilato c([](TDocumentoWord &d) { d.ImpostaSegnalibro(u"Luigi"_qs, u"NomeDipendente"_qs, true); });
        EXPECT_TRUE(c.Corpo().contains(u"Certificato per Luigi fine."_qs));
    }
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(kLettera), prima);

    // A missing template, no ZIP, a ZIP without a document: nothing is written.
    QTemporaryDir dir;
    const QString zip = dir.filePath(u"altro.docx"_qs);
    {
        // A sound archive with one unrelated entry: it gets past the ZIP reader, and the refusal
        // has to come from the lack of a Word document.
        QList<core::VoceZip> voci{{u"a.txt"_qs, "a"}};
        ASSERT_TRUE(core::ScriviVociZip(zip, voci));
    }
    InstallazioneDiProva::ScriviFile(dir.filePath(u"testo.docx"_qs), "non uno zip");
    const QString destinazione = dir.filePath(u"risultato.docx"_qs);
    // The target exists beforehand, because a Salva that wrongly truncates or replaces it can be
    // seen only if there was something to lose.
    InstallazioneDiProva::ScriviFile(destinazione, "vecchio");
    for (const QString &modello : {dir.filePath(u"manca.docx"_qs), dir.filePath(u"testo.docx"_qs), zip}) {
        // A new object in each round, so that the state left by one failed Apri cannot make the
        // next one fail.
        TDocumentoWord d;
        const core::Esito e = d.Apri(modello);
        EXPECT_FALSE(e);
        EXPECT_TRUE(e.messaggio.contains(modello)) << e.messaggio.toStdString();
        // Saving after a failed Apri must be refused, otherwise an empty document would take the
        // place of the user's earlier result.
        EXPECT_FALSE(d.Salva(destinazione));
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(destinazione), "vecchio");
    }
}

TEST(DocumentoWord, BookmarksAreFoundByExactNameThenIgnoringCase)
{
    TDocumentoWord d;
    ASSERT_TRUE(d.Apri(kLettera));
    EXPECT_TRUE(d.EsisteSegnalibro(u"NomeDipendente"_qs));
    // No exact match here, so the lookup falls back to comparing without case.
    EXPECT_TRUE(d.EsisteSegnalibro(u"nomedipendente"_qs));
    EXPECT_TRUE(d.EsisteSegnalibro(u"Intestazione"_qs)); // in the header
    EXPECT_FALSE(d.EsisteSegnalibro(u"Manca"_qs));
    EXPECT_EQ(d.TestoSegnalibro(u"NomeDipendente"_qs), u"Mario Rossi"_qs);
}

TEST(DocumentoWord, SettingABookmarkReplacesItsContentInItsFormatting)
{
    Compilato c([](TDocumentoWord &d) {
        // The last argument decides what becomes of the bookmark. With true the value replaces the
        // content and the mark disappears, as checked below for NomeDipendente; with false the
        // value goes in front, and both the old text and the mark stay, as checked for Prima.
        d.ImpostaSegnalibro(u"Luigi Bianchi"_qs, u"NomeDipendente"_qs, true);
        d.ImpostaSegnalibro(u"di nuovo"_qs, u"NomeDipendente"_qs, true); // gone with the first set
        d.ImpostaSegnalibro(u"12/05/2014"_qs, u"dataassunzione"_qs, true);
        // Covers the three line-end forms in one value. The pair \r\n must count once, so five
        // words give three line breaks and one tab.
        d.ImpostaSegnalibro(u"una\r\ndue\rtre\nquattro\tcinque"_qs, u"Lungo"_qs, true);
        d.ImpostaSegnalibro(u"Studio Verdi"_qs, u"Intestazione"_qs, true);
        // The trailing space has to survive: the expected text is "valore [dopo]". Word drops
        // outer spaces of a text node unless they are marked as preserved.
        d.ImpostaSegnalibro(u"valore "_qs, u"Prima"_qs, false);
        // A name that is not in the template is passed over, and the values set before it must
        // still arrive.
        d.ImpostaSegnalibro(u"nulla"_qs, u"Manca"_qs, true);
    });
    const QString corpo = c.Corpo();
    EXPECT_TRUE(corpo.contains(u"Certificato per Luigi Bianchi fine."_qs)) << corpo.toStdString();
    EXPECT_FALSE(corpo.contains(u"di nuovo"_qs));
    // This bookmark is empty and follows "alle" directly. The value is inserted as given, with no
    // space added, hence "alle12/05/2014".
    EXPECT_TRUE(corpo.contains(u"il giorno alle12/05/2014 ore."_qs)) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(u"Inizio una\ndue\ntre\nquattro\tcinque coda."_qs)) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(u"Fine documento valore [dopo]"_qs));
    EXPECT_FALSE(c.letto.EsisteSegnalibro(u"NomeDipendente"_qs));
    EXPECT_TRUE(c.letto.EsisteSegnalibro(u"Prima"_qs));

    // The value's runs take the bookmark's first run (bold), or the run before an empty one.
    const pugi::xml_node corpoXml = c.letto.Corpo();
    const pugi::xpath_node luigi = corpoXml.select_node(".//w:r[w:t='Luigi Bianchi']");
    ASSERT_TRUE(luigi);
    EXPECT_TRUE(luigi.node().child("w:rPr").child("w:b"));
    const pugi::xpath_node data = corpoXml.select_node(".//w:r[w:t='12/05/2014']");
    ASSERT_TRUE(data);
    // w:sz counts half points, so 32 means 16 pt, the size of the run before the empty bookmark.
    EXPECT_STREQ(data.node().child("w:rPr").child("w:sz").attribute("w:val").value(), "32");
    // A tab must become a w:tab element in a run of its own, directly after the run with
    // "quattro".
    EXPECT_TRUE(corpoXml.select_node(".//w:r[w:t='quattro']/following-sibling::w:r[1]/w:tab"));

    const QString pdf = test::TestoPdf(c.Pdf());
    // "Studio medico" is the header's own text and "Studio Verdi" the value. Seeing them joined in
    // the PDF proves that the header part was filled and saved too.
    EXPECT_TRUE(pdf.contains(u"Studio medico Studio Verdi"_qs)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(u"Certificato per Luigi Bianchi fine."_qs));
    // Pdf() above has written risultato.pdf into c.dir, so the count has to come after it. One
    // page means that the added line breaks did not push the text over.
    EXPECT_EQ(test::PaginePdf(c.dir.filePath(u"risultato.pdf"_qs)), 1);
}

TEST(DocumentoWord, CharactersXmlForbidsInABookmarkAreLeftOutAndTheOfficeSuiteLoadsTheDocument)
{
    Compilato c([](TDocumentoWord &d) {
        // U+0001, U+001B and U+0008 are not allowed in XML 1.0 even as character references, so
        // escaping them is no way out: they have to be dropped, and "A", U+0001, "B" becomes "AB".
        d.ImpostaSegnalibro(u"A\u0001B"_qs, u"NomeDipendente"_qs, true);
        d.ImpostaSegnalibro(u"Studio\u001B Verdi\u0008"_qs, u"Intestazione"_qs, true);
    });
    QList<core::VoceZip> voci;
    ASSERT_TRUE(core::LeggiVociZip(c.file, voci));
    // Counts the parts that were checked. Without it the loop would pass if no entry name matched
    // the two endings.
    int parti = 0;
    for (const core::VoceZip &v : voci) {
        if (v.nome.endsWith(u".xml"_qs) || v.nome.endsWith(u".rels"_qs)) {
            ++parti;
            // A strict parser is used because pugixml, which reads the documents elsewhere in
            // these tests, accepts characters that other XML readers refuse.
            EXPECT_EQ(test::ErroreXmlRigoroso(v.dati), QString()) << v.nome.toStdString();
        }
    }
    EXPECT_GT(parti, 0);
    const QString pdf = test::TestoPdf(c.Pdf());
    EXPECT_TRUE(pdf.contains(u"Certificato per AB fine."_qs)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(u"Studio medico Studio Verdi"_qs)) << pdf.toStdString();
}

TEST(DocumentoWord, FindAndReplaceFollowsTheFoundCapitals)
{
    int sostituiti = 0;
    Compilato c([&](TDocumentoWord &d) {
        // The replacement follows the capitals of what was found: "ASSUNTO" gives "ASSUNTA",
        // "Assunto" gives "Assunta" and "assunto" gives "assunta". The return value is the number
        // of places changed.
        sostituiti = d.SostituisciTesto(u"assunto"_qs, u"assunta"_qs);
        // An empty replacement deletes the text. The trailing space belongs to the search, so the
        // sentence then starts with the name itself.
        d.SostituisciTesto(u"Certificato per "_qs, u""_qs);
        // "^p" in the replacement stands for a line break and must not appear as text; the body
        // then reads "in", a break, "prova".
        d.SostituisciTesto(u"in prova"_qs, u"in^pprova"_qs);
        d.SostituisciTesto(u"ore."_qs, u"IN Punto"_qs); // not all small: written as given
        d.SostituisciTesto(u"x"_qs, u"ics"_qs);         // in a table cell
    });
    EXPECT_EQ(sostituiti, 4); // ASS+UNTO across runs, Assunto, assunto, riassunto; not the header's
    const QString corpo = c.Corpo();
    // The found word is split over two runs in the template, so the search has to work on the
    // joined text of a paragraph and not run by run.
    EXPECT_TRUE(corpo.contains(u"Il lavoratore e stato ASSUNTA il giorno"_qs)) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(u"Assunta in\nprova, poi assunta e riassunta."_qs)) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(u"Mario Rossi fine."_qs));
    EXPECT_FALSE(corpo.contains(u"Certificato"_qs));
    EXPECT_TRUE(corpo.contains(u"alle IN Punto"_qs)) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(u"ics"_qs));
    // The replacement takes the formatting of the found text's first character.
    EXPECT_TRUE(c.letto.Corpo().select_node(".//w:r[w:t='ASSUNTA']"));
    // The header is read from its own part, since the body text would not show whether the
    // replacement had reached it.
    const QString intestazione = word::TestoNodo(c.letto.Pacchetto().Xml(u"word/header1.xml"_qs)->child("w:hdr"));
    EXPECT_TRUE(intestazione.contains(u"ASSUNTO"_qs));

    // Starts again from the untouched template, because the first filling has already removed
    // "Certificato per " and changed the words counted here.
    Compilato parole([&](TDocumentoWord &d) {
        // With true as third argument a match has to be a whole word: "riassunto" no longer
        // counts, and the result drops from 4 to 3.
        sostituiti = d.SostituisciTesto(u"assunto"_qs, u"assunta"_qs, true);
        // A bookmark wholly inside the replaced text goes with it.
        d.SostituisciTesto(u"per Mario Rossi fine"_qs, u"per tutti"_qs);
    });
    EXPECT_EQ(sostituiti, 3); // riassunto is no whole word
    EXPECT_TRUE(parole.Corpo().contains(u"riassunto."_qs));
    EXPECT_TRUE(parole.Corpo().contains(u"Certificato per tutti."_qs));
    EXPECT_FALSE(parole.letto.EsisteSegnalibro(u"NomeDipendente"_qs));
}

} // namespace

namespace {

TEST(DocumentoWord, PicturesInlineAndInFrontOfTheText)
{
    const QString firma = kDatiOffice + u"firma.png"_qs;
    // The calls run inside the filling function, but their results are judged after it, when the
    // document has been saved and read back. Three should succeed with a picture or without one,
    // and two should fail.
    core::Esito inline1, davanti, dipendente, manca, nonImmagine, senzaSegnalibro;
    Compilato c([&](TDocumentoWord &d) {
        // A zero width and height factor asks for the picture's natural size, worked out from its
        // pixels and its resolution.
        inline1 = d.InserisciImmagineSegnalibro(firma, u"immagine_firma_dottore"_qs, 0, 0);
        davanti = d.InserisciImmagineDavanti(kDatiOffice + u"firma_72.png"_qs, u"immagine_firma_dottore_davanti"_qs);
        dipendente = d.InserisciFirmaDipendenteDavanti(firma, u"Prima"_qs);
        manca = d.InserisciImmagineSegnalibro(kDatiOffice + u"manca.png"_qs, u"Vuoto"_qs, 0, 0);
        nonImmagine = d.InserisciImmagineDavanti(kDatiOffice + u"non_immagine.png"_qs, u"Vuoto"_qs);
        // A missing bookmark is no error: the call succeeds and places nothing, since a template
        // may do without the signature. A missing or unreadable picture file, in the two calls
        // above, is one.
        senzaSegnalibro = d.InserisciImmagineSegnalibro(firma, u"Nessuno"_qs, 0, 0);
    });
    EXPECT_TRUE(inline1) << inline1.messaggio.toStdString();
    EXPECT_TRUE(davanti) << davanti.messaggio.toStdString();
    EXPECT_TRUE(dipendente);
    EXPECT_TRUE(senzaSegnalibro);
    for (const core::Esito *e : {&manca, &nonImmagine}) {
        EXPECT_FALSE(*e);
        EXPECT_TRUE(e->messaggio.contains(u".png"_qs));
    }
    const pugi::xml_node corpo = c.letto.Corpo();
    // 192 x 96 pixels at 96 dpi are 2 x 1 inches; the bookmark's text gave way.
    const pugi::xpath_node in = corpo.select_node(".//wp:inline/wp:extent");
    ASSERT_TRUE(in);
    // Lengths are in EMU, 914400 to the inch: 192 / 96 = 2 inches make 1828800, and 96 / 96 = 1
    // inch makes 914400.
    EXPECT_EQ(in.node().attribute("cx").as_llong(), 1828800);
    EXPECT_EQ(in.node().attribute("cy").as_llong(), 914400);
    EXPECT_FALSE(c.Corpo().contains(u"[firma]"_qs));
    // 144 x 72 pixels at 72 dpi are 2 x 1 inches too; it goes 92 pt left and 46 pt up.
    const pugi::xpath_node_set ancore = corpo.select_nodes(".//wp:anchor");
    // An ASSERT, because the two nodes are taken by index below.
    ASSERT_EQ(ancore.size(), 2u);
    const pugi::xml_node a = ancore[0].node();
    EXPECT_EQ(a.child("wp:extent").attribute("cx").as_llong(), 1828800);
    // "0" puts the picture in front of the text.
    EXPECT_STREQ(a.attribute("behindDoc").value(), "0");
    EXPECT_STREQ(a.child("wp:positionH").attribute("relativeFrom").value(), "character");
    EXPECT_STREQ(a.child("wp:positionV").attribute("relativeFrom").value(), "line");
    // 12700 EMU make a point. The picture is 144 x 72 pt: half its width plus 20 gives 92 pt, and
    // half its height plus 10 gives 46 pt. Both offsets are negative, so it moves left and up from
    // the bookmark's place.
    EXPECT_EQ(a.child("wp:positionH").child("wp:posOffset").text().as_llong(), -(72 + 20) * 12700);
    EXPECT_EQ(a.child("wp:positionV").child("wp:posOffset").text().as_llong(), -(36 + 10) * 12700);
    const pugi::xml_node f = ancore[1].node();
    // The employee's signature has offsets of its own, 116 pt to the left and 48 pt up, so the two
    // floating insertions cannot share one fixed rule.
    EXPECT_EQ(f.child("wp:positionH").child("wp:posOffset").text().as_llong(), -(96 + 20) * 12700);
    EXPECT_EQ(f.child("wp:positionV").child("wp:posOffset").text().as_llong(), -48 * 12700);
    EXPECT_TRUE(c.Corpo().contains(u"[dopo]"_qs)); // a floating picture keeps the text

    const QString pdf = c.Pdf();
    const QString elenco = test::Esegui(u"pdfimages"_qs, {u"-list"_qs, pdf}).second;
    // pdfimages prints two heading lines before the pictures, and the first column of each row is
    // the page. Three rows are the inline picture and the two floating ones.
    const QStringList righe = elenco.split(u'\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_EQ(righe.size(), 3) << elenco.toStdString();
    for (const QString &r : righe)
        EXPECT_EQ(r.split(u' ', Qt::SkipEmptyParts).first(), u"1"_qs); // on the bookmarks' page

    Compilato ridotta([&](TDocumentoWord &d) {
        // The factors scale the natural size: 0.75 x 1828800 = 1371600.
        EXPECT_TRUE(d.InserisciImmagineSegnalibro(firma, u"immagine_firma_dottore"_qs, 0.75, 0.75));
    });
    const pugi::xpath_node r = ridotta.letto.Corpo().select_node(".//wp:inline/wp:extent");
    ASSERT_TRUE(r);
    EXPECT_EQ(r.node().attribute("cx").as_llong(), 1371600);
}

TEST(DocumentoWord, TablesRowsCellsAndFormats)
{
    // Calls that point outside the table are kept here and checked together after the filling,
    // where each message must name the template.
    core::Esito oltre, rigaOltre, cellaOltre;
    Compilato c([&](TDocumentoWord &d) {
        EXPECT_EQ(d.ContaTabelle(), 1);
        TTabellaWord t;
        ASSERT_TRUE(d.Tabella(1, t));
        oltre = d.Tabella(2, t);
        // Taken again, so that the steps below do not depend on what the failed call left in t.
        ASSERT_TRUE(d.Tabella(1, t));
        EXPECT_EQ(t.ContaRighe(), 3);
        EXPECT_EQ(t.TestoCella(1, 2), u"Rischi"_qs);
        ASSERT_TRUE(t.ScriviCella(2, 1, u"1"_qs));
        // Written twice on purpose. ScriviCella adds to a cell's text and does not replace it, so
        // the cell reads "11" at the end.
        ASSERT_TRUE(t.ScriviCella(2, 1, u"1"_qs));
        ASSERT_TRUE(t.ScriviCella(2, 3, u"prima\r\nseconda"_qs));
        ASSERT_TRUE(t.AggiungiRiga());
        ASSERT_TRUE(t.ScriviCella(4, 1, u"aggiunta"_qs));
        // Rows count from 1, and a new first row moves the others down: "Mansione" is now in row
        // 2, "11" in row 3, x y z in row 4 and "aggiunta" in row 5. Deleting row 4 below brings
        // "aggiunta" up to row 4, which the later calls use.
        ASSERT_TRUE(t.InserisciRigaPrima(1));
        ASSERT_TRUE(t.ScriviCella(1, 1, u"inserita"_qs));
        ASSERT_TRUE(t.EliminaRiga(4)); // the x y z row
        EXPECT_EQ(t.ContaRighe(), 4);
        // Cells 1 to 3 become one cell, so the row's cell count drops to 1 and cell 2 no longer
        // exists for the FormattaCella call that must fail.
        ASSERT_TRUE(t.UnisciCelle(4, 1, 3));
        int celle = 0;
        ASSERT_TRUE(t.ContaCelle(4, celle));
        EXPECT_EQ(celle, 1);
        // Each value set here is found again in the XML: size 14 as "28" half points, bold as w:b,
        // alignment 1 as "center", and 13553358, which is CECECE in hexadecimal, as the fill.
        ASSERT_TRUE(t.FormattaCella(4, 1, {14, true, 1, 13553358, {}, false, {}}));
        rigaOltre = t.ScriviCella(9, 1, u"x"_qs);
        cellaOltre = t.FormattaCella(4, 2, {});
        TTabellaWord annidata;
        // Opens the first table inside cell 2 of row 3. It is a handle on the same document, so
        // the write through it needs no step to put it back.
        ASSERT_TRUE(t.TabellaAnnidata(3, 2, 1, annidata));
        EXPECT_EQ(annidata.TestoCella(2, 2), u"d"_qs);
        ASSERT_TRUE(annidata.ScriviCella(1, 1, u"A"_qs));
    });
    for (const core::Esito *e : {&oltre, &rigaOltre, &cellaOltre}) {
        EXPECT_FALSE(*e);
        EXPECT_TRUE(e->messaggio.contains(kLettera)) << e->messaggio.toStdString();
    }
    // The message counts tables from 1, as the caller does.
    EXPECT_TRUE(oltre.messaggio.contains(u"tabella 2"_qs));
    EXPECT_TRUE(rigaOltre.messaggio.contains(u"tabella 1"_qs));

    TTabellaWord t;
    ASSERT_TRUE(c.letto.Tabella(1, t));
    EXPECT_EQ(t.TestoCella(1, 1), u"inserita"_qs);
    EXPECT_EQ(t.TestoCella(2, 1), u"Mansione"_qs);
    EXPECT_EQ(t.TestoCella(3, 1), u"11"_qs);
    EXPECT_EQ(t.TestoCella(3, 3), u"prima\nseconda"_qs);
    EXPECT_EQ(t.TestoCella(4, 1), u"aggiunta"_qs);
    // Read straight from the XML, because TestoCella would not show the span, the fill or the run
    // formatting.
    const pugi::xml_node unita = t.Nodo().select_node("w:tr[4]/w:tc").node();
    EXPECT_STREQ(unita.child("w:tcPr").child("w:gridSpan").attribute("w:val").value(), "3");
    EXPECT_STREQ(unita.child("w:tcPr").child("w:shd").attribute("w:fill").value(), "CECECE");
    EXPECT_STREQ(unita.select_node(".//w:r/w:rPr/w:sz").node().attribute("w:val").value(), "28");
    EXPECT_TRUE(unita.select_node(".//w:r/w:rPr/w:b"));
    EXPECT_STREQ(unita.select_node("w:p/w:pPr/w:jc").node().attribute("w:val").value(), "center");
    // The appended row copied the cells of the last one, without their text.
    EXPECT_EQ(t.Nodo().select_nodes("w:tr[4]/w:tc/w:tcPr/w:tcW").size(), 1u);

    const QString testo = test::TestoPdf(c.Pdf());
    EXPECT_TRUE(testo.contains(u"inserita"_qs));
    EXPECT_TRUE(testo.contains(u"aggiunta"_qs));
}

// Tables built at a bookmark, as the reports build them, are valid for Word and drawn by
// LibreOffice: the section break starts a page that keeps the header.
TEST(DocumentoWord, TablesAddedAtABookmarkAfterTheirBreaks)
{
    Compilato c([](TDocumentoWord &d) {
        // Both tables go to the same bookmark, so the first insertion has to leave "Vuoto" in
        // place for the second.
        for (const auto &[ancora, tipo] : {std::pair{u"test1"_qs, 2}, std::pair{u"test2"_qs, 0}}) {
            TTabellaWord t;
            ASSERT_TRUE(d.AggiungiTabellaSegnalibro(ancora, u"Vuoto"_qs, 2, tipo, t));
            t.ImpostaBordiTabella(-603923969);
            ASSERT_TRUE(t.FormattaCella(1, 1, {16, true, 1, 15132390, 300, true, {}}));
            ASSERT_TRUE(t.ImpostaAltezzaRiga(1, 18));
            ASSERT_TRUE(t.ScriviCella(1, 1, u"Titolo "_qs + ancora));
            ASSERT_TRUE(t.AggiungiRiga());
            // Row 2 exists only since the AggiungiRiga just before, so this step and the cell text
            // after it cannot move up.
            ASSERT_TRUE(t.ImpostaAltezzaMinimaRiga(2));
            ASSERT_TRUE(t.ScriviCella(2, 2, u"Cella "_qs + ancora));
            ASSERT_TRUE(t.UnisciCelle(1, 1, 2));
        }
    });
    // The template's own table and the two added here.
    EXPECT_EQ(c.letto.ContaTabelle(), 3);
    const QString pdf = c.Pdf();
    EXPECT_EQ(test::PaginePdf(pdf), 2);
    const QString testo = test::TestoPdf(pdf);
    for (const char *atteso : {"Titolo test1", "Cella test1", "Titolo test2", "Cella test2", "Studio medico"})
        EXPECT_TRUE(testo.contains(QString::fromLatin1(atteso))) << atteso;
    // The header is drawn once on each of the two pages; a count of 1 would mean that the new
    // section had lost it.
    EXPECT_EQ(testo.count(u"Studio medico"_qs), 2);
}

// The font of a bookmark's paragraph goes to the tables added there and their new rows;
// a cell's format step sets it too.
TEST(DocumentoWord, TablesTakeTheFontOfTheirBookmark)
{
    TDocumentoWord d;
    d.Nuovo();
    ParagrafoSegnalibro(d, {}, u"punto"_qs);
    EXPECT_FALSE(d.ImpostaCarattereSegnalibro(u"manca"_qs, u"Calibri"_qs));
    // Must come before the table is added: the table takes the font its bookmark's paragraph has
    // at that moment.
    ASSERT_TRUE(d.ImpostaCarattereSegnalibro(u"punto"_qs, u"Calibri"_qs));
    TTabellaWord t;
    ASSERT_TRUE(d.AggiungiTabellaSegnalibro(u"test1"_qs, u"punto"_qs, 2, 0, t));
    ASSERT_TRUE(t.ScriviCella(1, 1, u"prima"_qs));
    ASSERT_TRUE(t.AggiungiRiga());
    ASSERT_TRUE(t.ScriviCella(2, 2, u"seconda"_qs));
    FormatoCella arial;
    // The font is the one field set; the rest of the format keeps its defaults.
    arial.carattere = u"Arial"_qs;
    ASSERT_TRUE(t.FormattaCella(2, 2, arial));
    QStringList caratteri;
    // Takes just the runs that hold text. The cells left empty would add entries that say nothing
    // about the font of written text.
    for (const pugi::xpath_node &r : t.Nodo().select_nodes(".//w:r[w:t]"))
        caratteri << word::TestoRun(r.node()) + u'=' + QString::fromUtf8(r.node().child("w:rPr").child("w:rFonts").attribute("w:hAnsi").value());
    // "prima" shows the font inherited from the bookmark, "seconda" that the cell's own format
    // wins over it.
    EXPECT_EQ(caratteri, (QStringList{u"prima=Calibri"_qs, u"seconda=Arial"_qs}));
}

} // namespace

#include "documents/output/office/cacheprototipi.h"

namespace {

// The practice's templates arrive as .doc: converted once, then filled like any DOCX.
TEST(DocumentoWord, ADocTemplateIsFilledThroughItsConvertedCopy)
{
    InstallazioneDiProva installazione;
    installazione.ImpostaRoot(installazione.Cartella(), {}, test::kTempoLibreOffice);
    QTemporaryDir dir;
    const QString doc = dir.filePath(u"lettera.doc"_qs);
    // The .doc is made from the DOCX fixture, so its text and bookmarks are known in advance.
    ASSERT_TRUE(ConvertiDocumento(kLettera, doc, FormatoConversione::Doc));
    QString docx;
    const core::Esito e = PrototipoModerno(doc, docx);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    EXPECT_TRUE(docx.endsWith(u".docx"_qs));
    // The time stamp tells a reused copy from a new one: a second conversion could give the same
    // path, but it would change the time.
    const QDateTime convertito = QFileInfo(docx).lastModified();
    QString ancora;
    ASSERT_TRUE(PrototipoModerno(doc, ancora));
    EXPECT_EQ(ancora, docx);
    EXPECT_EQ(QFileInfo(ancora).lastModified(), convertito); // not converted again

    Compilato c(
        [](TDocumentoWord &d) {
            // Bookmark names have to come through both conversions, DOCX to DOC and back, or the
            // template could not be filled.
            EXPECT_TRUE(d.EsisteSegnalibro(u"NomeDipendente"_qs));
            d.ImpostaSegnalibro(u"Anna Neri"_qs, u"NomeDipendente"_qs, true);
            d.SostituisciTesto(u"assunto"_qs, u"assunta"_qs);
        },
        docx, false);
    const QString testo = test::TestoPdf(c.Pdf());
    EXPECT_TRUE(testo.contains(u"Certificato per Anna Neri fine."_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Assunta in prova"_qs));

    QString stesso;
    ASSERT_TRUE(PrototipoModerno(kLettera, stesso));
    // A template that is already DOCX needs no copy, and its own path comes back.
    EXPECT_EQ(stesso, kLettera);
    EXPECT_FALSE(PrototipoModerno(dir.filePath(u"manca.doc"_qs), stesso));
}

} // namespace
