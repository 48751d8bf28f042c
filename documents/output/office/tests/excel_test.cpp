/*
 * Exercises the Excel classes from the bottom up: address and formula parsing, reading and writing
 * values, formats, streamed rows, recalculation and row insertion. TExcel does the work in the
 * workbook cases; the saved file is then checked by reopening it, by searching the XML of its
 * parts, or by having LibreOffice export it to CSV. Values go in and come out in Italian notation,
 * with decimal comma and day-first dates, while the files hold Excel's own neutral forms. The
 * cases that need formula results set up InstallazioneDiProva first, because LibreOffice
 * calculates them.
 */
#include "core/files/archiviozip.h"
#include "documents/output/office/excel.h"
#include "documents/output/office/foglioinflusso.h"
#include "documents/output/office/formulaexcel.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/libroexcel.h"
#include "documents/output/office/pacchetto.h"
#include "documents/output/office/tests/strumenti.h"
#include "tests/support/xmlrigoroso.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using vorkan::test::InstallazioneDiProva;
using vorkan::test::kDatiOffice;

namespace {

// Shared by several cases, which save their changes under another name so that it stays as it is.
const QString kFoglio = kDatiOffice + u"foglio.xlsx"_qs;

// Evaluates its argument once and prints the message and the details of a failure. ASSERT_TRUE
// returns from the enclosing function, so the macro fits void functions only; inside a lambda it
// leaves just the lambda, and the test goes on after the call.
#define ASSERT_OK(x)                                                                                                   \
    do {                                                                                                               \
        const core::Esito e_ = (x);                                                                                    \
        ASSERT_TRUE(e_.ok) << e_.messaggio.toStdString() << " " << e_.dettagli.toStdString();                          \
    } while (0)

// Reads a cell as text and reports a failed read without stopping the test.
QString Leggi(TExcel &x, const QString &indirizzo)
{
    QString v;
    const core::Esito e = x.LeggiRange(indirizzo, v);
    EXPECT_TRUE(e.ok) << indirizzo.toStdString() << ": " << e.messaggio.toStdString();
    return v;
}

// Text of one part of a saved package. If the package does not load, the result is empty, and the
// searches for expected text fail with it.
QString Parte(const QString &file, const QString &parte)
{
    TPacchetto p;
    if (!p.Carica(file))
        return {};
    return QString::fromUtf8(p.Dati(parte));
}

// One sheet of a workbook as LibreOffice exports it to CSV: rows of fields.
QList<QStringList> Csv(const QString &file, int foglio = 1)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(u"foglio.csv"_qs);
    const core::Esito e = ConvertiDocumenti({{file, csv}}, FormatoConversione::Csv, foglio);
    EXPECT_TRUE(e.ok) << e.messaggio.toStdString();
    QList<QStringList> righe;
    // Lines are cut before the quotes are looked at, so a field with a line break inside would be
    // split into two rows. The sheets exported here have no such field.
    for (const QString &riga : QString::fromUtf8(InstallazioneDiProva::LeggiFile(csv)).split(u'\n')) {
        QStringList campi;
        QString campo;
        bool quote = false;
        for (qsizetype i = 0; i < riga.size(); ++i) {
            const QChar c = riga[i];
            // Inside quotes a doubled quote stands for one: the field "a""b" gives a"b. This test
            // has to come before the plain quote, which would otherwise close the field at the
            // first of the two.
            if (c == u'"' && quote && i + 1 < riga.size() && riga[i + 1] == u'"')
                campo += c, ++i;
            else if (c == u'"')
                quote = !quote;
            else if (c == u',' && !quote)
                campi.append(campo), campo.clear();
            else if (c != u'\r')
                campo += c;
        }
        // The last field of a line has no comma after it and is added here.
        campi.append(campo);
        righe.append(campi);
    }
    return righe;
}

// Row and column count from 1, as in Excel, and must not be lower. Anything past the end gives an
// empty string, since an export stops at the last used cell.
QString Campo(const QList<QStringList> &csv, int riga, int colonna)
{
    return riga <= csv.size() && colonna <= csv[riga - 1].size() ? csv[riga - 1][colonna - 1] : QString();
}

