/*
 * Exports grids to Excel, Word and OpenOffice files, loads a workbook back into a grid and fills
 * the bookmarks of a Word document, then reopens each result to check its structure. The
 * GriglieUfficio fixture gives every such test an installation root, a folder for the output and a
 * recorder that gathers the messages of the whole test. The Word and OpenOffice exports start from
 * a base template, so it has to be in the prototypes folder before they are called. Small helpers
 * turn the XML of the written tables into short strings, which keeps the expected values readable
 * beside the grid that produced them.
 */
#include "core/base/interruttori.h"
#include "core/files/cartelle.h"
#include "documents/output/office/documentoodt.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/excel.h"
#include "documents/output/office/griglieufficio.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/libroexcel.h"
#include "documents/output/office/tests/controllodocx.h"
#include "documents/output/office/tests/strumenti.h"
#include "documents/output/office/xmlword.h"
#include "services/marcaturacella.h"
#include "services/modellogriglia.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QFile>
#include <QSet>
#include <QSize>
#include <QTemporaryDir>

#include <cstring>
#include <iterator>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using vorkan::test::InstallazioneDiProva;
using vorkan::test::kDatiOffice;

namespace {

// A grid whose cells of one column are centred.
class GrigliaCentrata : public services::TModelloGriglia
{
public:
    // The initial -1 matches no column, so nothing is centred until a test picks one.
    int colonnaCentrata = -1;
    // The alignment exists only as an answer of this override and is not stored in the grid, so an
    // export sees it only by asking the model through data().
    QVariant data(const QModelIndex &i, int ruolo) const override
    {
        if (ruolo == Qt::TextAlignmentRole && i.column() == colonnaCentrata)
            return int(Qt::AlignCenter);
        return TModelloGriglia::data(i, ruolo);
    }
};

// Sets the column titles and appends the rows below them. A row shorter than the titles leaves its
// remaining cells unset.
void Riempi(services::TModelloGriglia &g, const QStringList &titoli, const QList<QStringList> &righe)
{
    g.ImpostaIntestazione({}, titoli);
    for (const QStringList &testi : righe) {
        const int r = g.AggiungiRiga();
        for (int c = 0; c < testi.size(); ++c)
            g.ImpostaTesto(r, c, testi[c]);
    }
}

// The body's last table.
pugi::xml_node UltimaTabella(TDocumentoWord &d)
{
    // Stays a null node when the body has no table; pugixml then answers further lookups with
    // empty nodes and strings. Only direct children of the body count, so a table nested in a cell
    // is passed over.
    pugi::xml_node ultima;
    for (pugi::xml_node t : d.Corpo().children("w:tbl"))
        ultima = t;
    return ultima;
}

// The text of a cell of a Word table, rows and columns from 0.
QString CellaTabella(pugi::xml_node tbl, int riga, int colonna)
{
    // The counters are compared before they are incremented, so they number from 0. A missing row
    // or column gives the same empty string as an empty cell, so an expected empty text does not
    // prove that the cell exists.
    int r = 0;
    for (pugi::xml_node tr : tbl.children("w:tr"))
        if (r++ == riga) {
            int c = 0;
            for (pugi::xml_node tc : tr.children("w:tc"))
                if (c++ == colonna)
                    return word::TestoNodo(tc);
        }
    return {};
}

// The runs of a Word table's cell, "+" between them: "b:" bold, "i:" italic, "br" a
// line break.
QString RunCella(pugi::xml_node tbl, int riga, int colonna)
{
    // The counter advances only on w:tr nodes, because the name is tested first and && stops
    // there. The table's properties and grid, which come before the rows, therefore do not shift
    // the index.
    pugi::xml_node tc = tbl.find_child(
        [&, r = 0](pugi::xml_node n) mutable { return std::strcmp(n.name(), "w:tr") == 0 && r++ == riga; });
    tc = tc.find_child(
        [&, c = 0](pugi::xml_node n) mutable { return std::strcmp(n.name(), "w:tc") == 0 && c++ == colonna; });
    QStringList run;
    // Only the cell's first paragraph is read, so lines split into separate paragraphs would not
    // show up as "br".
    for (pugi::xml_node r : tc.child("w:p").children("w:r")) {
        // A run holding a break is reported as the break alone and any text in it is dropped. The
        // expected strings therefore require each break to sit in a run of its own.
        if (r.child("w:br")) {
            run << u"br"_qs;
            continue;
        }
        // The mere presence of w:b or w:i counts, whatever its value. A run with both gives the
        // prefix "bi:".
        const QString segni = QString(r.child("w:rPr").child("w:b") ? u"b"_qs : QString())
            + (r.child("w:rPr").child("w:i") ? u"i"_qs : QString());
        run << (segni.isEmpty() ? QString() : segni + u':') + word::TestoRun(r);
    }
    return run.join(u'+');
}

class GriglieUfficio : public ::testing::Test
{
protected:
    // Sets the root before the test body runs, since the prototypes folder that the tests fill is
    // asked of core without any argument.
    GriglieUfficio() { m_inst.ImpostaRoot(m_inst.Cartella(), {}, test::kTempoLibreOffice); }
    // The switches are process-wide, so one turned on by a test would otherwise stay on for those
    // that follow.
    ~GriglieUfficio() override { test::SpegniInterruttori(); }

    // Puts a copy of a sample document in the prototypes folder under the name an export looks
    // for. Which sample was used can later be told from its text in the result.
    static void Prototipo(const QString &nome, const QString &file)
    {
        InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + nome, InstallazioneDiProva::LeggiFile(file));
    }

    InstallazioneDiProva m_inst;
    // It is not cleared between the steps of a test, so a comparison with the whole list also
    // proves that the earlier steps showed nothing.
    test::RegistratoreMessaggi m_messaggi;
    QTemporaryDir m_dir;
};

