#include "core/files/pdf.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/strumentipdf.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::Esegui;
using vorkan::test::InstallazioneDiProva;

namespace {

const QString kDati = QStringLiteral(VORKAN_TEST_DATA) + u'/';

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