TEST(Excel, AddressesAndFormulaReferences)
{
    excel::Area a;
    // Quotes around the sheet name, dollar signs and small letters must all be accepted: c3 gives
    // column 3.
    ASSERT_TRUE(excel::LeggiArea(u"'Dati dipendente'!$B$2:c3"_qs, a));
    EXPECT_EQ(a.foglio, u"Dati dipendente"_qs);
    EXPECT_EQ(a.riga1, 2);
    EXPECT_EQ(a.colonna2, 3);
    // A whole column reaches down to the last row. The same Area is used again, so old values,
    // such as row 3 from before, must be overwritten.
    ASSERT_TRUE(excel::LeggiArea(u"F:F"_qs, a));
    EXPECT_EQ(a.riga2, excel::kRigheMax);
    // In order: a column without row, a row without column, row 0, a column of four letters,
    // nothing at all, and a range without its end.
    for (const QString &male : {u"B"_qs, u"12"_qs, u"B0"_qs, u"AAAA1"_qs, u""_qs, u"B2:"_qs})
        EXPECT_FALSE(excel::LeggiArea(male, a)) << male.toStdString();
    // Letters count in base 26 without a zero: 28 = 1 x 26 + 2 gives "AB". XFD = 24 x 676 + 6 x 26
    // + 4 = 16384, the last column of a sheet.
    EXPECT_EQ(excel::NomeColonna(28), u"AB"_qs);
    EXPECT_EQ(excel::NumeroColonna(u"XFD"_qs), 16384);

    // Row insert before 7 of Foglio1, for a formula of Foglio1.
    const std::pair<QString, QString> casi[] = {
        {u"SUM(B5:B9)"_qs, u"SUM(B5:B10)"_qs},           // spans the row
        {u"SUM(B7:B9)+B6"_qs, u"SUM(B8:B10)+B6"_qs},     // below it, above it
        {u"$B$9*Foglio2!B9"_qs, u"$B$10*Foglio2!B9"_qs}, // absolute moves too; another sheet stays
        {u"'Foglio1'!A8&\"B9\""_qs, u"'Foglio1'!A9&\"B9\""_qs},
        {u"LOG10(B8)+SUM(8:9)+SUM(B:B)"_qs, u"LOG10(B9)+SUM(9:10)+SUM(B:B)"_qs},
        {u"Tasso*1.5E+3"_qs, u"Tasso*1.5E+3"_qs},
    };
    // References to row 7 or below move by one. What merely looks like a reference must stay: the
    // function name LOG10, the exponent in 1.5E+3 and the "B9" inside quotes. Whole columns have
    // no row to move.
    for (const auto &[prima, dopo] : casi)
        EXPECT_EQ(excel::SpostaRighe(prima, u"Foglio1"_qs, u"Foglio1"_qs, 7), dopo) << prima.toStdString();
    // A reference without a sheet name belongs to the formula's own sheet. The two sheets differ
    // here, so B9 stays.
    EXPECT_EQ(excel::SpostaRighe(u"B9"_qs, u"Foglio2"_qs, u"Foglio1"_qs, 7), u"B9"_qs);
    // A copy three rows down and one column right: B5 becomes C8, $F$5 is fixed, and C$1 moves in
    // its column alone.
    EXPECT_EQ(excel::TraslaFormula(u"B5*$F$5+C$1"_qs, 3, 1), u"C8*$F$5+D$1"_qs);
    // The comma becomes a decimal point and the semicolon an argument separator, but the semicolon
    // inside the quoted text stays.
    EXPECT_EQ(excel::FormulaDaLocale(u"ROUND(J5*1,5;1)&\"a;b\""_qs), u"ROUND(J5*1.5,1)&\"a;b\""_qs);

    const std::pair<QString, QString> formati[] = {
        {u"#.##0,00"_qs, u"#,##0.00"_qs}, {u"#.##0"_qs, u"#,##0"_qs}, {u"0,0"_qs, u"0.0"_qs},
        {u"#,##0.00"_qs, u"#,##0.00"_qs}, {u"0.##"_qs, u"0.##"_qs},   {u"@"_qs, u"@"_qs},
        {u"\"€ \"#.##0,00"_qs, u"\"€ \"#,##0.00"_qs}};
    // The point groups thousands and the comma marks decimals in the Italian form. A format
    // already in the file's form, such as "#,##0.00", must pass unchanged, and so must quoted
    // text.
    for (const auto &[italiano, file] : formati)
        EXPECT_EQ(excel::FormatoDaLocale(italiano), file) << italiano.toStdString();
}

