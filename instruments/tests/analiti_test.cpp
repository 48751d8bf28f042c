// The drug-substance rows of the readers' results, the export's reading and the pieces of
// the DIA Reader import that need no window.
#include "core/services/immagini.h"
#include "forms/visit/pagine/paginatestdroghe.h"
#include "instruments/droghe/analiti.h"
#include "instruments/droghe/diareader.h"
#include "instruments/droghe/testdroghe.h"
#include "instruments/fileini.h"
#include "tests/support/controlli.h"
#include "tests/support/installazionediprova.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::instruments;
using test::InstallazioneDiProva;

namespace {

// The visit's drug-test page, without the buprenorphine row; its grid holds the "X" marks in
// columns 3 and 5.
std::unique_ptr<forms::PaginaTestDroghe> Pagina()
{
    // Built without a parent widget, so the unique_ptr is the page's sole owner.
    auto p = std::make_unique<forms::PaginaTestDroghe>(nullptr);
    p->Imposta(false);
    return p;
}

// The reference is to a control of the page, so the page must outlive it.
QTableWidget &Griglia(const forms::PaginaTestDroghe &p)
{
    return *test::Controllo<QTableWidget>(p, u"ASG_SostanzeTestDroghe"_qs);
}

// "N", "P" or "-" for the row's marks.
QString Segni(const QTableWidget &g, int riga)
{
    const bool n = g.item(riga, 3)->text() == u"X"_qs;
    const bool p = g.item(riga, 5)->text() == u"X"_qs;
    // Two marks on one row give "NP", a value no test expects, so a mark that was added without
    // clearing the opposite one makes the comparison fail.
    return n && p ? u"NP"_qs : n ? u"N"_qs : p ? u"P"_qs : u"-"_qs;
}

// The text is judged as a whole, not by the words in it: "NON NEGATIVO" is positive. Blanks around
// it and one final point are ignored, while "neg.." with two points is unknown. Unknown text keeps
// the earlier mark and adds a warning; empty or blank text keeps it without one.
TEST(AnalitiDroghe, ResultTextsByTheExplicitTable)
{
    struct Caso {
        const char16_t *testo;
        const char16_t *segno; // after a positive mark on the row
        bool avviso;
    };
    const Caso casi[] = {
        {u"NEGATIVO", u"N", false},   {u"neg", u"N", false},       {u" Negative. ", u"N", false},
        {u"Positivo", u"P", false},   {u"pos.", u"P", false},      {u"NON NEGATIVO", u"P", false},
        {u"POSITIVE", u"P", false},   {u"NEG/POS", u"P", true},    {u"dubbio", u"P", true},
        {u"", u"P", false},           {u"  ", u"P", false},        {u"neg..", u"P", true},
    };
    for (const Caso &c : casi) {
        auto p = Pagina();
        QStringList ignoti;
        // The row starts out positive, so an expected "N" proves that the old mark was replaced,
        // and a "P" after an unknown text proves that it was kept.
        SegnaEsitoSostanza(*p, 2, u"POS"_qs, ignoti);
        SegnaEsitoSostanza(*p, 2, QString::fromUtf16(c.testo), ignoti);
        const QString caso = QString::fromUtf16(c.testo);
        EXPECT_EQ(Segni(Griglia(*p), 2), QString::fromUtf16(c.segno)) << caso.toStdString();
        // The list is shared by both calls, so the count also shows that the first "POS" gave no
        // warning.
        EXPECT_EQ(ignoti.size(), c.avviso ? 1 : 0) << caso.toStdString();
        if (c.avviso) {
            // The warning holds the row's name and the text as received, trimmed but not changed
            // in case.
            EXPECT_EQ(ignoti.first(), u"Metadone: "_qs + caso.trimmed());
        }
        // Rows on both sides of row 2, and the last one, must stay unmarked: a result touches its
        // own row.
        for (int r : {0, 1, 3, 6})
            EXPECT_EQ(Segni(Griglia(*p), r), u"-"_qs);
    }
    // A row the page lacks (BUP without BUPRENORFINA) is left alone.
    auto p = Pagina();
    QStringList ignoti;
    SegnaEsitoSostanza(*p, RigaBUP, u"NEG"_qs, ignoti);
    // Seven rows, numbered 0 to 6, mean that no buprenorphine row was added to take the result.
    EXPECT_EQ(Griglia(*p).rowCount(), 7);
    EXPECT_TRUE(ignoti.isEmpty());
}

TEST(AnalitiDroghe, AnalyteNamesAndCodesOfTheRows)
{
    // The reader's names are matched in exact case. "THC" is known with and without its number,
    // but "MOP" needs the "300" here.
    const std::pair<const char16_t *, int> nomi[] = {
        {u"MDMA 500", RigaMDMA}, {u"MOP 300", RigaOPI}, {u"MOR", RigaOPI}, {u"THC", RigaHTC},
        {u"THC 50", RigaHTC},    {u"BUP 10", RigaBUP},  {u"thc", -1},      {u"OPI", -1}, {u"MOP", -1}};
    for (const auto &[nome, riga] : nomi)
        EXPECT_EQ(RigaAnalitaDIAReader(QString::fromUtf16(nome)), riga) << QString::fromUtf16(nome).toStdString();
    // The codes follow a different rule: "MOP" alone is valid and "MOP 300" is not, the reverse of
    // the names above. The two lookups are not interchangeable.
    const std::pair<const char16_t *, int> codici[] = {
        {u"MOP", RigaOPI}, {u"THC", RigaHTC}, {u"BUP", RigaBUP}, {u"coc", -1}, {u"OPI", -1}, {u"MOP 300", -1}};
    for (const auto &[codice, riga] : codici)
        EXPECT_EQ(RigaCodiceAnalita(QString::fromUtf16(codice)), riga) << QString::fromUtf16(codice).toStdString();
}

// The picture's width serves as its label: the tests read it back from the grid to tell which
// analyte's picture reached a row. The text is Base64, the form in which the export carries
// pictures.
QString Jpeg(int larghezza)
{
    QImage i(larghezza, 10, QImage::Format_RGB32);
    i.fill(Qt::red);
    return QString::fromLatin1(core::ConvertiBitmapInJpeg(i).toBase64());
}

TEST(AnalitiDroghe, EachCallAddsAPictureColumnFilledByRow)
{
    auto p = Pagina();
    QTableWidget *g = &Griglia(*p);
    // A known starting width lets the growth be checked exactly: 300 plus a column of 27 gives
    // 327.
    g->resize(300, 200);
    TXMLCassetteType c;
    const auto analita = [&](const char16_t *nome, const QString &immagine) {
        TXMLAnalyteType a;
        a.Name = QString::fromUtf16(nome);
        a.Image.testo = immagine;
        c.Analyte.append(a);
    };
    // Of the five analytes this is the one that must end up in the grid; the others each cover a
    // different reason for showing nothing.
    analita(u"THC", Jpeg(30));
    analita(u"thc", Jpeg(31));               // no row
    analita(u"MOP 300", QString());           // empty picture
    analita(u"COC 300", u"bm9uIHVuYSBqcGVn"_qs); // not a JPEG
    analita(u"BUP 10", Jpeg(32));            // no BUP row in this grid
    QStringList avvisi;
    MostraImmaginiAnaliti(*p, c, avvisi);
    // The new column has index 6, which the checks below use, so a wrong count ends the test here.
    ASSERT_EQ(g->columnCount(), 7);
    EXPECT_EQ(g->columnWidth(6), 27);
    EXPECT_EQ(g->width(), 327);
    QStringList pieni;
    // Cells without a picture have no widget and are passed over. The text "6:30" then means row 6
    // with the picture 30 pixels wide, and a single entry shows that no other row was filled.
    for (int r = 0; r < g->rowCount(); ++r)
        if (auto *l = qobject_cast<QLabel *>(g->cellWidget(r, 6)))
            pieni << u"%1:%2"_qs.arg(r).arg(l->pixmap().width());
    EXPECT_EQ(pieni, QStringList{u"6:30"_qs});
    // The bad picture is the only one reported: an unknown name, an empty picture and a row
    // missing from the grid give no warning.
    EXPECT_EQ(avvisi, QStringList{u"L'immagine dell'analita COC 300 non è un'immagine JPEG valida."_qs});
    // A second import adds a second column.
    MostraImmaginiAnaliti(*p, c, avvisi);
    EXPECT_EQ(g->columnCount(), 8);
    // The second column widens the grid by another 27, from 327 to 354.
    EXPECT_EQ(g->width(), 354);
}

TEST(EsportazioneDIAReader, ReadWholeOrRefusedWithTheFileAndTheFault)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"1.xml"_qs);
    InstallazioneDiProva::ScriviFile(
        file, "<Export><NumberCassettes>1</NumberCassettes><ReportForm><Location><Title>L</Title><Content>Cagliari"
              "</Content></Location></ReportForm><Cassette><SampleId>ROSSI ANNA</SampleId><Comment1> 70 </Comment1>"
              "<Analyte><Name>MOP 300</Name><Result Status=\"2\" Unit=\"ng/ml\">Negativo</Result></Analyte>"
              "<Analyte><Name>THC 50</Name><Result>Positivo</Result></Analyte></Cassette></Export>");
    TXMLExportType e;
    QString errore;
    ASSERT_TRUE(CaricaExportTestDroghe(file, e, errore)) << errore.toStdString();
    EXPECT_EQ(e.ReportForm.Location.Content, u"Cagliari"_qs);
    EXPECT_EQ(e.Cassette.SampleId, u"ROSSI ANNA"_qs);
    // The element holds " 70 " with blanks, which are ignored in reading the number.
    EXPECT_EQ(Intero(e.Cassette.Comment1), 70);
    ASSERT_EQ(e.Cassette.Analyte.size(), 2);
    EXPECT_EQ(e.Cassette.Analyte[0].Result.Unit, u"ng/ml"_qs);
    EXPECT_EQ(e.Cassette.Analyte[1].Result.testo, u"Positivo"_qs);
    // Text that is not a whole number gives no value, whether it is empty or, as in the next
    // check, a number followed by a unit.
    EXPECT_FALSE(Intero(u""_qs));
    EXPECT_FALSE(Intero(u"70 ml"_qs));

    // The first content is cut off and so not well formed; the second is valid XML with the wrong
    // root. They must be told apart in the message.
    const std::pair<QByteArray, const char16_t *> guasti[] = {
        {"<Export><Cassette>", u"non è un documento XML valido"},
        {"<Esportazione/>", u"manca l'elemento Export"},
    };
    for (const auto &[dati, difetto] : guasti) {
        InstallazioneDiProva::ScriviFile(file, dati);
        TXMLExportType guasto;
        EXPECT_FALSE(CaricaExportTestDroghe(file, guasto, errore));
        // The path is checked together with the fault, because the user needs to know which export
        // to look at.
        EXPECT_TRUE(errore.contains(file) && errore.contains(QString::fromUtf16(difetto))) << errore.toStdString();
    }
    EXPECT_FALSE(CaricaExportTestDroghe(dir.filePath(u"manca.xml"_qs), e, errore));
    EXPECT_TRUE(errore.contains(u"manca.xml"_qs));
}

