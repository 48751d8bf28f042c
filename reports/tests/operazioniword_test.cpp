/*
 * Exercises the operations that fill a Word document: writing at bookmarks, adding tables,
 * formatting cells and converting colours. Most tests hand a lambda to a helper that builds a
 * document, lets the lambda change it, saves it and opens the saved file again. The assertions
 * then read the WordprocessingML of that second document with XPath, so they cover what reaches
 * the disk and not just the tree in memory. Sizes go in as points and are checked in the units of
 * the format.
 */
#include "reports/operazioniword.h"

#include "documents/output/office/xmlword.h"

#include <QTemporaryDir>

#include <sstream>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;
using documents::TDocumentoWord;
using documents::TTabellaWord;

namespace {

// A blank document with the insertion bookmark "punto" and the bookmark "titolo" holding
// "vecchio"; riempi works on it, and the saved file is read back into letto.
struct Documento {
    // All the work happens here, in a fixed order: build, change, save, reopen. An ASSERT that
    // fails inside riempi leaves only the lambda, so the document is saved and read back all the
    // same and later checks may fail as a consequence.
    template <typename F>
    explicit Documento(F riempi)
    {
        doc.Nuovo();
        pugi::xml_node p = documents::ParagrafoSegnalibro(doc, {}, u"titolo"_qs);
        // The run is placed after the bookmark's start, so that its text lies inside the bookmark
        // and can be replaced.
        documents::word::NuovoRun(p, p.child("w:bookmarkStart"), {}, u"vecchio"_qs);
        documents::ParagrafoSegnalibro(doc, {}, u"punto"_qs);
        riempi(doc);
        file = dir.filePath(u"r.docx"_qs);
        const core::Esito salvato = doc.Salva(file);
        EXPECT_TRUE(salvato) << salvato.messaggio.toStdString();
        EXPECT_TRUE(letto.Apri(file));
    }
    pugi::xml_node Corpo() { return letto.Corpo(); }
    // Gives the first match, or an empty string when nothing matches, since pugixml's null objects
    // can be read. The path must end in an attribute; an element would give an empty string too.
    std::string Valore(const char *xpath) { return Corpo().select_node(xpath).attribute().value(); }
    // Declared before the documents, so it is destroyed after them and the folder outlives both.
    QTemporaryDir dir;
    TDocumentoWord doc;
    TDocumentoWord letto;
    QString file;
};

TEST(OperazioniWord, BookmarkTextIsReplacedAndAMissingBookmarkChangesNothing)
{
    QByteArray prima;
    Documento d([&](TDocumentoWord &doc) {
        ScriviSegnalibro(doc, u"nuovo"_qs, u"titolo"_qs);
        std::ostringstream s;
        // The whole body is serialised before and after the call with the missing bookmark, so
        // that any change of markup shows, not only a change of text.
        doc.Corpo().print(s);
        prima = QByteArray::fromStdString(s.str());
        ScriviSegnalibro(doc, u"perso"_qs, u"assente"_qs);
        std::ostringstream t;
        doc.Corpo().print(t);
        EXPECT_EQ(prima, QByteArray::fromStdString(t.str()));
    });
    const QString testo = documents::word::TestoNodo(d.Corpo());
    EXPECT_TRUE(testo.contains(u"nuovo"_qs));
    EXPECT_FALSE(testo.contains(u"vecchio"_qs));
    EXPECT_FALSE(testo.contains(u"perso"_qs));
}

// Tables added at one point follow each other, each after its break and anchor.
TEST(OperazioniWord, TablesAtTheInsertionPointAfterTheirBreaks)
{
    struct Caso {
        int tipo;
        bool sezione;
    };
    // The flag tells which break is expected before the table: a section break for type 2, a break
    // inside a run for types 0 and 6.
    const Caso casi[] = {{2, true}, {0, false}, {6, false}};
    Documento d([&](TDocumentoWord &doc) {
        int n = 0;
        for (const Caso &c : casi) {
            TTabellaWord t;
            ++n;
            // The column count grows with the table, 2, 3 and 4, so that each can be recognised
            // when read back; below, with i from 0, that is i + 2.
            ASSERT_TRUE(AggiungiTabellaSegnalibro(doc, u"test"_qs + QString::number(n), u"punto"_qs, n + 1, c.tipo, t));
            // A new table already has its first row, so the cell can be written without adding
            // one.
            EXPECT_EQ(t.ContaRighe(), 1);
            ASSERT_TRUE(ScriviCella(t, 1, 1, u"tabella "_qs + QString::number(n)));
        }
        TTabellaWord t;
        EXPECT_FALSE(AggiungiTabellaSegnalibro(doc, u"x"_qs, u"assente"_qs, 2, 0, t));
    });
    const pugi::xpath_node_set tabelle = d.Corpo().select_nodes("w:tbl");
    ASSERT_EQ(tabelle.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const pugi::xml_node tbl = tabelle[i].node();
        SCOPED_TRACE(casi[i].tipo);
        EXPECT_EQ(documents::word::TestoNodo(tbl).trimmed(), u"tabella "_qs + QString::number(i + 1));
        EXPECT_EQ(tbl.select_nodes("w:tr").size(), 1u);
        EXPECT_EQ(tbl.select_nodes("w:tr/w:tc").size(), i + 2);
        EXPECT_EQ(tbl.select_nodes("w:tblGrid/w:gridCol").size(), i + 2);
        EXPECT_STREQ(tbl.child("w:tblPr").child("w:tblLayout").attribute("w:type").value(), "fixed");
        // The paragraph just before a table holds both its named anchor and its break.
        const pugi::xml_node prima = tbl.previous_sibling();
        EXPECT_STREQ(prima.select_node("w:bookmarkStart").node().attribute("w:name").value(),
                     ("test" + std::to_string(i + 1)).c_str());
        EXPECT_EQ(bool(prima.select_node("w:pPr/w:sectPr")), casi[i].sezione);
        EXPECT_EQ(bool(prima.select_node("w:r/w:br")), !casi[i].sezione);
        // The insertion point stays after every table.
        EXPECT_TRUE(tbl.next_sibling().select_node(i == 2 ? "w:bookmarkStart[@w:name='punto']" : "w:bookmarkStart"));
    }
    // The part after the section break starts on a new page.
    EXPECT_EQ(d.Valore("w:sectPr/w:type/@w:val"), "nextPage");
}

TEST(OperazioniWord, RowsHeightsWidthsShadingMergesAlignmentsAndSpacing)
{
    Documento d([](TDocumentoWord &doc) {
        TTabellaWord t;
        ASSERT_TRUE(AggiungiTabellaSegnalibro(doc, u"test1"_qs, u"punto"_qs, 3, 2, t));
        int riga = 1;
        // 300 points are stored as 6000 twentieths of a point, in the cell and in the grid column
        // alike.
        ASSERT_TRUE(ImpostaLarghezzaCella(t, 1, 1, 300));
        ASSERT_TRUE(ImpostaDimensioneCarattereCella(t, 1, 2, 16));
        ASSERT_TRUE(AllineaCellaCentro(t, 1, 2));
        ASSERT_TRUE(AllineaCellaDestra(t, 1, 3));
        // Writing adds to the cell's text and does not replace it: "A", then nothing, then "B"
        // leaves "AB".
        ASSERT_TRUE(ScriviCella(t, 1, 2, u"A"_qs));
        ASSERT_TRUE(ScriviCella(t, 1, 2, u""_qs));
        ASSERT_TRUE(ScriviCella(t, 1, 2, u"B"_qs));
        // The row number is passed by reference and comes back as that of the new row. With false
        // the row has an exact height of 14 pt, stored as 280; with true it is at least as high as
        // the row it was copied from.
        ASSERT_TRUE(AggiungiRigaTabella(t, riga, false));
        EXPECT_EQ(riga, 2);
        ASSERT_TRUE(AggiungiRigaTabella(t, riga, true));
        EXPECT_EQ(riga, 3);
        ASSERT_TRUE(ImpostaSfondoCella(t, 2, 1, kSfondoTitoloTabella));
        ASSERT_TRUE(ImpostaGrassettoCella(t, 2, 1, true));
        ASSERT_TRUE(AllineaCellaSinistra(t, 2, 1));
        ASSERT_TRUE(UnisciCelle(t, 2, 1, 2, 3));
        // Merging works along one row; a range from row 2 to row 3 is refused.
        EXPECT_FALSE(UnisciCelle(t, 2, 1, 3, 1));
        ASSERT_TRUE(AzzeraSpaziaturaCella(t, 3, 1));
        // Set after the rows were added, so its 18 pt (360 twentieths) stay with row 1 and rows 2
        // and 3 keep 280.
        ASSERT_TRUE(ImpostaAltezzaRiga(t, 1, 18));
        // The table has three rows, so a write to row 4 reports failure.
        EXPECT_FALSE(ScriviCella(t, 4, 1, u"x"_qs));
    });
    EXPECT_EQ(d.Valore("w:tbl/w:tr[1]/w:trPr/w:trHeight/@w:val"), "360");
    EXPECT_EQ(d.Valore("w:tbl/w:tr[1]/w:trPr/w:trHeight/@w:hRule"), "exact");
    EXPECT_EQ(d.Valore("w:tbl/w:tr[2]/w:trPr/w:trHeight/@w:val"), "280");
    EXPECT_EQ(d.Valore("w:tbl/w:tr[2]/w:trPr/w:trHeight/@w:hRule"), "exact");
    // The at-least row keeps the height it had (the exact 14 pt of the row it copied).
    EXPECT_EQ(d.Valore("w:tbl/w:tr[3]/w:trPr/w:trHeight/@w:val"), "280");
    EXPECT_EQ(d.Valore("w:tbl/w:tr[3]/w:trPr/w:trHeight/@w:hRule"), "atLeast");
    // Widths and formats of the first row carry to the rows added after it.
    for (const char *r : {"1", "3"}) {
        const std::string riga = std::string("w:tbl/w:tr[") + r + "]";
        EXPECT_EQ(d.Valore((riga + "/w:tc[1]/w:tcPr/w:tcW/@w:w").c_str()), "6000");
        EXPECT_EQ(d.Valore((riga + "/w:tc[1]/w:tcPr/w:tcW/@w:type").c_str()), "dxa");
        EXPECT_EQ(d.Valore((riga + "/w:tc[2]/w:p/w:pPr/w:jc/@w:val").c_str()), "center");
        EXPECT_EQ(d.Valore((riga + "/w:tc[3]/w:p/w:pPr/w:jc/@w:val").c_str()), "right");
        // Font sizes are stored in half points, so 16 becomes 32. Here it sits on the paragraph
        // mark, which an empty cell has too; the check on the runs further down covers text
        // already written.
        EXPECT_EQ(d.Valore((riga + "/w:tc[2]/w:p/w:pPr/w:rPr/w:sz/@w:val").c_str()), "32");
    }
    EXPECT_EQ(d.Valore("w:tbl/w:tblGrid/w:gridCol[1]/@w:w"), "6000");
    TTabellaWord t;
    ASSERT_TRUE(d.letto.Tabella(1, t));
    EXPECT_EQ(t.TestoCella(1, 2), u"AB"_qs);
    // An added row takes over formats but not text.
    EXPECT_EQ(t.TestoCella(3, 2), u""_qs);
    EXPECT_EQ(d.Valore("w:tbl/w:tr[1]/w:tc[2]//w:r/w:rPr/w:sz/@w:val"), "32");

    EXPECT_EQ(d.Corpo().select_nodes("w:tbl/w:tr[2]/w:tc").size(), 1u);
    EXPECT_EQ(d.Valore("w:tbl/w:tr[2]/w:tc/w:tcPr/w:gridSpan/@w:val"), "3");
    EXPECT_EQ(d.Valore("w:tbl/w:tr[2]/w:tc/w:tcPr/w:shd/@w:fill"), "E6E6E6");
    EXPECT_EQ(d.Valore("w:tbl/w:tr[2]/w:tc/w:p/w:pPr/w:jc/@w:val"), "left");
    EXPECT_TRUE(d.Corpo().select_node("w:tbl/w:tr[2]/w:tc/w:p/w:pPr/w:rPr/w:b"));

    const pugi::xml_node spazio = d.Corpo().select_node("w:tbl/w:tr[3]/w:tc[1]/w:p/w:pPr/w:spacing").node();
    for (const char *a : {"w:before", "w:after", "w:beforeAutospacing", "w:afterAutospacing"})
        EXPECT_STREQ(spazio.attribute(a).value(), "0") << a;
    // With the rule "auto" the line value counts 240ths of a line, so 240 is single spacing.
    EXPECT_STREQ(spazio.attribute("w:line").value(), "240");
    EXPECT_STREQ(spazio.attribute("w:lineRule").value(), "auto");
}

TEST(OperazioniWord, BordersAreSingleHalfPointLinesOfTheThemeColour)
{
    Documento d([](TDocumentoWord &doc) {
        TTabellaWord t;
        ASSERT_TRUE(AggiungiTabellaSegnalibro(doc, u"test1"_qs, u"punto"_qs, 2, 0, t));
        ImpostaBordiTabella(t, kColoreBordiTabella);
    });
    const pugi::xml_node bordi = d.Corpo().select_node("w:tbl/w:tblPr/w:tblBorders").node();
    std::vector<std::string> lati;
    for (pugi::xml_node b : bordi.children()) {
        lati.emplace_back(b.name());
        EXPECT_STREQ(b.attribute("w:val").value(), "single");
        // Border widths are in eighths of a point, so 4 is half a point.
        EXPECT_STREQ(b.attribute("w:sz").value(), "4");
        EXPECT_STREQ(b.attribute("w:color").value(), "D9D9D9");
        EXPECT_STREQ(b.attribute("w:themeColor").value(), "background1");
        EXPECT_STREQ(b.attribute("w:themeShade").value(), "D9");
        EXPECT_STREQ(b.attribute("w:shadow").value(), "0");
    }
    // Names and order both matter: the format's schema lists the sides in this sequence.
    EXPECT_EQ(lati, (std::vector<std::string>{"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}));
    EXPECT_FALSE(d.Corpo().select_node("//w:tl2br | //w:tr2bl"));
}

TEST(OperazioniWord, WordColourValuesBecomeRgbAndTheme)
{
    struct Caso {
        int colore;
        const char *rgb, *tema, *ombra, *tinta;
    };
    // A plain value holds red in its lowest byte, so 0x0000FF reads FF0000, while E6E6E6 is the
    // same either way round. A negative value carries a theme colour in its top byte. -603923969
    // is 0xDC00D9FF: DC gives background1, D9 is the shade and FF means no tint. In 0xD400FF7F, D4
    // gives accent1, FF means no shade and 7F is the tint. The cast is needed because that literal
    // exceeds the range of int.
    const Caso casi[] = {
        {15132390, "E6E6E6", "", "", ""},
        {0x0000FF, "FF0000", "", "", ""},
        {-603923969, "D9D9D9", "background1", "D9", ""},
        {int(0xD400FF7Fu), "A2B9E2", "accent1", "", "7F"},
    };
    for (const Caso &c : casi) {
        const documents::word::ColoreWord w = documents::word::ConvertiColoreWord(c.colore);
        EXPECT_EQ(w.rgb, QString::fromLatin1(c.rgb)) << c.colore;
        EXPECT_EQ(w.tema, QString::fromLatin1(c.tema)) << c.colore;
        EXPECT_EQ(w.ombra, QString::fromLatin1(c.ombra)) << c.colore;
        EXPECT_EQ(w.tinta, QString::fromLatin1(c.tinta)) << c.colore;
    }
}

} // namespace