TEST(Excel, ValuesReadAsOnAnItalianSystemAndBadWorkbooksGiveTheLoadError)
{
    TExcel x;
    ASSERT_OK(x.Create(kFoglio));
    EXPECT_EQ(Leggi(x, u"A1"_qs), u"Totale"_qs);     // rich text runs
    EXPECT_EQ(Leggi(x, u"B3"_qs), u"testo"_qs);      // without its phonetic guide
    EXPECT_EQ(Leggi(x, u"A2"_qs), u"12/05/2014"_qs); // a date cell
    EXPECT_EQ(Leggi(x, u"A3"_qs), u"1234,5"_qs);
    EXPECT_EQ(Leggi(x, u"B10"_qs), u"35"_qs); // the formula's cached value, nothing changed
    EXPECT_EQ(Leggi(x, u"Foglio2!A1"_qs), u"35"_qs);
    // A cell that does not exist is no error; it reads as empty.
    EXPECT_EQ(Leggi(x, u"Z99"_qs), QString());
    QString v;
    // Row first, then column: 3, 1 is A3.
    ASSERT_OK(x.LeggiCella(3, 1, v));
    EXPECT_EQ(v, u"1234,5"_qs);
    EXPECT_FALSE(x.LeggiRange(u"Manca!A1"_qs, v));
    EXPECT_FALSE(x.LeggiRange(u"A0"_qs, v));
    // A failed read reports through its own result and leaves GetErrore empty.
    EXPECT_TRUE(x.GetErrore().isEmpty());

    QTemporaryDir dir;
    const QString testo = dir.filePath(u"testo.xlsx"_qs), zip = dir.filePath(u"zip.xlsx"_qs),
                  rotto = dir.filePath(u"rotto.xlsx"_qs);
    InstallazioneDiProva::ScriviFile(testo, "non uno zip");
    {
        QList<core::VoceZip> voci{{u"a.txt"_qs, "a"}};
        ASSERT_TRUE(core::ScriviVociZip(zip, voci));
        TPacchetto p;
        ASSERT_TRUE(p.Carica(kFoglio));
        // The package stays valid, but its second sheet breaks off in the middle of the XML.
        // Create must notice this at loading time and not when that sheet is first used.
        p.ImpostaDati(u"xl/worksheets/sheet2.xml"_qs, "<worksheet><sheetData>");
        ASSERT_TRUE(p.Salva(rotto));
    }
    for (const QString &file : {dir.filePath(u"manca.xlsx"_qs), testo, zip, rotto}) {
        TExcel y;
        const core::Esito e = y.Create(file);
        EXPECT_FALSE(e);
        EXPECT_TRUE(y.GetErrore().startsWith(u"Errori occorsi durante il caricamento di Excel : "_qs))
            << y.GetErrore().toStdString();
        EXPECT_TRUE(y.GetErrore().contains(QFileInfo(file).fileName())) << y.GetErrore().toStdString();
        // Without a loaded workbook a write must fail as a call and not crash.
        EXPECT_FALSE(y.ScriviCella(u"A1"_qs, u"1"_qs));
    }
    // A new workbook has no name to save under.
    TExcel nuovo;
    ASSERT_OK(nuovo.CreaNuovo());
    EXPECT_FALSE(nuovo.Salva());
    EXPECT_TRUE(nuovo.GetErrore().startsWith(u"Errori occorsi durante il salvataggio del file : "_qs));
}

// Whole numbers take a short cut: the texts must be those of the general forms.
TEST(Excel, WholeNumbersAreReadAndWrittenAsTheGeneralFormsGiveThem)
{
    // The values sit around the limits of the short cut: leading and trailing zeros, the sign,
    // negative zero, 15 digits against 16, a number too long for a double to hold exactly, and two
    // that are not plain digits.
    const QString testi[] = {u"0"_qs,
                             u"7"_qs,
                             u"0123"_qs,
                             u"120"_qs,
                             u"100000"_qs,
                             u"-300000"_qs,
                             u"-0"_qs,
                             u"123456789012345"_qs,
                             u"999999999999999"_qs,
                             u"1000000000000000"_qs,
                             u"1234567890123456789"_qs,
                             u"4,25"_qs,
                             u"+12"_qs};
    for (const QString &testo : testi) {
        SCOPED_TRACE(testo.toStdString());
        const excel::VoceCella v = excel::LeggiVoce(testo, false, false);
        ASSERT_EQ(v.tipo, excel::VoceCella::Tipo::Numero);
        // The expected number comes from Qt's own conversion, which reads a decimal point whatever
        // the system's locale.
        const double atteso = QString(testo).replace(u',', u'.').toDouble();
        EXPECT_EQ(v.numero, atteso);
        // Needed besides the comparison above, because -0 and 0 compare equal.
        EXPECT_EQ(std::signbit(v.numero), std::signbit(atteso));
        EXPECT_EQ(excel::TestoValore(v.numero), QString::number(atteso, 'g', QLocale::FloatingPointShortest).toUtf8());
        // At most 15 digits, as Excel shows them: 999999999999999 stays whole, while
        // 1000000000000000 becomes "1E+15". Zero is set apart because Qt would write negative zero
        // as "-0".
        const QString generale
            = atteso == 0 ? u"0"_qs : QString::number(atteso, 'g', 15).replace(u'.', u',').toUpper();
        EXPECT_EQ(excel::TestoNumero(v.numero), generale);
    }
}

