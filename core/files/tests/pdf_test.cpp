#include "core/files/pdf.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::InstallazioneDiProva;

namespace {

const QString kDati = QStringLiteral(VORKAN_TEST_DATA) + u'/';
const QString kErrore = u"Sono occorsi errori durante la trasformazione del file da DOC a PDF : "_qs;

// Runs a program of the test tools and gives its exit code and output.
std::pair<int, QString> Esegui(const QString &programma, const QStringList &argomenti)
{
    const QString percorso = QStandardPaths::findExecutable(programma);
    if (percorso.isEmpty()) {
        ADD_FAILURE() << programma.toStdString() << " is missing: run scripts/install-deps";
        return {-1, {}};
    }
    QProcess p;
    p.start(percorso, argomenti);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput())};
}

// The data module on a practice database whose settings give the PDF mode.
struct ModoPdf {
    explicit ModoPdf(const QString &modo)
    {
        db.Esegui(u"UPDATE PERSONALIZZAZIONI SET PDF_MODE = '"_qs + modo + u"', PDFCREATOR = 'PDFCreator';"_qs);
        modulo = std::make_unique<test::ModuloDatiDiTest>(db.Percorso());
    }
    test::ArchivioDiTest db;
    std::unique_ptr<test::ModuloDatiDiTest> modulo;
};

TEST(Pdf, ModeOfThePracticeSettings)
{
    EXPECT_EQ(LeggiModalitaPDF().modo, 0);
    const std::pair<QString, int> casi[] = {{u"W"_qs, 1}, {u"P"_qs, 2}, {QString(), 0}};
    for (const auto &[lettera, modo] : casi) {
        ModoPdf m(lettera);
        EXPECT_EQ(LeggiModalitaPDF().modo, modo);
        EXPECT_EQ(LeggiModalitaPDF().stampante, u"PDFCreator"_qs);
        EXPECT_EQ(IsModalitaPDFCreator(), modo == 2);
    }
}

// One LibreOffice conversion per fixture; each replaces a stale target.
TEST(Pdf, GeneraPDFConvertsDocxAndOdtWithLibreOffice)
{
    QTemporaryDir dir;
    const struct {
        const char16_t *fixture, *modo, *testo;
    } casi[] = {
        {u"certificato.docx", u"W", u"Certificato di idoneita alla mansione specifica"},
        {u"giudizio.odt", u"P", u"Giudizio di idoneita alla mansione"},
    };
    for (const auto &c : casi) {
        ModoPdf modo(QString::fromUtf16(c.modo));
        test::RegistratoreMessaggi messaggi;
        const QString destinazione = dir.filePath(QString::fromUtf16(c.fixture) + u".pdf"_qs);
        InstallazioneDiProva::ScriviFile(destinazione, "vecchio");
        ASSERT_TRUE(GeneraPDF(kDati + QString::fromUtf16(c.fixture), destinazione))
            << messaggi.Testi().join(u'\n').toStdString();
        EXPECT_TRUE(messaggi.Messaggi().isEmpty());
        const auto [codice, testo] = Esegui(u"pdftotext"_qs, {destinazione, u"-"_qs});
        EXPECT_EQ(codice, 0);
        EXPECT_TRUE(testo.contains(QString::fromUtf16(c.testo))) << testo.toStdString();
        // Only the target is left behind: no profile or output folder of the run.
        EXPECT_EQ(QDir(QDir::tempPath()).entryList({u"vorkan-conversione-*"_qs}, QDir::AllEntries), QStringList());
    }
}

TEST(Pdf, FailedConversionIsShownAndLeavesNoTarget)
{
    QTemporaryDir dir;
    const QString destinazione = dir.filePath(u"certificato.pdf"_qs);
    ModoPdf modo(u"W"_qs);
    test::RegistratoreMessaggi messaggi;
    for (const QString &documento : {dir.filePath(u"manca.docx"_qs), kDati + u"certificato.docx"_qs}) {
        messaggi.Pulisci();
        InstallazioneDiProva::ScriviFile(destinazione, "vecchio");
        // A timeout of 1 ms stops the suite before it converts anything.
        EXPECT_FALSE(GeneraPDF(documento, destinazione, 1));
        ASSERT_EQ(messaggi.Messaggi().size(), 1);
        EXPECT_TRUE(messaggi.Messaggi().first().testo.startsWith(kErrore));
        EXPECT_GT(messaggi.Messaggi().first().testo.size(), kErrore.size());
        EXPECT_FALSE(QFileInfo::exists(destinazione));
    }
}

TEST(Pdf, WithoutAPdfModeNothingIsDone)
{
    QTemporaryDir dir;
    ModoPdf modo{QString()};
    test::RegistratoreMessaggi messaggi;
    const QString destinazione = dir.filePath(u"certificato.pdf"_qs);
    EXPECT_FALSE(GeneraPDF(kDati + u"certificato.docx"_qs, destinazione));
    EXPECT_FALSE(QFileInfo::exists(destinazione));
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
}

TEST(Pdf, UnisciPdfJoinsInListOrder)
{
    QTemporaryDir dir;
    const QString destinazione = dir.filePath(u"unione.pdf"_qs);
    InstallazioneDiProva::ScriviFile(destinazione, "vecchio");
    QString errore;
    ASSERT_TRUE(UnisciPdf({kDati + u"due.pdf"_qs, kDati + u"uno.pdf"_qs, kDati + u"tre.pdf"_qs}, destinazione, &errore))
        << errore.toStdString();
    EXPECT_EQ(Esegui(u"qpdf"_qs, {u"--check"_qs, destinazione}).first, 0);
    EXPECT_EQ(Esegui(u"qpdf"_qs, {u"--show-npages"_qs, destinazione}).second.trimmed(), u"6"_qs);
    const QString testo = Esegui(u"pdftotext"_qs, {destinazione, u"-"_qs}).second;
    const qsizetype secondo = testo.indexOf(u"Secondo pagina 2"_qs);
    const qsizetype primo = testo.indexOf(u"Primo pagina 1"_qs);
    const qsizetype terzo = testo.indexOf(u"Terzo pagina 1"_qs);
    EXPECT_TRUE(secondo >= 0 && secondo < primo && primo < terzo) << testo.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"unione.pdf"_qs});

    const QByteArray prima = InstallazioneDiProva::LeggiFile(destinazione);
    InstallazioneDiProva::ScriviFile(dir.filePath(u"rotto.pdf"_qs), "non un pdf");
    EXPECT_FALSE(UnisciPdf({kDati + u"uno.pdf"_qs, dir.filePath(u"rotto.pdf"_qs)}, destinazione, &errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(destinazione), prima); // a failed join leaves the old target
    EXPECT_FALSE(UnisciPdf({}, destinazione));
}

} // namespace