// Section and key names are matched without regard to case, so "[location]" receives the value
// meant for "Location". A key that is missing is added at the end of its section, and a missing
// section at the end of the file.
TEST(FileIni, TheKeysAreSetAndEveryOtherLineKeepsItsBytes)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"EditReportForm.ini"_qs);
    // The input mixes what must survive: a comment, an empty line, and a value with blanks at both
    // ends. The key "content = vecchio" differs from the requested one in case and in the blanks
    // around the equals sign, yet must be replaced, not doubled.
    const QByteArray prima = "; DIA Reader\r\n[OperatorId]\r\nTitle=Operatore\r\ncontent = vecchio\r\n\r\n"
                             "[Altro]\r\nChiave=  valore con spazi  \r\n[location]\r\nTitle=Luogo\r\n";
    InstallazioneDiProva::ScriviFile(ini, prima);
    QString errore;
    ASSERT_TRUE(ImpostaChiaviIni(ini,
                                 {{u"OperatorId"_qs, u"Content"_qs, u"Dott. Nicolò Sanna"_qs},
                                  {u"LocationCompany"_qs, u"Content"_qs, u"Officine Sarde"_qs},
                                  {u"Location"_qs, u"Content"_qs, u"Cagliari"_qs}},
                                 errore))
        << errore.toStdString();
    // The "ò" of the value is written as the single byte F2, its Latin-1 form, not as the two
    // bytes of UTF-8. "[LocationCompany]" comes last although it was requested before "Location",
    // since it is the one section that had to be created.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(ini),
              QByteArray("; DIA Reader\r\n[OperatorId]\r\nTitle=Operatore\r\nContent=Dott. Nicol\xF2 Sanna\r\n\r\n"
                         "[Altro]\r\nChiave=  valore con spazi  \r\n[location]\r\nTitle=Luogo\r\nContent=Cagliari\r\n"
                         "[LocationCompany]\r\nContent=Officine Sarde\r\n"));
}