// Excel's entry rules, the formats and the layout written at file level; the saved file
// read back by our reader (no formula is read, so LibreOffice is not needed).
TEST(Excel, WritingFollowsExcelsEntryRulesAndFormatsAreStoredAsExcelKeepsThem)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"nuovo.xlsx"_qs);
    {
        TExcel x;
        ASSERT_OK(x.CreaNuovo());
        // The text format has to be there before the values: it decides how an entry is
        // understood. "007" stays text in F1 and G1 but becomes the number 7 in A6.
        ASSERT_OK(x.ImpostaFormatoColonna(u"F:F"_qs, u"@"_qs));
        ASSERT_OK(x.ImpostaFormatoNumero(u"G1"_qs, u"@"_qs));
        // Both "3.50" and "3,50" are the number 3.5. The leading apostrophe in A4 forces text and
        // is not part of the value.
        const std::pair<QString, QString> casi[] = {
            {u"A1"_qs, u"12"_qs},  {u"A2"_qs, u"3.50"_qs},       {u"A3"_qs, u"3,50"_qs},     {u"A4"_qs, u"'007"_qs},
            {u"A5"_qs, u"abc"_qs}, {u"A6"_qs, u"007"_qs},        {u"A7"_qs, u"12/05/2014"_qs}, {u"A8"_qs, u"-4,25"_qs},
            {u"F1"_qs, u"007"_qs}, {u"F2"_qs, u"12/05/2014"_qs}, {u"G1"_qs, u"007"_qs},      {u"J5"_qs, u"=B5*F5"_qs},
        };
        for (const auto &[cella, testo] : casi)
            ASSERT_OK(x.ScriviCella(cella, testo));
        ASSERT_OK(x.ScriviRange(u"B1"_qs, 2.25));
        ASSERT_OK(x.ScriviCellaRigaColonna(2, 2, QDate(2020, 2, 29)));
        // Row 6, column 10 is J6. The Italian formula is stored as ROUND(J5*1.5,1).
        ASSERT_OK(x.ScriviFormula(6, 10, u"=ROUND(J5*1,5;1)"_qs));
        ASSERT_OK(x.ImpostaFormatoNumero(u"C1"_qs, u"#.##0,00"_qs));
        ASSERT_OK(x.ScriviCella(u"C1"_qs, u"1234,5"_qs));
        ASSERT_OK(x.ImpostaFormatoNumero(u"C2"_qs, u"#.##0,000"_qs));
        ASSERT_OK(x.CentraCella(u"A5"_qs));
        ASSERT_OK(x.ScriviCella(u"D1"_qs, u"una descrizione piuttosto lunga"_qs));
        ASSERT_OK(x.AdattaColonne(u"A1"_qs, u"D8"_qs));
        ASSERT_OK(x.ScriviCella(u"B10"_qs, u"unito"_qs));
        // Lies inside the range merged next. A merge keeps the top left value alone, so C10 must
        // read as empty afterwards.
        ASSERT_OK(x.ScriviCella(u"C10"_qs, u"perso"_qs));
        ASSERT_OK(x.FormattaIntervallo(u"B10"_qs, u"D11"_qs, true, 14, u"Arial"_qs, true));
        ASSERT_OK(x.AltezzaRiga(10, 40));
        EXPECT_FALSE(x.ScriviCella(u"Foglio2!A1"_qs, u"x"_qs)); // no such sheet
        ASSERT_OK(x.SalvaConNome(file));
    }
    TExcel x;
    ASSERT_OK(x.Create(file));
    const std::pair<QString, QString> letti[] = {
        {u"A1"_qs, u"12"_qs},     {u"A2"_qs, u"3,5"_qs},        {u"A3"_qs, u"3,5"_qs},   {u"A4"_qs, u"007"_qs},
        {u"A5"_qs, u"abc"_qs},    {u"A6"_qs, u"7"_qs},          {u"A7"_qs, u"12/05/2014"_qs}, {u"A8"_qs, u"-4,25"_qs},
        {u"F1"_qs, u"007"_qs},    {u"F2"_qs, u"12/05/2014"_qs}, {u"G1"_qs, u"007"_qs},   {u"B1"_qs, u"2,25"_qs},
        {u"B2"_qs, u"29/02/2020"_qs}, {u"C1"_qs, u"1234,5"_qs}, {u"B10"_qs, u"unito"_qs}, {u"C10"_qs, QString()},
    };
    for (const auto &[cella, valore] : letti)
        EXPECT_EQ(Leggi(x, cella), valore) << cella.toStdString();

    const QString libro = Parte(file, u"xl/workbook.xml"_qs);
    EXPECT_TRUE(libro.contains(u"name=\"Dati dipendente\""_qs)) << libro.toStdString();
    // The formulas are saved without results, so the program that opens the file has to be told to
    // calculate them.
    EXPECT_TRUE(libro.contains(u"fullCalcOnLoad=\"1\""_qs));
    const QString foglio = Parte(file, u"xl/worksheets/sheet1.xml"_qs);
    // Formulas without a cached value; "@" cells as strings.
    EXPECT_TRUE(foglio.contains(u"<c r=\"J5\"><f>B5*F5</f></c>"_qs)) << foglio.toStdString();
    EXPECT_TRUE(foglio.contains(u"<f>ROUND(J5*1.5,1)</f></c>"_qs));
    EXPECT_TRUE(foglio.contains(u"<mergeCell ref=\"B10:D11\"/>"_qs));
    EXPECT_TRUE(foglio.contains(u"<row r=\"10\" ht=\"40\" customHeight=\"1\">"_qs));
    // The schema fixes the order of a sheet's children: cols before sheetData, mergeCells after
    // it. Excel reports a file with another order as damaged.
    EXPECT_TRUE(foglio.indexOf(u"<cols>"_qs) < foglio.indexOf(u"<sheetData"_qs));
    EXPECT_TRUE(foglio.indexOf(u"</sheetData>"_qs) < foglio.indexOf(u"<mergeCells"_qs));
    const QString stili = Parte(file, u"xl/styles.xml"_qs);
    // "#,##0.00" is Excel's built-in format 4; another code is stored in Excel's form.
    EXPECT_TRUE(stili.contains(u"<xf numFmtId=\"4\""_qs)) << stili.toStdString();
    EXPECT_TRUE(stili.contains(u"formatCode=\"#,##0.000\""_qs));
    EXPECT_TRUE(stili.contains(u"horizontal=\"center\""_qs));
    EXPECT_TRUE(stili.contains(u"vertical=\"top\" wrapText=\"1\""_qs));
    EXPECT_TRUE(stili.contains(u"<font><b/><sz val=\"14\"/><name val=\"Arial\"/>"_qs)) << stili.toStdString();
    // The long text widens its column (D), the short ones stay narrow.
    TPacchetto p;
    ASSERT_TRUE(p.Carica(file));
    double larghezzaA = 0, larghezzaD = 0;
    // A col element covers the columns from min to max; 1 is A and 4 is D.
    for (pugi::xml_node c : p.Xml(u"xl/worksheets/sheet1.xml"_qs)->child("worksheet").child("cols").children("col")) {
        if (c.attribute("min").as_int() == 1)
            larghezzaA = c.attribute("width").as_double();
        if (c.attribute("min").as_int() == 4)
            larghezzaD = c.attribute("width").as_double();
    }
    // The text in D1 has 31 characters. In A the longest entry is the date with 10, which explains
    // the bounds 8 and 14. They are loose because a width depends on the font's measures.
    EXPECT_GT(larghezzaD, 28);
    EXPECT_GT(larghezzaA, 8);
    EXPECT_LT(larghezzaA, 14);
}