TEST_F(GriglieUfficio, AGridGoesToAWorkbookWithTextColumnsCentringAndColumnsPastZ)
{
    GrigliaCentrata g;
    QStringList titoli;
    // Sixty columns reach BH, as 2 * 26 + 8 = 60, which takes the column letters well past both Z
    // and AZ.
    for (int c = 0; c < 60; ++c)
        titoli << u"T"_qs + QString::number(c);
    g.ImpostaIntestazione({}, titoli);
    g.colonnaCentrata = 1;
    for (int r = 0; r < 2; ++r) {
        const int riga = g.AggiungiRiga();
        // Each cell's value tells its place: grid row 1, column 59 holds 1 * 100 + 59 = 159.
        for (int c = 0; c < 60; ++c)
            g.ImpostaTesto(riga, c, QString::number(r * 100 + c));
    }
    // The leading zero is lost if the cell is written as a number. Column 0 is the one named in
    // the export's {0}, and the check after reloading expects the zero to be there.
    g.ImpostaTesto(0, 0, u"0123"_qs);
    test::RegistratoreAperture aperture;
    const QString file = m_dir.filePath(u"griglia.xls"_qs);
    // Asked for a name: an .xls name is saved as XLSX.
    ASSERT_TRUE(EsportaGrigliaExcel(g, {0}, {}, true, -1, -1, [&] { return file; }));
    const QString xlsx = m_dir.filePath(u"griglia.xlsx"_qs);
    ASSERT_TRUE(QFile::exists(xlsx));
    // The name asked for must not be left on disk beside the one really used, and it is the real
    // one that gets opened.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(aperture.Percorsi(), QStringList{xlsx});

    TExcel x;
    ASSERT_TRUE(x.Create(xlsx));
    QList<QStringList> righe;
    ASSERT_TRUE(x.LeggiFoglio(righe));
    // One heading row and two grid rows. From here on, grid row r is line r + 1 of this list and
    // row r + 2 of the sheet.
    ASSERT_EQ(righe.size(), 3);
    EXPECT_EQ(righe[0].size(), 60);
    EXPECT_EQ(righe[1][0], u"0123"_qs); // kept as text, not the number 123
    EXPECT_EQ(righe[2][0], u"100"_qs);
    QString v;
    // AB is column 28, which holds the title of index 27; BH3 is the last column of the second
    // grid row, hence 159.
    ASSERT_TRUE(x.LeggiRange(u"AB1"_qs, v));
    EXPECT_EQ(v, u"T27"_qs);
    ASSERT_TRUE(x.LeggiRange(u"BH3"_qs, v));
    EXPECT_EQ(v, u"159"_qs);
    // The centred column's cells carry a centred style; the others do not.
    TPacchetto p;
    // The file is opened a second time as a package because cell styles do not come through the
    // text read above.
    ASSERT_TRUE(p.Carica(xlsx));
    excel::TLibroExcel libro(p);
    pugi::xml_node foglio = libro.Foglio(libro.ParteFoglio(0));
    // A cell's "s" is a position in the cellXfs list, so the lambda walks to that entry and reads
    // its horizontal alignment. An entry without an alignment compares as an empty string and
    // gives false.
    const auto centrata = [&](int riga, int colonna) {
        const int s = excel::TLibroExcel::Cella(foglio, riga, colonna, false).attribute("s").as_int();
        int i = 0;
        for (pugi::xml_node xf : libro.Stili().child("cellXfs").children("xf"))
            if (i++ == s)
                return std::strcmp(xf.child("alignment").attribute("horizontal").value(), "center") == 0;
        return false;
    };
    // Rows and columns count from 1 here and row 1 holds the titles, so (2, 2) is grid row 0,
    // column 1, the centred one, and (2, 1) is its left neighbour.
    EXPECT_TRUE(centrata(2, 2));
    EXPECT_FALSE(centrata(2, 1));
    EXPECT_TRUE(m_messaggi.Testi().isEmpty()) << m_messaggi.Testi().join(u'|').toStdString();
}