// A company name with line ends would add a section or a key: each value stays on its line.
TEST(FileIni, AValueWithLineEndsStaysOnItsLine)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"EditReportForm.ini"_qs);
    InstallazioneDiProva::ScriviFile(ini, "[Altro]\r\nChiave=1\r\n");
    QString errore;
    ASSERT_TRUE(ImpostaChiaviIni(ini,
                                 {{u"LocationCompany"_qs, u"Content"_qs, u"Officine\r\n[Altro]\r\nChiave=2"_qs},
                                  {u"OperatorId"_qs, u"Content"_qs, u"Dott.\nContent=Altro\u001B"_qs},
                                  {u"Location"_qs, u"Content"_qs, u"Cagliari\r"_qs}},
                                 errore))
        << errore.toStdString();
    // A carriage return with its line feed becomes one blank, and so does a line end or a control
    // character on its own, even at the end of a value: "Cagliari" keeps a trailing blank. The
    // section "[Altro]" still holds "Chiave=1", so the text inside the value did not reach it.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(ini),
              QByteArray("[Altro]\r\nChiave=1\r\n[LocationCompany]\r\nContent=Officine [Altro] Chiave=2\r\n"
                         "[OperatorId]\r\nContent=Dott. Content=Altro \r\n[Location]\r\nContent=Cagliari \r\n"));
}