// Every part of two saved workbooks, byte for byte, and each one a strict reader loads.
void PartiUguali(const QString &a, const QString &b)
{
    // Compares the contents of the parts and not the ZIP files, whose entries also carry times.
    TPacchetto pa, pb;
    ASSERT_OK(pa.Carica(a));
    ASSERT_OK(pb.Carica(b));
    // Stops here if the lists of parts differ, since comparing part by part would then say little.
    ASSERT_EQ(pa.Parti(), pb.Parti());
    for (const QString &parte : pa.Parti()) {
        EXPECT_EQ(QString::fromUtf8(pa.Dati(parte)), QString::fromUtf8(pb.Dati(parte))) << parte.toStdString();
        if (parte.endsWith(u".xml"_qs)) {
            EXPECT_EQ(test::ErroreXmlRigoroso(pa.Dati(parte)), QString()) << parte.toStdString();
        }
    }
}

// The same rows written cell by cell, through the cell tree.
void ScriviCellaPerCella(TExcel &x, int riga, int colonna, const QList<QStringList> &righe)
{
    // The indexes start at 0 and are added to a first row and column that count from 1. An empty
    // row writes nothing but still uses up its row number.
    for (qsizetype r = 0; r < righe.size(); ++r)
        for (qsizetype c = 0; c < righe[r].size(); ++c)
            ASSERT_OK(x.ScriviCella(excel::NomeCella(riga + int(r), colonna + int(c)), righe[r][c]));
}