TEST_F(GriglieUfficio, NoNameChosenWritesNothing)
{
    services::TModelloGriglia g;
    g.ImpostaIntestazione({}, {u"A"_qs});
    // The empty name returned by the callback stands for a choice not made; the export must then
    // fail without creating a file.
    EXPECT_FALSE(EsportaGrigliaExcel(g, {}, {}, false, -1, -1, [] { return QString(); }));
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(GriglieUfficio, AWorkbookLoadsWholeWithTheColumnsOfItsFirstRow)
{
    TExcel x;
    ASSERT_TRUE(x.CreaNuovo());
    // The first row fixes the width at its first empty cell: four columns here, although "oltre"
    // follows the gap. The rows below are five cells wide, so their "z" is dropped as well.
    QList<QStringList> righe{{u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, QString(), u"oltre"_qs}};
    // Starts at 1 because the row above is already in the list, which brings the total to 5000.
    // That is also the grid's row count, so the first row is loaded as data and not turned into
    // column titles.
    for (int r = 1; r < 5000; ++r)
        righe << QStringList{u"r"_qs + QString::number(r), QString::number(r), u"x"_qs, u"y"_qs, u"z"_qs};
    ASSERT_TRUE(x.ScriviRighe(1, 1, righe));
    const QString file = m_dir.filePath(u"grande.xlsx"_qs);
    ASSERT_TRUE(x.SalvaConNome(file));

    services::TModelloGriglia g;
    ASSERT_TRUE(ImportaExcelInGriglia(file, g));
    EXPECT_EQ(g.columnCount(), 4);
    ASSERT_EQ(g.rowCount(), 5000);
    // Grid row 0 is the sheet's first row, so the last one, 4999, holds "r4999".
    EXPECT_EQ(g.Testo(0, 3), u"D"_qs);
    EXPECT_EQ(g.Testo(4999, 0), u"r4999"_qs);
    EXPECT_EQ(m_messaggi.Testi(), QStringList{u"Caricamento terminato"_qs});
}

TEST_F(GriglieUfficio, AMalformedWorkbookIsToldAndLeavesTheGrid)
{
    const QString file = m_dir.filePath(u"rotto.xlsx"_qs);
    InstallazioneDiProva::ScriviFile(file, "non un archivio");
    services::TModelloGriglia g;
    g.ImpostaIntestazione({}, {u"X"_qs});
    // A row already in the grid shows whether a failed load clears it before finding out that the
    // file is unusable.
    g.ImpostaTesto(g.AggiungiRiga(), 0, u"prima"_qs);
    EXPECT_FALSE(ImportaExcelInGriglia(file, g));
    ASSERT_EQ(m_messaggi.Testi().size(), 1);
    EXPECT_TRUE(m_messaggi.Testi()[0].startsWith(u"Errori occorsi durante il caricamento di Excel : "_qs));
    EXPECT_TRUE(m_messaggi.Testi()[0].contains(file));
    EXPECT_EQ(g.Testo(0, 0), u"prima"_qs);
}

TEST_F(GriglieUfficio, BookmarksAreFilledInPlaceOrIntoAPdfBeside)
{
    const QString docx = m_dir.filePath(u"x.docx"_qs);
    // The filling works in place, so it is given a copy and the shared sample stays as it is.
    ASSERT_TRUE(QFile::copy(kDatiOffice + u"lettera.docx"_qs, docx));
    // Each entry is a bookmark name and its value around "=". The third has an empty value and the
    // fourth names a bookmark that the document lacks; neither may make the call fail.
    const QStringList valori{u"NomeDipendente=Anna Verdi"_qs, u"DataAssunzione=01/02/2020"_qs, u"Vuoto="_qs,
                             u"NonNelModello=nulla"_qs};
    // Without empty values: inserted before the text, the bookmark stays.
    ASSERT_TRUE(PopolaDocumentoWord(docx, valori, false, true)) << m_messaggi.Testi().join(u'|').toStdString();
    {
        // The inner scope ends this document's life before the same file is processed again.
        TDocumentoWord d;
        ASSERT_TRUE(d.Apri(docx));
        EXPECT_TRUE(d.EsisteSegnalibro(u"NomeDipendente"_qs));
        const QString corpo = word::TestoNodo(d.Corpo());
        // Both names must be present: the new text was put in front of the sample's own, not in
        // its place.
        EXPECT_TRUE(corpo.contains(u"Anna Verdi"_qs)) << corpo.toStdString();
        EXPECT_TRUE(corpo.contains(u"Mario Rossi"_qs));
        // Its value was empty and empty values were not asked for, so this bookmark is skipped and
        // survives.
        EXPECT_TRUE(d.EsisteSegnalibro(u"Vuoto"_qs));
    }
    // With empty values every bookmark's text is replaced; the PDF goes beside it.
    const QByteArray prima = InstallazioneDiProva::LeggiFile(docx);
    // Now the third argument asks for empty values too and the fourth no longer asks for saving in
    // place. The result goes to the PDF only, so the document must keep its bytes.
    ASSERT_TRUE(PopolaDocumentoWord(docx, {u"NomeDipendente=Luca Bianchi"_qs}, true, false));
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(docx), prima);
    // The extension is in capitals, which matters wherever file names are case-sensitive.
    const QString pdf = m_dir.filePath(u"x.PDF"_qs);
    EXPECT_EQ(NomePdfAccanto(docx), pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString testo = test::TestoPdf(pdf);
    // The sentence has to read without a gap, so the "Anna Verdi" inserted by the first call is
    // gone as well as the sample's own name: the replacement covers all the text the bookmark
    // holds.
    EXPECT_TRUE(testo.contains(u"Certificato per Luca Bianchi fine."_qs)) << testo.toStdString();
    EXPECT_FALSE(testo.contains(u"Mario"_qs));
    EXPECT_TRUE(m_messaggi.Testi().isEmpty());
}

TEST_F(GriglieUfficio, AMissingDocumentIsToldWithItsName)
{
    const QString manca = m_dir.filePath(u"manca.docx"_qs);
    EXPECT_FALSE(PopolaDocumentoWord(manca, {u"A=1"_qs}, true, true));
    ASSERT_EQ(m_messaggi.Testi().size(), 1);
    EXPECT_TRUE(m_messaggi.Testi()[0].startsWith(u"Sono occorsi i seguenti errori: "_qs + manca));
}

TEST_F(GriglieUfficio, AGridBecomesATableOnTheBaseTemplate)
{
    InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + u"documento_base.docx"_qs,
                                     InstallazioneDiProva::LeggiFile(kDatiOffice + u"lettera.docx"_qs));
    services::TModelloGriglia g;
    g.ImpostaIntestazione({}, {u"Nome"_qs, u"Esito"_qs});
    const int r = g.AggiungiRiga();
    g.ImpostaTesto(r, 0, u"Rossi"_qs);
    g.ImpostaTesto(r, 1, u"Idoneo"_qs);
    // Passed by reference and changed by the call: asked for a PDF, the export swaps the extension
    // and hands back the name actually written.
    QString destinazione = m_dir.filePath(u"tabella.docx"_qs);
    ASSERT_TRUE(EsportaGrigliaWord(g, destinazione, 1, true));
    EXPECT_EQ(destinazione, m_dir.filePath(u"tabella.PDF"_qs));
    const QString testo = test::TestoPdf(destinazione);
    EXPECT_TRUE(testo.contains(u"Nome"_qs) && testo.contains(u"Idoneo"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Certificato per"_qs)); // on the template
}

TEST_F(GriglieUfficio, ASecondGridGoesBelowTheFirstInAParagraphOfItsOwn)
{
    Prototipo(u"documento_base.docx"_qs, kDatiOffice + u"lettera.docx"_qs);
    services::TModelloGriglia g, seconda;
    // The two grids differ in width and length, two columns by one row against one column by two
    // rows, so the checks below cannot confuse their tables.
    Riempi(g, {u"Nome"_qs, u"Esito"_qs}, {{u"Rossi"_qs, u"Idoneo"_qs}});
    Riempi(seconda, {u"Rischio"_qs}, {{u"Rumore"_qs}, {u"Polveri"_qs}});
    QString destinazione = m_dir.filePath(u"due.docx"_qs);
    // The last argument asks for the success message; the exports in other tests that leave it out
    // are expected to show none.
    ASSERT_TRUE(EsportaGrigliaWord(g, destinazione, 0, false, &seconda, 0, 0, true));
    EXPECT_EQ(destinazione, m_dir.filePath(u"due.docx"_qs));
    EXPECT_EQ(m_messaggi.Testi(), QStringList{u"Salvataggio effettuato con successo."_qs});

    TDocumentoWord d;
    ASSERT_TRUE(d.Apri(destinazione));
    ASSERT_EQ(d.ContaTabelle(), 3); // the template holds one
    const pugi::xml_node dopo = UltimaTabella(d);
    // Walking back from the last table must meet one paragraph and then the first grid's table.
    // Word joins two tables that touch, so the paragraph is what keeps them apart.
    const pugi::xml_node paragrafo = dopo.previous_sibling();
    const pugi::xml_node prima = paragrafo.previous_sibling();
    EXPECT_STREQ(paragrafo.name(), "w:p");
    EXPECT_STREQ(paragrafo.child("w:bookmarkStart").attribute("w:name").value(), "Bookmark2");
    // A bookmark id of its own, above the template's.
    const int id = paragrafo.child("w:bookmarkStart").attribute("w:id").as_int();
    // Word pairs the start and end of a bookmark by id, so the two must agree and no other
    // bookmark may use the same number.
    EXPECT_EQ(paragrafo.child("w:bookmarkEnd").attribute("w:id").as_int(), id);
    for (pugi::xpath_node b : d.Corpo().select_nodes(".//w:bookmarkStart"))
        EXPECT_TRUE(b.node() == paragrafo.child("w:bookmarkStart") || b.node().attribute("w:id").as_int() < id);
    EXPECT_STREQ(prima.name(), "w:tbl");
    // The paragraph closes the inserted content, and the section properties must remain the body's
    // last child.
    EXPECT_STREQ(dopo.next_sibling().name(), "w:p");
    EXPECT_STREQ(dopo.next_sibling().next_sibling().name(), "w:sectPr"); // at the end: no Bookmark1
    EXPECT_EQ(CellaTabella(prima, 1, 1), u"Idoneo"_qs);
    EXPECT_EQ(CellaTabella(dopo, 0, 0), u"Rischio"_qs);
    EXPECT_EQ(CellaTabella(dopo, 2, 0), u"Polveri"_qs);
    EXPECT_TRUE(word::TestoNodo(d.Corpo()).contains(u"Certificato per"_qs));
}

TEST_F(GriglieUfficio, TheEmployeeListOfCompany28GoesOnItsOwnTemplateWhereTheSwitchIsOn)
{
    Prototipo(u"documento_base.docx"_qs, kDatiOffice + u"lettera.docx"_qs);
    // The two templates come from different samples, so the text found in the result tells which
    // one was used.
    Prototipo(u"documento_base_Tressavio.docx"_qs, kDatiOffice + u"certificato.docx"_qs);
    services::TModelloGriglia g;
    // This grid keeps its real headings in its first data row. In the Word table, row 0 is thus
    // "Elenco", row 1 the headings and row 2 the first employee.
    Riempi(g, {u"Elenco"_qs, QString(), QString(), QString(), QString()},
           {{u"Ord."_qs, u"Codice"_qs, u"Dipendente"_qs, u"Data nascita"_qs, u"Mansione Dipend."_qs},
            {u"1"_qs, u"7"_qs, u"Rossi"_qs, u"01/02/1980"_qs, u"Saldatore"_qs}});
    // The first case meets all three conditions: type 15, company 28 and the switch on. Each of
    // the others breaks exactly one of them and must fall back to the base template.
    const struct {
        int tipo, azienda;
        bool interruttore, propria;
    } casi[] = {{15, 28, true, true}, {15, 27, true, false}, {16, 28, true, false}, {15, 28, false, false}};
    for (const auto &caso : casi) {
        SCOPED_TRACE(testing::Message() << caso.tipo << " " << caso.azienda << " " << caso.interruttore);
        // The predicate is installed again at each round, so the switch follows the case and the
        // others stay off.
        test::AccendiInterruttori([&](core::Interruttore i) {
            return caso.interruttore && i == core::Interruttore::ClienteElencoDipendentiTressavio;
        });
        QString destinazione = m_dir.filePath(u"elenco.docx"_qs);
        ASSERT_TRUE(EsportaGrigliaWord(g, destinazione, 1, false, nullptr, caso.azienda, caso.tipo));
        TDocumentoWord d;
        ASSERT_TRUE(d.Apri(destinazione));
        const QString testo = word::TestoNodo(d.Corpo());
        EXPECT_EQ(testo.contains(u"Certificato di idoneita"_qs), caso.propria) << testo.toStdString();
        // The shorter heading belongs to the company's own template; the same cell keeps its full
        // text on the base one. The employee's row below is the same in both.
        EXPECT_EQ(CellaTabella(UltimaTabella(d), 1, 4), caso.propria ? u"Mansione"_qs : u"Mansione Dipend."_qs);
        EXPECT_EQ(CellaTabella(UltimaTabella(d), 2, 4), u"Saldatore"_qs);
    }
    // The heading was shortened for the file only, so the grid on screen must still show the long
    // text.
    EXPECT_EQ(g.Testo(0, 4), u"Mansione Dipend."_qs); // the caller's grid as it was
    // A list print with its own title has the headings in its column titles.
    services::TModelloGriglia elenco;
    // A group's copy of the column titles is renamed as they are.
    Riempi(elenco, {u"Ord."_qs, u"Dipendente"_qs, u"Data nascita"_qs, u"Stato"_qs, u"Mansione Dipend."_qs},
           {{u"1"_qs, u"Rossi"_qs, u"01/02/1980"_qs, u"Attivo"_qs, u"Saldatore"_qs},
            {u"Ord."_qs, u"Dipendente"_qs, u"Data nascita"_qs, u"Stato"_qs, u"Mansione Dipend."_qs},
            {u"2"_qs, u"Dipendente"_qs, u"Data nascita"_qs, u"Stato"_qs, u"Mansione Dipend."_qs}});
    // The print title takes Word row 0 and pushes the rest down: column titles in row 1, the first
    // employee in row 2, the repeated titles in row 3 and the look-alike in row 4.
    elenco.ImpostaTitoloStampa(u"Azienda: Alfa"_qs, 0);
    test::AccendiInterruttori(
        [](core::Interruttore i) { return i == core::Interruttore::ClienteElencoDipendentiTressavio; });
    QString destinazione = m_dir.filePath(u"elenco.docx"_qs);
    ASSERT_TRUE(EsportaGrigliaWord(elenco, destinazione, 1, false, nullptr, 28, 15));
    TDocumentoWord d;
    ASSERT_TRUE(d.Apri(destinazione));
    EXPECT_EQ(CellaTabella(UltimaTabella(d), 1, 4), u"Mansione"_qs);
    EXPECT_EQ(CellaTabella(UltimaTabella(d), 2, 4), u"Saldatore"_qs);
    // Grid row 1 equals the column titles in every cell, so it is renamed with them. Grid row 2
    // differs only in its first cell, "2" against "Ord.", and that is enough to leave it alone.
    EXPECT_EQ(CellaTabella(UltimaTabella(d), 3, 4), u"Mansione"_qs);
    EXPECT_EQ(CellaTabella(UltimaTabella(d), 4, 4), u"Mansione Dipend."_qs); // a row that only looks like it
    EXPECT_TRUE(m_messaggi.Testi().isEmpty());
}

TEST_F(GriglieUfficio, AGridBecomesATableAtTheStartOfTheOdtBaseTemplate)
{
    TDocumentoOdt base;
    base.Nuovo();
    ASSERT_TRUE(base.InserisciDocumento(kDatiOffice + u"giudizio.odt"_qs));
    // The template is saved straight from a document instead of being copied by Prototipo, so its
    // folder is created first.
    ASSERT_TRUE(QDir().mkpath(core::GetCartellaPrototipi()));
    ASSERT_TRUE(base.Salva(core::GetCartellaPrototipi() + u"documento_base.odt"_qs));
    services::TModelloGriglia g;
    // The texts mix characters that XML must escape, an "&" and a "<con limitazioni>" that is no
    // known tag, with real mark-up. The first kind has to survive literally and the second to
    // become formatting.
    Riempi(g, {u"Nome"_qs, u"Esito & note"_qs},
           {{u"Rossi"_qs, u"Idoneo <con limitazioni>"_qs},
            {u"<b>Bianchi</b> Anna"_qs, u"<i>Da rivedere<br>a breve</i>"_qs}});
    // Only the file's name loses its apostrophes; the folder is the caller's.
    const QString cartella = m_dir.filePath(u"l'archivio"_qs);
    ASSERT_TRUE(QDir().mkpath(cartella));
    QString destinazione = cartella + u"/l'elenco.odt"_qs;
    ASSERT_TRUE(EsportaGrigliaOpenOffice(g, destinazione, 1, true));
    // The reference comes back with the name really written: "l'elenco.odt" becomes "lelenco.odt",
    // while the folder "l'archivio" keeps its apostrophe.
    EXPECT_EQ(destinazione, cartella + u"/lelenco.odt"_qs);
    EXPECT_TRUE(QFile::exists(destinazione));
    EXPECT_FALSE(QFile::exists(cartella + u"/l'elenco.odt"_qs));
    EXPECT_EQ(m_messaggi.Testi(), QStringList{u"Salvataggio effettuato con successo."_qs});

    TDocumentoOdt scritto;
    ASSERT_TRUE(scritto.Apri(destinazione));
    // The grid's cells come first and the template's text after them, which shows where the table
    // was inserted. "rivederea" runs together because the plain text gives nothing for a line
    // break.
    EXPECT_EQ(scritto.Testo(),
              u"Nome\nEsito & note\nRossi\nIdoneo <con limitazioni>\nBianchi Anna\nDa rivederea breve\n"
              "Giudizio di idoneita alla mansione\nDocumento di prova ODT"_qs);
    pugi::xml_node contenuto = scritto.Pacchetto().Xml(u"content.xml"_qs)->child("office:document-content");
    pugi::xml_node tabella = contenuto.child("office:body").child("office:text").first_child();
    ASSERT_STREQ(tabella.name(), "table:table");
    // One column element stands for both columns through its repeat count.
    EXPECT_EQ(tabella.child("table:table-column").attribute("table:number-columns-repeated").as_int(), 2);
    const QString titolo = Attributo(
        tabella.child("table:table-header-rows").child("table:table-row").child("table:table-cell").child("text:p"),
        "text:style-name");
    // Formatting in ODT is reached through a style name, so the lambda looks the name up among the
    // automatic styles and returns the property asked for. A name that is not found gives an empty
    // string.
    const auto proprieta = [&](const QString &stile, const char *nome) {
        for (pugi::xml_node s : contenuto.child("office:automatic-styles").children("style:style"))
            if (Attributo(s, "style:name") == stile)
                return Attributo(s.child("style:text-properties"), nome);
        return QString();
    };
    EXPECT_EQ(proprieta(titolo, "fo:font-weight"), u"bold"_qs);
    // The mark-up: a bold span, an italic one around a line break.
    const pugi::xml_node bianchi = tabella.select_node(".//table:table-row[2]/table:table-cell[1]/text:p").node();
    // XPath positions start at 1 within each parent. The title row sits alone inside
    // table-header-rows, so row 2 can only be the second data row.
    const pugi::xml_node esito = tabella.select_node(".//table:table-row[2]/table:table-cell[2]/text:p").node();
    EXPECT_EQ(proprieta(Attributo(bianchi.child("text:span"), "text:style-name"), "fo:font-weight"), u"bold"_qs);
    EXPECT_EQ(QString::fromUtf8(bianchi.child("text:span").text().get()), u"Bianchi"_qs);
    // Lists each child's name with its font style. The italic text around the break is expected as
    // two italic spans with the break between them, and the break itself has no style, which
    // leaves its entry ending in a colon.
    QStringList figli;
    for (pugi::xml_node n : esito.children())
        figli << QString::fromUtf8(n.name()) + u':' + proprieta(Attributo(n, "text:style-name"), "fo:font-style");
    EXPECT_EQ(figli, (QStringList{u"text:span:italic"_qs, u"text:line-break:"_qs, u"text:span:italic"_qs}));
    // The page layout is kept in styles.xml rather than with the content; landscape is what the 1
    // passed to the export asked for.
    const QString stili = QString::fromUtf8(scritto.Pacchetto().Dati(u"styles.xml"_qs));
    EXPECT_TRUE(stili.contains(u"style:print-orientation=\"landscape\""_qs)) << stili.toStdString();

    // LibreOffice reads the table and the template's text.
    const QString pdf = m_dir.filePath(u"elenco.pdf"_qs);
    ASSERT_TRUE(ConvertiDocumento(destinazione, pdf, FormatoConversione::Pdf));
    const QString testo = test::TestoPdf(pdf);
    EXPECT_TRUE(testo.contains(u"Idoneo <con limitazioni>"_qs) && testo.contains(u"Giudizio di idoneita"_qs))
        << testo.toStdString();
    // In the rendered page the break does separate the words, so "rivederea" must be absent here
    // although the plain text above contains it.
    EXPECT_TRUE(testo.contains(u"Bianchi Anna"_qs) && !testo.contains(u"<b>"_qs) && !testo.contains(u"rivederea"_qs))
        << testo.toStdString();
}

TEST_F(GriglieUfficio, AListPrintsTitleGoesInTheOdtTableAsItsFirstRow)
{
    TDocumentoOdt base;
    base.Nuovo();
    ASSERT_TRUE(QDir().mkpath(core::GetCartellaPrototipi()));
    ASSERT_TRUE(base.Salva(core::GetCartellaPrototipi() + u"documento_base.odt"_qs));
    // Run with and without the column titles, because leaving them out must not remove the print
    // title too. Both rounds write the same file.
    for (const bool senzaIntestazione : {false, true}) {
        SCOPED_TRACE(senzaIntestazione);
        services::TModelloGriglia g;
        Riempi(g, {u"Ord."_qs, u"Nome"_qs}, {{u"1"_qs, u"Rossi"_qs}});
        g.ImpostaTitoloStampa(u"Azienda: Alfa"_qs, 14);
        if (senzaIntestazione)
            g.OmettiIntestazioneStampa();
        QString destinazione = m_dir.filePath(u"elenco.odt"_qs);
        ASSERT_TRUE(EsportaGrigliaOpenOffice(g, destinazione, 1));
        TDocumentoOdt scritto;
        ASSERT_TRUE(scritto.Apri(destinazione));
        // The title merged over both columns leaves no empty cell beside it.
        EXPECT_EQ(scritto.Testo(), senzaIntestazione ? u"Azienda: Alfa\n1\nRossi"_qs
                                                     : u"Azienda: Alfa\nOrd.\nNome\n1\nRossi"_qs);
    }
}

TEST_F(GriglieUfficio, WithoutTheOdtBaseTemplateNothingIsWritten)
{
    services::TModelloGriglia g;
    Riempi(g, {u"Nome"_qs}, {{u"Rossi"_qs}});
    QString destinazione = m_dir.filePath(u"elenco.odt"_qs);
    // Kept as an Esito because the test needs its text and details as well as its outcome. No
    // template was put in the prototypes folder, so the copy that starts the export fails.
    const core::Esito e = EsportaGrigliaOpenOffice(g, destinazione, 0);
    EXPECT_FALSE(e);
    EXPECT_EQ(e.messaggio, u"Errori durante la copia del file di destinazione dal prototipo documento_base."_qs);
    EXPECT_FALSE(e.dettagli.isEmpty());
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST(MarcaturaCella, TheGridsTagsBecomePiecesAndAnythingElseStaysText)
{
    // Pieces are written joined by "|". The rules shown are: tags match in either case, <br> may
    // close itself, an unclosed <b> lasts to the end, a closing tag without its opening one is
    // dropped, and forms such as <b/> or </br> stay as text. Empty text gives no pieces.
    const struct {
        QString testo, atteso;
    } casi[] = {
        {u""_qs, u""_qs},
        {u"Rossi"_qs, u"Rossi"_qs},
        {u"<b>Rossi</b> Mario"_qs, u"b:Rossi| Mario"_qs},
        {u"IDONEITA' SCADUTA<BR>01/02/2025"_qs, u"IDONEITA' SCADUTA|br|01/02/2025"_qs},
        {u"a<br/>b<br />c"_qs, u"a|br|b|br|c"_qs},
        {u"<B>uno <i>due</I></b> tre"_qs, u"b:uno |bi:due| tre"_qs},
        {u"<b>senza fine"_qs, u"b:senza fine"_qs},
        {u"</b>fine</i> sola"_qs, u"fine| sola"_qs},
        {u"a < b <x>y</x> <b/> </br>"_qs, u"a < b <x>y</x> <b/> </br>"_qs},
    };
    for (const auto &caso : casi) {
        QStringList pezzi;
        for (const services::PezzoCella &p : services::PezziCella(caso.testo)) {
            const QString segni = QString(p.grassetto ? u"b"_qs : QString()) + (p.corsivo ? u"i"_qs : QString());
            // A line break is a piece of its own, marked by a flag and not by its text, so "br"
            // stands in for it.
            pezzi << (segni.isEmpty() ? QString() : segni + u':') + (p.aCapo ? u"br"_qs : p.testo);
        }
        EXPECT_EQ(pezzi.join(u'|'), caso.atteso) << caso.testo.toStdString();
    }
}

TEST_F(GriglieUfficio, TheCellsMarkUpShowsInTheWordTableAsBoldItalicAndLineBreaks)
{
    Prototipo(u"documento_base.docx"_qs, kDatiOffice + u"lettera.docx"_qs);
    services::TModelloGriglia g;
    // The mark-up appears in a column title as well as in the cells, since both must be
    // interpreted. The lone "<" and the empty cell cover text that needs no splitting.
    Riempi(g, {u"Nome <i>(*)</i>"_qs, u"Pros. Vis."_qs},
           {{u"<b>Rossi</b> Mario"_qs, u"IDONEITA' SCADUTA<BR>01/02/2025"_qs}, {u"a < b"_qs, QString()}});
    QString destinazione = m_dir.filePath(u"marcata.docx"_qs);
    ASSERT_TRUE(EsportaGrigliaWord(g, destinazione, 0, false));
    TDocumentoWord d;
    ASSERT_TRUE(d.Apri(destinazione));
    test::ControllaDocx(d);
    const pugi::xml_node tbl = UltimaTabella(d);
    EXPECT_EQ(RunCella(tbl, 0, 0), u"b:Nome +bi:(*)"_qs); // the title row is bold throughout
    // Bold ends with its tag: " Mario" is a separate run, keeps its leading space and carries no
    // mark.
    EXPECT_EQ(RunCella(tbl, 1, 0), u"b:Rossi+ Mario"_qs);
    EXPECT_EQ(RunCella(tbl, 1, 1), u"IDONEITA' SCADUTA+br+01/02/2025"_qs);
    EXPECT_EQ(RunCella(tbl, 2, 0), u"a < b"_qs);
    EXPECT_EQ(RunCella(tbl, 2, 1), QString());
}

// A model's cell spanning the row (a list's heading) is one merged cell, its lines broken.
TEST_F(GriglieUfficio, ACellSpanningItsRowIsOneMergedCellWithItsLines)
{
    Prototipo(u"documento_base.docx"_qs, kDatiOffice + u"lettera.docx"_qs);
    services::TModelloGriglia g;
    Riempi(g, {u"Nr."_qs, u"Dipendente"_qs, u"Scadenza"_qs},
           {{u"\r\nDATA STAMPA : 01/02/2026"_qs, QString(), QString()}, {u"1"_qs, u"Rossi"_qs, u"01/03/2026"_qs}});
    // The role's value is the number of columns to cover, counted from the cell itself, here all
    // three.
    g.ImpostaDato(0, 0, services::RuoloUnione, g.columnCount());
    QString destinazione = m_dir.filePath(u"intestata.docx"_qs);
    ASSERT_TRUE(EsportaGrigliaWord(g, destinazione, 1, false));
    TDocumentoWord d;
    ASSERT_TRUE(d.Apri(destinazione));
    test::ControllaDocx(d);
    const pugi::xml_node tbl = UltimaTabella(d);
    // Row 0 holds the column titles, so the merged heading is looked for in the second w:tr.
    const pugi::xml_node intestazione = tbl.children("w:tr").begin()->next_sibling("w:tr");
    EXPECT_EQ(std::distance(intestazione.children("w:tc").begin(), intestazione.children("w:tc").end()), 1);
    EXPECT_EQ(intestazione.child("w:tc").child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(), 3);
    // The leading "\r\n" must count as a single break, not as one for each character.
    EXPECT_EQ(RunCella(tbl, 1, 0), u"br+DATA STAMPA : 01/02/2026"_qs);
    EXPECT_EQ(CellaTabella(tbl, 2, 1), u"Rossi"_qs);

    // The same in the OpenOffice list: the cell spans the row, the columns it covers follow.
    TDocumentoOdt base;
    base.Nuovo();
    ASSERT_TRUE(QDir().mkpath(core::GetCartellaPrototipi()));
    ASSERT_TRUE(base.Salva(core::GetCartellaPrototipi() + u"documento_base.odt"_qs));
    QString odt = m_dir.filePath(u"intestata.odt"_qs);
    ASSERT_TRUE(EsportaGrigliaOpenOffice(g, odt, 1, false));
    TDocumentoOdt scritto;
    ASSERT_TRUE(scritto.Apri(odt));
    const pugi::xml_node tabella = scritto.Pacchetto()
                                       .Xml(u"content.xml"_qs)
                                       ->child("office:document-content")
                                       .child("office:body")
                                       .child("office:text")
                                       .child("table:table");
    // The column titles are nested in table-header-rows, so the first direct row is the merged
    // one.
    const pugi::xml_node riga = tabella.child("table:table-row");
    ASSERT_TRUE(riga);
    const pugi::xml_node cella = riga.child("table:table-cell");
    EXPECT_EQ(cella.attribute("table:number-columns-spanned").as_int(), 3);
    EXPECT_TRUE(cella.child("text:p").child("text:line-break"));
    // Spanning three columns hides two, and OpenDocument wants a covered cell in place of each so
    // that the row keeps its full number of columns.
    EXPECT_EQ(std::distance(riga.children("table:covered-table-cell").begin(),
                            riga.children("table:covered-table-cell").end()),
              2);
}

// A Word table cell's span, fill and first run's size, "span/fill/size" with "-" for none.
QString AspettoTabella(pugi::xml_node tbl, int riga, int colonna)
{
    pugi::xml_node tc = tbl.find_child(
        [&, r = 0](pugi::xml_node n) mutable { return std::strcmp(n.name(), "w:tr") == 0 && r++ == riga; });
    tc = tc.find_child(
        [&, c = 0](pugi::xml_node n) mutable { return std::strcmp(n.name(), "w:tc") == 0 && c++ == colonna; });
    // pugixml returns an empty string, not a null pointer, for an attribute that is missing, so
    // looking at the first character is enough.
    const auto o = [](const char *v) { return *v ? QString::fromUtf8(v) : u"-"_qs; };
    return o(tc.child("w:tcPr").child("w:gridSpan").attribute("w:val").value()) + u'/'
        + o(tc.child("w:tcPr").child("w:shd").attribute("w:fill").value()) + u'/'
        + o(tc.child("w:p").child("w:r").child("w:rPr").child("w:sz").attribute("w:val").value());
}

// Counts the cells physically present, so a merge lowers the number. A row that does not exist
// gives -1, which no real row can return.
int CelleRiga(pugi::xml_node tbl, int riga)
{
    int r = 0;
    for (pugi::xml_node tr : tbl.children("w:tr"))
        if (r++ == riga)
            return int(std::distance(tr.children("w:tc").begin(), tr.children("w:tc").end()));
    return -1;
}

TEST_F(GriglieUfficio, AListPrintGetsItsTitleRowAndTheCellsMergesColoursAndFonts)
{
    Prototipo(u"documento_base.docx"_qs, kDatiOffice + u"lettera.docx"_qs);
    for (const bool senzaIntestazione : {false, true}) {
        SCOPED_TRACE(senzaIntestazione);
        services::TModelloGriglia g;
        Riempi(g, {u"Ord."_qs, u"Dipendente"_qs, u"Stato"_qs},
               {{u"REPARTO : Saldatura"_qs, QString(), u"resto"_qs}, {u"1"_qs, u"Rossi"_qs, u"Attivo"_qs}});
        // The group heading covers the first two columns and leaves "resto" in the third as a cell
        // of its own. Colour, bold and size are set on this cell only, so the row below shows
        // whether they spread.
        g.ImpostaDato(0, 0, services::RuoloUnione, 2);
        g.ImpostaDato(0, 0, services::RuoloColore, 0xF0F0F0u);
        g.ImpostaDato(0, 0, services::RuoloGrassetto, true);
        g.ImpostaDato(0, 0, services::RuoloDimensioneCarattere, 10);
        g.ImpostaDato(0, 2, services::RuoloUnione, 5); // never past the last column
        // The title row three grid rows high at least, or as high as its text.
        g.ImpostaTitoloStampa(u"Azienda: Alfa<br/>Data: 01/02/2026"_qs, 14, senzaIntestazione ? 1 : 3);
        if (senzaIntestazione)
            g.OmettiIntestazioneStampa();
        QString destinazione = m_dir.filePath(u"elenco.docx"_qs);
        ASSERT_TRUE(EsportaGrigliaWord(g, destinazione, 1, false));
        TDocumentoWord d;
        ASSERT_TRUE(d.Apri(destinazione));
        test::ControllaDocx(d);
        const pugi::xml_node tbl = UltimaTabella(d);
        const pugi::xml_node altezza = tbl.child("w:tr").child("w:trPr").child("w:trHeight");
        // Three rows were asked for and the height is 1080 twentieths of a point, that is 360 or
        // 18 points a row. With one row asked for, no height is written and the text decides.
        EXPECT_EQ(QString::fromUtf8(altezza.attribute("w:val").value()), senzaIntestazione ? u""_qs : u"1080"_qs);
        EXPECT_EQ(QString::fromUtf8(altezza.attribute("w:hRule").value()), senzaIntestazione ? u""_qs : u"atLeast"_qs);
        EXPECT_EQ(RunCella(tbl, 0, 0), u"b:Azienda: Alfa+br+b:Data: 01/02/2026"_qs);
        // Word stores sizes in half-points, so the title's 14 becomes 28 and the group heading's
        // 10 becomes 20. The title spans all three columns and has no fill.
        EXPECT_EQ(AspettoTabella(tbl, 0, 0), u"3/-/28"_qs);
        EXPECT_EQ(CelleRiga(tbl, 0), 1);
        // Where the grid's first row lands: after the title alone, or after the title and the
        // column titles.
        const int prima = senzaIntestazione ? 1 : 2;
        if (!senzaIntestazione) {
            EXPECT_EQ(RunCella(tbl, 1, 1), u"b:Dipendente"_qs);
        }
        EXPECT_EQ(RunCella(tbl, prima, 0), u"b:REPARTO : Saldatura"_qs);
        EXPECT_EQ(AspettoTabella(tbl, prima, 0), u"2/F0F0F0/20"_qs);
        // Two cells fill the three columns, 2 + 1, so the span of 5 set on the last column was cut
        // down to 1.
        EXPECT_EQ(CelleRiga(tbl, prima), 2);
        EXPECT_EQ(RunCella(tbl, prima, 1), u"resto"_qs);
        EXPECT_EQ(AspettoTabella(tbl, prima + 1, 1), u"-/-/-"_qs);
        EXPECT_EQ(RunCella(tbl, prima + 1, 1), u"Rossi"_qs);
    }
}

// Bold as on screen (the deadline grid's new-job-role rows), but no row colours.
TEST_F(GriglieUfficio, AGridWithoutAPrintTitleKeepsItsMergesAndBoldButNotItsColours)
{
    Prototipo(u"documento_base.docx"_qs, kDatiOffice + u"lettera.docx"_qs);
    services::TModelloGriglia g;
    Riempi(g, {u"Nome"_qs, u"Esito"_qs}, {{u"Rossi"_qs, u"Idoneo"_qs}});
    // The same three roles as on a list print, but no print title is set. The outcome "2/-/-"
    // shows that the span is kept and the colour is not.
    g.ImpostaDato(0, 0, services::RuoloUnione, 2);
    g.ImpostaDato(0, 0, services::RuoloColore, 0xF1F5FAu);
    g.ImpostaDato(0, 0, services::RuoloGrassetto, true);
    QString destinazione = m_dir.filePath(u"semplice.docx"_qs);
    ASSERT_TRUE(EsportaGrigliaWord(g, destinazione, 0, false));
    TDocumentoWord d;
    ASSERT_TRUE(d.Apri(destinazione));
    const pugi::xml_node tbl = UltimaTabella(d);
    EXPECT_EQ(RunCella(tbl, 0, 0), u"b:Nome"_qs);
    EXPECT_EQ(RunCella(tbl, 1, 0), u"b:Rossi"_qs);
    EXPECT_EQ(AspettoTabella(tbl, 1, 0), u"2/-/-"_qs);
    EXPECT_EQ(CelleRiga(tbl, 1), 1);
}

// The rows of the tables below their repeated title rows, each cell as the columns it
// spans with "c" when centred: Word's.
QStringList FormaRigheWord(const QString &file)
{
    TDocumentoWord d;
    // The marker matches no expected shape, so a file that cannot be opened shows up in the
    // comparison as a clear failure.
    if (!d.Apri(file))
        return {u"non aperto"_qs};
    test::ControllaDocx(d);
    QStringList righe;
    // Rows of all the tables are gathered in document order, so a grid split into blocks can be
    // compared with one exported whole.
    for (pugi::xpath_node tr : d.Corpo().select_nodes(".//w:tbl/w:tr[not(w:trPr/w:tblHeader)]")) {
        QStringList celle;
        for (pugi::xml_node tc : tr.node().children("w:tc")) {
            // A cell without a gridSpan reads as 0 and is raised to 1, the column it does occupy.
            const int unione = std::max(1, tc.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int());
            const bool centrata =
                std::strcmp(tc.child("w:p").child("w:pPr").child("w:jc").attribute("w:val").value(), "center") == 0;
            celle << QString::number(unione) + (centrata ? u"c"_qs : QString());
        }
        righe << celle.join(u' ');
    }
    return righe;
}

// The same of an ODT's table, its covered cells left out.
QStringList FormaRigheOdt(const QString &file)
{
    TDocumentoOdt d;
    if (!d.Apri(file))
        return {u"non aperto"_qs};
    const pugi::xml_node contenuto = d.Pacchetto().Xml(u"content.xml"_qs)->child("office:document-content");
    // In ODT the alignment belongs to the paragraph's style, so the names of the centred styles
    // are collected first and each cell's paragraph is then checked against them.
    QSet<QString> centrati;
    for (pugi::xml_node s : contenuto.child("office:automatic-styles").children("style:style"))
        if (Attributo(s.child("style:paragraph-properties"), "fo:text-align") == u"center"_qs)
            centrati.insert(Attributo(s, "style:name"));
    QStringList righe;
    // Only direct rows of a table match, which leaves out those nested in table-header-rows.
    for (pugi::xpath_node tr : contenuto.select_nodes(".//table:table/table:table-row")) {
        QStringList celle;
        for (pugi::xml_node tc : tr.node().children("table:table-cell"))
            celle << QString::number(std::max(1, tc.attribute("table:number-columns-spanned").as_int()))
                    + (centrati.contains(Attributo(tc.child("text:p"), "text:style-name")) ? u"c"_qs : QString());
        righe << celle.join(u' ');
    }
    return righe;
}

// Every export merges a cell over the columns of its RuoloUnione, never past the last
// one, and centres the cells of RuoloAllineamento, the list prints below their title.
TEST_F(GriglieUfficio, TheOfficeExportsMergeAndCentreTheCellsOfTheirRoles)
{
    // Blank base templates: their tables are the grid's only.
    ASSERT_TRUE(QDir().mkpath(core::GetCartellaPrototipi()));
    TDocumentoWord baseWord;
    baseWord.Nuovo();
    ASSERT_TRUE(baseWord.Salva(core::GetCartellaPrototipi() + u"documento_base.docx"_qs));
    TDocumentoOdt base;
    base.Nuovo();
    ASSERT_TRUE(base.Salva(core::GetCartellaPrototipi() + u"documento_base.odt"_qs));
    enum Esportazione { Word, WordABlocchi, Odt };
    // With a print title the two formats differ in the row that does not repeat. In Word the title
    // itself, "3", is listed and the column titles are left out; in ODT the title is the repeated
    // one and the column titles appear as "1 1 1".
    const struct {
        const char *nome;
        Esportazione esportazione;
        bool titoloStampa;
        QStringList righe;
    } casi[] = {
        {"Word", Word, false, {u"3c"_qs, u"1 2c"_qs}},
        {"Word with a print title", Word, true, {u"3"_qs, u"3c"_qs, u"1 2c"_qs}},
        // The second row starts a block of its own.
        {"Word in blocks", WordABlocchi, false, {u"3c"_qs, u"1 2c"_qs}},
        {"ODT", Odt, false, {u"3c"_qs, u"1 2c"_qs}},
        {"ODT with a print title", Odt, true, {u"1 1 1"_qs, u"3c"_qs, u"1 2c"_qs}},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.nome);
        services::TModelloGriglia g;
        Riempi(g, {u"Nr."_qs, u"Dipendente"_qs, u"Esame"_qs},
               {{u"Statistica Visite"_qs, QString(), QString()}, {u"1"_qs, u"Rossi"_qs, QString()}});
        // Five columns are asked for in a grid of three, so the cell must come out as "3c". The
        // cell below starts at column 1 and covers two, giving "1 2c".
        g.ImpostaDato(0, 0, services::RuoloUnione, 5);
        g.ImpostaDato(0, 0, services::RuoloAllineamento, int(Qt::AlignHCenter | Qt::AlignVCenter));
        g.ImpostaDato(1, 1, services::RuoloUnione, 2);
        g.ImpostaDato(1, 1, services::RuoloAllineamento, int(Qt::AlignCenter));
        if (caso.titoloStampa)
            g.ImpostaTitoloStampa(u"Azienda: Alfa"_qs, 10);
        QString destinazione = m_dir.filePath(caso.esportazione == Odt ? u"forma.odt"_qs : u"forma.docx"_qs);
        switch (caso.esportazione) {
        case Word:
            ASSERT_TRUE(EsportaGrigliaWord(g, destinazione, 0, false));
            break;
        case WordABlocchi:
            ASSERT_TRUE(EsportaGrigliaWordABlocchi(g, destinazione, 0, false));
            break;
        case Odt:
            ASSERT_TRUE(EsportaGrigliaOpenOffice(g, destinazione, 0));
            break;
        }
        EXPECT_EQ(caso.esportazione == Odt ? FormaRigheOdt(destinazione) : FormaRigheWord(destinazione), caso.righe);
    }
}

TEST_F(GriglieUfficio, AGridInBlocksGivesEachGroupItsNumberedTableOnANewPage)
{
    Prototipo(u"documento_base.docx"_qs, kDatiOffice + u"lettera.docx"_qs);
    services::TModelloGriglia g;
    // An empty key stays in its group; the last row starts a group of its own.
    Riempi(g, {u"Nr."_qs, u"Azienda"_qs, u"Dipendente"_qs},
           {{u"7"_qs, u"Alfa"_qs, u"Rossi"_qs},
            {u"8"_qs, QString(), u"Bianchi"_qs},
            {u"9"_qs, u"Alfa"_qs, u"Verdi"_qs},
            {u"10"_qs, u"Beta"_qs, u"<b>Neri</b>"_qs},
            {u"11"_qs, u"Gamma"_qs, u"Gialli"_qs}});
    const QString destinazione = m_dir.filePath(u"blocchi.docx"_qs);
    ASSERT_TRUE(EsportaGrigliaWordABlocchi(g, destinazione, 1, false, true));
    EXPECT_EQ(m_messaggi.Testi(), QStringList{u"Salvataggio effettuato con successo."_qs});

    TDocumentoWord d;
    ASSERT_TRUE(d.Apri(destinazione));
    test::ControllaDocx(d);
    ASSERT_EQ(d.ContaTabelle(), 4); // the template holds one
    // The first column is numbered anew in each group: 7, 8 and 9 become 1, 2 and 3, and both 10
    // and 11 become 1. The third row still belongs to the first group because the empty key before
    // it did not end "Alfa".
    const QList<QStringList> attesi[] = {
        {{u"Nr."_qs, u"Azienda"_qs, u"Dipendente"_qs},
         {u"1"_qs, u"Alfa"_qs, u"Rossi"_qs},
         {u"2"_qs, QString(), u"Bianchi"_qs},
         {u"3"_qs, u"Alfa"_qs, u"Verdi"_qs}},
        {{u"Nr."_qs, u"Azienda"_qs, u"Dipendente"_qs}, {u"1"_qs, u"Beta"_qs, u"Neri"_qs}},
        {{u"Nr."_qs, u"Azienda"_qs, u"Dipendente"_qs}, {u"1"_qs, u"Gamma"_qs, u"Gialli"_qs}}};
    int n = 0;
    // Starts from the second table of the body, since the first is the template's own.
    for (pugi::xml_node tbl = d.Corpo().child("w:tbl").next_sibling("w:tbl"); tbl;
         tbl = tbl.next_sibling("w:tbl"), ++n) {
        SCOPED_TRACE(n);
        // Ends the test before a fourth table could index past the three expected ones.
        ASSERT_LT(n, 3);
        QList<QStringList> righe;
        for (pugi::xml_node tr : tbl.children("w:tr")) {
            QStringList riga;
            for (pugi::xml_node tc : tr.children("w:tc"))
                riga << word::TestoNodo(tc);
            righe << riga;
        }
        EXPECT_EQ(righe, attesi[n]);
        // The paragraph before each table carries a numbered bookmark, from Bookmark1 to
        // Bookmark3.
        EXPECT_EQ(Attributo(tbl.previous_sibling().child("w:bookmarkStart"), "w:name"),
                  u"Bookmark"_qs + QString::number(n + 1));
    }
    // The comparison above sees text only, so the bold of the second group's cell is checked here,
    // one table back from the last.
    EXPECT_EQ(RunCella(UltimaTabella(d).previous_sibling("w:tbl"), 1, 2), u"b:Neri"_qs);
    const QList<pugi::xml_node> sezioni = d.Sezioni();
    ASSERT_EQ(sezioni.size(), 3);
    for (pugi::xml_node s : sezioni) {
        EXPECT_EQ(Attributo(s.child("w:pgSz"), "w:orient"), u"landscape"_qs);
        // The first section has no page to break from, so the new-page type is required only of
        // the later ones.
        if (s != sezioni.first()) {
            EXPECT_EQ(Attributo(s.child("w:type"), "w:val"), u"nextPage"_qs);
        }
    }

    // As a PDF under the name given: the three groups on pages of their own.
    const QString pdf = m_dir.filePath(u"blocchi.pdf"_qs);
    ASSERT_TRUE(EsportaGrigliaWordABlocchi(g, pdf, 1, true));
    // The extracted text has a form feed between pages, so each part is one page and its index
    // serves as the page number.
    const QStringList pagine = test::TestoPdf(pdf).split(u'\f', Qt::SkipEmptyParts);
    const auto pagina = [&](const QString &testo) {
        for (qsizetype i = 0; i < pagine.size(); ++i)
            if (pagine[i].contains(testo))
                return i;
        return qsizetype(-1);
    };
    // Checked first because pagina gives -1 for a text it does not find, and two missing names
    // would then seem to share a page.
    EXPECT_GE(pagina(u"Rossi"_qs), 0) << pagine.join(u"\n----\n").toStdString();
    EXPECT_EQ(pagina(u"Verdi"_qs), pagina(u"Rossi"_qs));
    EXPECT_EQ(pagina(u"Neri"_qs), pagina(u"Rossi"_qs) + 1);
    EXPECT_EQ(pagina(u"Gialli"_qs), pagina(u"Neri"_qs) + 1);
}

TEST_F(GriglieUfficio, TheWordExportsMakeAMissingFolderOrSayItCannotBe)
{
    Prototipo(u"documento_base.docx"_qs, kDatiOffice + u"lettera.docx"_qs);
    services::TModelloGriglia g;
    Riempi(g, {u"Nr."_qs, u"Azienda"_qs}, {{u"1"_qs, u"Alfa"_qs}});
    // A plain file takes the place of a folder, so no folder can be created at that path.
    const QString file = m_dir.filePath(u"un file"_qs);
    InstallazioneDiProva::ScriviFile(file, "testo");
    // Both exports are wrapped in one signature so that they go through the same checks.
    const std::function<core::Esito(QString &)> esporta[] = {
        [&](QString &d) { return EsportaGrigliaWord(g, d, 0, false); },
        [&](QString &d) { return EsportaGrigliaWordABlocchi(g, d, 0, false); }};
    for (const auto &e : esporta) {
        // Two levels are missing, so creating only the last folder would not be enough.
        QString nuova = m_dir.filePath(u"nuova/sotto/elenco.docx"_qs);
        ASSERT_TRUE(e(nuova));
        EXPECT_TRUE(QFile::exists(nuova));
        ASSERT_TRUE(QFile::remove(nuova));

        QString impossibile = file + u"/elenco.docx"_qs;
        const core::Esito esito = e(impossibile);
        EXPECT_FALSE(esito);
        EXPECT_EQ(esito.messaggio, u"La cartella "_qs + file + u" non esiste e non è stato possibile crearla."_qs);
        // The file standing in the way must be neither replaced nor emptied by the attempt.
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(file), "testo");
    }
}

} // namespace