TEST(FileIni, AFileThatIsNoTextIniIsRefusedAndKeepsItsBytes)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"EditReportForm.ini"_qs);
    const struct {
        const char *caso;
        // Contents with NUL bytes are given with their length, since a plain C string would end at
        // the first NUL. The last case exceeds the limit by its section line: 14 bytes on top of
        // 1,048,576.
        QByteArray dati;
    } casi[] = {
        {"UTF-16 as Windows writes it", QByteArray("\xFF\xFE[\0O\0p\0]\0\r\0\n\0", 14)},
        {"UTF-16 big-endian", QByteArray("\xFE\xFF\0[\0O\0]", 8)},
        {"binary", QByteArray("\x7F" "ELF\x02\x01\0\0[OperatorId]\r\n", 20)},
        {"a NUL in a text line", QByteArray("[OperatorId]\r\nTitle=Op\0\r\n", 26)},
        {"over 1 MiB", "[OperatorId]\r\n" + QByteArray(1024 * 1024, ';')},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        InstallazioneDiProva::ScriviFile(ini, c.dati);
        QString errore;
        EXPECT_FALSE(ImpostaChiaviIni(ini, {{u"OperatorId"_qs, u"Content"_qs, u"Sanna"_qs}}, errore));
        EXPECT_EQ(errore, u"Il file \"%1\" non è un file INI leggibile: non modificato."_qs.arg(ini));
        // The refusal must come before anything is written, so the bytes are compared again after
        // the call.
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(ini), c.dati);
    }
    // Empty or cut mid-line, it is still text: the keys are set.
    for (const QByteArray &dati : {QByteArray(), QByteArray("[OperatorId]\r\nTit")}) {
        InstallazioneDiProva::ScriviFile(ini, dati);
        QString errore;
        ASSERT_TRUE(ImpostaChiaviIni(ini, {{u"OperatorId"_qs, u"Content"_qs, u"Sanna"_qs}}, errore))
            << errore.toStdString();
        EXPECT_TRUE(InstallazioneDiProva::LeggiFile(ini).contains("[OperatorId]\r\n"));
        // The line end before the key matters for the cut file: "Tit" has none of its own, and the
        // key must not be joined to it as "TitContent=Sanna".
        EXPECT_TRUE(InstallazioneDiProva::LeggiFile(ini).contains("\r\nContent=Sanna"));
    }
}