TEST(Excel, StreamedRowsGiveTheFileThatCellByCellWritingGives)
{
    // Characters 1 to 31, followed by those XML has to escape, all in one cell. Tab, line feed and
    // carriage return are the only control characters that may come back.
    QString controllo;
    for (char16_t c = 1; c < 32; ++c)
        controllo += QChar(c);
    controllo += u"&<>\"' fine"_qs;
    // Chosen so that each kind of entry passes through both ways of writing: numbers, text in the
    // "@" column C, an impossible date (31/02/2020) that must stay text, formulas, a lone "=",
    // line breaks and empty strings.
    const QList<QStringList> righe{
        {u"Nome"_qs, u"Importo"_qs, u"Codice"_qs, u"Data"_qs, u"Formula"_qs, u"Nota"_qs},
        {u"Rossi & <Figli> \"snc\""_qs, u"1234,5"_qs, u"0123"_qs, u"01/02/2020"_qs, u"=SOMMA(B2;B3)"_qs, QString()},
        {u"'007"_qs, u"-12"_qs, u"01/02/2020"_qs, u"31/02/2020"_qs, u"=A1&\"<\""_qs,
         u"riga uno\nriga due più lunga\r\tfine"_qs},
        {controllo, u"+3.25"_qs, QString(), u"5/6/2021"_qs, u"="_qs, u"città €"_qs},
    };
    // Rows of unequal length, one of them empty. Written from row 5, the third lands in row 7,
    // with 45000 in the date column F.
    const QList<QStringList> altre{
        {u"solo"_qs}, {}, {QString(), QString(), u"fine"_qs, u"  "_qs, QString(), u"45000"_qs}};
    // The column formats come first, because they decide how the entries in C and F are
    // understood.
    const auto prepara = [](TExcel &x) {
        ASSERT_OK(x.CreaNuovo());
        ASSERT_OK(x.ImpostaFormatoColonna(u"C:C"_qs, u"@"_qs));
        ASSERT_OK(x.ImpostaFormatoColonna(u"F:F"_qs, u"dd/mm/yyyy"_qs));
    };
    // Runs after the rows have been written, so a cell's style has to reach streamed rows as well.
    // The list takes in filled cells, empty ones, a range and both blocks of rows.
    const auto formatta = [](TExcel &x) {
        for (const char16_t *cella : {u"B2", u"D2", u"C3", u"F2", u"A1:B1", u"A5", u"C7", u"F7"})
            ASSERT_OK(x.CentraCella(QString::fromUtf16(cella)));
        ASSERT_OK(x.AdattaColonne(u"A1"_qs, u"F1"_qs));
    };
    QTemporaryDir dir;
    const QString inFlusso = dir.filePath(u"flusso.xlsx"_qs), perCella = dir.filePath(u"cella.xlsx"_qs);
    TExcel x;
    prepara(x);
    ASSERT_OK(x.ScriviRighe(1, 1, righe));
    ASSERT_OK(x.ScriviRighe(5, 1, altre)); // after the rows streamed before
    formatta(x);
    ASSERT_OK(x.SalvaConNome(inFlusso));
    {
        TExcel y;
        prepara(y);
        ScriviCellaPerCella(y, 1, 1, righe);
        ScriviCellaPerCella(y, 5, 1, altre);
        formatta(y);
        ASSERT_OK(y.SalvaConNome(perCella));
    }
    PartiUguali(inFlusso, perCella);
    const QString foglio = Parte(inFlusso, u"xl/worksheets/sheet1.xml"_qs);
    // The formula holds & and <, which must be escaped in the part; quotes may stand as they are
    // in element text.
    EXPECT_TRUE(foglio.contains(u"<f>A1&amp;\"&lt;\"</f>"_qs)) << foglio.toStdString();

    // Reading takes the streamed rows into the sheet's tree; it then saves the same.
    EXPECT_EQ(Leggi(x, u"B2"_qs), u"1234,5"_qs);
    EXPECT_EQ(Leggi(x, u"C2"_qs), u"0123"_qs);
    EXPECT_EQ(Leggi(x, u"D3"_qs), u"31/02/2020"_qs);
    EXPECT_EQ(Leggi(x, u"F3"_qs), righe[2][5]);
    // Without the control characters no XML file may carry (tab and line ends stay).
    EXPECT_EQ(Leggi(x, u"A4"_qs), u"\t\n\r&<>\"' fine"_qs);
    EXPECT_EQ(Leggi(x, u"D7"_qs), u"  "_qs);
    EXPECT_EQ(Leggi(x, u"F7"_qs), u"15/03/2023"_qs); // a number in a date column
    const QString riletto = dir.filePath(u"riletto.xlsx"_qs);
    // Saving again after the reads shows that moving the rows into the tree neither lost nor
    // doubled one.
    ASSERT_OK(x.SalvaConNome(riletto));
    PartiUguali(riletto, perCella);

    // On an opened workbook: rows over its own are written in its tree, rows past them
    // streamed after its strings.
    const QList<QStringList> aggiunte{{u"nuova"_qs, u"7"_qs}, {u"Rossi & <Figli> \"snc\""_qs}};
    // Makes the same changes to the same workbook in two ways; flusso chooses between ScriviRighe
    // and single cells.
    const auto aggiungi = [&](TExcel &z, bool flusso) {
        ASSERT_OK(z.Create(perCella));
        if (flusso) {
            // The opened workbook uses rows 1 to 7, so row 3 falls among them. Row 9 starts past
            // them, in column B, and leaves row 8 as a gap.
            ASSERT_OK(z.ScriviRighe(3, 1, {{u"sovrascritto"_qs}}));
            ASSERT_OK(z.ScriviRighe(9, 2, aggiunte));
        } else {
            ScriviCellaPerCella(z, 3, 1, {{u"sovrascritto"_qs}});
            ScriviCellaPerCella(z, 9, 2, aggiunte);
        }
        ASSERT_OK(z.CentraCella(u"B9:C9"_qs));
        ASSERT_OK(z.AdattaColonne(u"A1"_qs, u"F1"_qs));
    };
    TExcel u, v;
    aggiungi(u, true);
    aggiungi(v, false);
    const QString a = dir.filePath(u"a.xlsx"_qs), b = dir.filePath(u"b.xlsx"_qs);
    ASSERT_OK(u.SalvaConNome(a));
    ASSERT_OK(v.SalvaConNome(b));
    PartiUguali(a, b);
    // Old and new strings must share one table. "Rossi & <Figli>" is already in the opened
    // workbook, so writing it again must not add an entry.
    EXPECT_TRUE(Parte(a, u"xl/sharedStrings.xml"_qs).contains(u"uniqueCount=\"22\""_qs))
        << Parte(a, u"xl/sharedStrings.xml"_qs).toStdString();
}

// Formulas get their values from LibreOffice; SalvaConNome writes .xls through it, and
// Salva of a workbook opened from .xls writes .xls again.
TEST(Excel, FormulasAreRecalculatedAndXlsIsWrittenThroughLibreOffice)
{
    InstallazioneDiProva installazione;
    installazione.ImpostaRoot(installazione.Cartella(), {}, test::kTempoLibreOffice);
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(u"calcolo.xlsx"_qs), xls = dir.filePath(u"calcolo.xls"_qs);
    {
        TExcel x;
        ASSERT_OK(x.CreaNuovo());
        ASSERT_OK(x.ScriviCella(u"B5"_qs, u"3"_qs));
        ASSERT_OK(x.ScriviCella(u"F5"_qs, u"2,5"_qs));
        ASSERT_OK(x.ScriviCella(u"J5"_qs, u"=B5*F5"_qs));
        ASSERT_OK(x.ScriviFormula(6, 10, u"=ROUND(J5*1,5;1)"_qs));
        ASSERT_OK(x.ScriviCella(u"A1"_qs, u"12/05/2014"_qs));
        // 3 x 2.5 = 7.5. J6 then takes ROUND(7.5 x 1.5, 1), so 11.25 becomes 11.3.
        EXPECT_EQ(Leggi(x, u"J5"_qs), u"7,5"_qs);
        EXPECT_EQ(Leggi(x, u"J6"_qs), u"11,3"_qs);
        ASSERT_OK(x.ScriviCella(u"B5"_qs, u"4"_qs)); // a change asks for a new calculation
        // 4 x 2.5 = 10: the result kept from the reads above must not be used after the change.
        EXPECT_EQ(Leggi(x, u"J5"_qs), u"10"_qs);
        ASSERT_OK(x.SalvaConNome(xlsx));
        // A target that already exists has to be replaced by the converted file.
        InstallazioneDiProva::ScriviFile(xls, "vecchio");
        ASSERT_OK(x.SalvaConNome(xls));
    }
    const auto csv = Csv(xlsx);
    EXPECT_EQ(Campo(csv, 5, 10), u"10"_qs);
    EXPECT_EQ(Campo(csv, 6, 10), u"15"_qs);
    // LibreOffice writes the date in its own locale's order; our reader's is checked below.
    EXPECT_TRUE(Campo(csv, 1, 1).contains(u"2014"_qs)) << Campo(csv, 1, 1).toStdString();
    // The signature of the binary compound file, which .xls uses. An XLSX saved under the wrong
    // ending would start with "PK".
    ASSERT_TRUE(InstallazioneDiProva::LeggiFile(xls).startsWith("\xD0\xCF\x11\xE0"));

    {
        TExcel x;
        ASSERT_OK(x.Create(xls));
        EXPECT_EQ(Leggi(x, u"J5"_qs), u"10"_qs);
        EXPECT_EQ(Leggi(x, u"A1"_qs), u"12/05/2014"_qs);
        // Changes a cell the formulas depend on: 4 x 5 = 20 in J5 and ROUND(20 x 1.5, 1) = 30 in
        // J6. A stale result would still be 10 and 15.
        ASSERT_OK(x.ScriviCella(u"F5"_qs, u"5"_qs));
        ASSERT_OK(x.ScriviCella(u"A2"_qs, u"scritto"_qs));
        ASSERT_OK(x.Salva());
    }
    ASSERT_TRUE(InstallazioneDiProva::LeggiFile(xls).startsWith("\xD0\xCF\x11\xE0"));
    const auto letto = Csv(xls);
    EXPECT_EQ(Campo(letto, 5, 10), u"20"_qs);
    EXPECT_EQ(Campo(letto, 6, 10), u"30"_qs);
    EXPECT_EQ(Campo(letto, 2, 1), u"scritto"_qs);

    // A failed conversion leaves the old target as it was.
    TExcel x;
    ASSERT_OK(x.CreaNuovo());
    // The folder does not exist, so the converted file has nowhere to go.
    const QString cartella = dir.filePath(u"manca/altro.xls"_qs);
    EXPECT_FALSE(x.SalvaConNome(cartella));
    EXPECT_TRUE(x.GetErrore().startsWith(u"Errori occorsi durante il salvataggio del file : "_qs));
}