TEST(ImportazioneDIAReader, TheNewestExportAndThePdfOfTheLastLogLine)
{
    QTemporaryDir dir;
    const QString cartella = dir.path();
    // A folder without exports gives an empty path, not an error.
    EXPECT_TRUE(UltimaEsportazioneDIAReader(cartella).isEmpty());
    const QDateTime t0(QDate(2024, 3, 5), QTime(10, 0));
    // The modification time is set after the content is written, because writing would change it.
    // QFile can set it only on an open file.
    const auto file = [&](const QString &nome, int secondi) {
        InstallazioneDiProva::ScriviFile(QDir(cartella).filePath(nome), "<Export/>");
        QFile f(QDir(cartella).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(t0.addSecs(secondi), QFileDevice::FileModificationTime));
    };
    // The names carry no meaning; the newest by modification time wins, ties by name.
    file(u"z.xml"_qs, 0);
    file(u"a.xml"_qs, 5);
    // The log is the newest file of all, 50 seconds after the first, and must still be passed over
    // because it is not an XML export.
    file(u"DATALOG.SCSV"_qs, 50);
    EXPECT_EQ(QFileInfo(UltimaEsportazioneDIAReader(cartella)).fileName(), u"a.xml"_qs);
    file(u"b.xml"_qs, 5);
    // Both files now have the time of 5 seconds, so the later name decides and "b.xml" replaces
    // "a.xml".
    EXPECT_EQ(QFileInfo(UltimaEsportazioneDIAReader(cartella)).fileName(), u"b.xml"_qs);

    const QString log = QDir(cartella).filePath(u"DataLog.scsv"_qs);
    // The path is the third field of the last line that is not empty. Quotes and the blanks around
    // them are removed, and backslashes become slashes. The field counts only when a semicolon
    // closes it: "1;a;/dati/x.pdf" might be a line cut short, so it gives nothing.
    const std::pair<QByteArray, const char16_t *> righe[] = {
        {"1;a;\"C:\\DIA\\Export\\x.pdf\";OK\r\n2;b; \"/dati/dia/Export/20240305100000.pdf\" ;OK\r\n\r\n",
         u"/dati/dia/Export/20240305100000.pdf"},
        {"1;a;C:\\DIA\\Export\\x.pdf;", u"C:/DIA/Export/x.pdf"},
        {"1;a;/dati/x.pdf", u""},
        {"1;a", u""},
        {"", u""},
    };
    for (const auto &[dati, pdf] : righe) {
        InstallazioneDiProva::ScriviFile(log, dati);
        EXPECT_EQ(PdfDaDataLog(log), QString::fromUtf16(pdf)) << dati.toStdString();
    }
}

TEST(ImportazioneDIAReader, ThePdfsStampWithinTenMinutesOfToday)
{
    // At 10:10:00 the accepted range runs from 10:00:00 to 10:20:00, both ends included; the cases
    // lie on those ends and one second outside them.
    const QDateTime adesso(QDate(2024, 3, 5), QTime(10, 10, 0));
    // The first 14 characters of the name must be digits forming a date and time, and text after
    // them is allowed. Yesterday's file has the current time of day, which shows that the date
    // counts too. A letter among the digits, or a date with no time, is not valid, which is a
    // different result from being out of time.
    const std::pair<const char16_t *, OrarioPdf> casi[] = {
        {u"/x/20240305100000_referto.pdf", OrarioPdf::InOrario},  // 600 s before
        {u"/x/20240305095959.pdf", OrarioPdf::FuoriOrario},       // 601 s before
        {u"/x/20240305102000.pdf", OrarioPdf::InOrario},          // 600 s after
        {u"/x/20240305102001.pdf", OrarioPdf::FuoriOrario},
        {u"/x/20240304101000.pdf", OrarioPdf::FuoriOrario},       // yesterday
        {u"/x/2024030510a000.pdf", OrarioPdf::NonValido},
        {u"/x/20240305.pdf", OrarioPdf::NonValido},
    };
    for (const auto &[pdf, esito] : casi)
        EXPECT_EQ(ControllaOrarioPdf(QString::fromUtf16(pdf), adesso), esito) << QString::fromUtf16(pdf).toStdString();
}

} // namespace