// A row inserted before row 7 of Foglio1 of the fixture; our file read at XML level,
// then recalculated and exported by LibreOffice.
TEST(Excel, InsertingARowMovesCellsMergesHeightsFormulasNamesAndPictures)
{
    InstallazioneDiProva installazione;
    installazione.ImpostaRoot(installazione.Cartella(), {}, test::kTempoLibreOffice);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"inserito.xlsx"_qs);
    // Kept to show after the save that the opened fixture itself was not written.
    const QByteArray prima = InstallazioneDiProva::LeggiFile(kFoglio);
    {
        TExcel x;
        ASSERT_OK(x.Create(kFoglio));
        ASSERT_OK(x.InserisciRiga(7));
        // The sum was 35, so 100 in the new row must give 135. The old B10 with the sum is now
        // B11.
        ASSERT_OK(x.ScriviCella(u"B7"_qs, u"100"_qs));
        EXPECT_EQ(Leggi(x, u"B11"_qs), u"135"_qs); // SUM(B5:B10) with the new row
        EXPECT_EQ(Leggi(x, u"C8"_qs), u"14"_qs);   // the shared formula of old C7
        EXPECT_EQ(Leggi(x, u"Foglio2!A2"_qs), u"135"_qs);
        ASSERT_OK(x.InserisciRiga(20, 25)); // past the used rows, with its height
        // The sheet is named in small letters although it is called Foglio2, so names have to be
        // matched without case.
        ASSERT_OK(x.ScriviCellaFoglio(u"foglio2"_qs, u"scritto"_qs, u"B1"_qs));
        ASSERT_OK(x.SalvaConNome(file));
    }
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(kFoglio), prima);

    const QString foglio = Parte(file, u"xl/worksheets/sheet1.xml"_qs);
    // No cached value is left next to the formula: the old 35 would be wrong once the row is in.
    EXPECT_TRUE(foglio.contains(u"<c r=\"B11\"><f>SUM(B5:B10)</f></c>"_qs)) << foglio.toStdString();
    // The shared formula of column C is written out as one plain formula per cell, each with its
    // own row. A shared group could not span the inserted row correctly.
    EXPECT_TRUE(foglio.contains(u"<c r=\"C6\"><f>B6*2</f></c>"_qs));
    EXPECT_TRUE(foglio.contains(u"<c r=\"C10\"><f>B10*2</f></c>"_qs));
    // The height travels with its row, from 8 to 9, as does the merge from row 12 to 13.
    EXPECT_TRUE(foglio.contains(u"<row r=\"9\" ht=\"30\" customHeight=\"1\">"_qs));
    EXPECT_TRUE(foglio.contains(u"<mergeCell ref=\"A13:C13\"/>"_qs));
    // Ends at row 13, although row 20 exists: that row has a height but no cells.
    EXPECT_TRUE(foglio.contains(u"<dimension ref=\"A1:C13\"/>"_qs));
    EXPECT_TRUE(foglio.contains(u"<row r=\"20\" ht=\"25\" customHeight=\"1\"/>"_qs));
    // The new row takes the borders of row 6's cells.
    EXPECT_TRUE(foglio.contains(u"<row r=\"7\"><c r=\"A7\" s=\"2\"/><c r=\"B7\" s=\"2\"><v>100</v></c></row>"_qs))
        << foglio.toStdString();
    const QString secondo = Parte(file, u"xl/worksheets/sheet2.xml"_qs);
    EXPECT_TRUE(secondo.contains(u"<f>Foglio1!B11</f>"_qs)) << secondo.toStdString();
    EXPECT_TRUE(secondo.contains(u"<f>SUM(Foglio1!B5:B10)</f>"_qs));
    // Defined names live in the workbook part and not in the sheet, so they have to be moved
    // separately.
    EXPECT_TRUE(Parte(file, u"xl/workbook.xml"_qs).contains(u"Foglio1!$A$1:$C$13"_qs));
    const QString disegno = Parte(file, u"xl/drawings/drawing1.xml"_qs);
    // Picture anchors count rows from 0, so 10 and 12 are the sheet's rows 11 and 13, one further
    // down than before.
    EXPECT_TRUE(disegno.contains(u"<xdr:row>10</xdr:row>"_qs) && disegno.contains(u"<xdr:row>12</xdr:row>"_qs))
        << disegno.toStdString();

    // LibreOffice calculates the saved formulas itself, which proves that the moved references
    // hold outside our own reader.
    const auto csv = Csv(file);
    EXPECT_EQ(Campo(csv, 11, 1), u"Somma"_qs);
    EXPECT_EQ(Campo(csv, 11, 2), u"135"_qs);
    EXPECT_EQ(Campo(csv, 13, 1), u"Unita"_qs);
    const auto csv2 = Csv(file, 2);
    EXPECT_EQ(Campo(csv2, 1, 1), u"135"_qs);
    EXPECT_EQ(Campo(csv2, 1, 2), u"scritto"_qs);
}

} // namespace
