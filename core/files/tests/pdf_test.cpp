#include "core/files/pdf.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoreavanzamento.h"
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
    test::RegistratoreAvanzamento avanzamento;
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
    ASSERT_FALSE(avanzamento.Chiamate().isEmpty());
    EXPECT_EQ(avanzamento.Chiamate().first().testi, QStringList{u"Unione documenti pdf"_qs});
    EXPECT_EQ(avanzamento.Totale(), 3);
    EXPECT_EQ(avanzamento.Corrente(), 3);
    EXPECT_FALSE(avanzamento.Aperto());

    // A damaged file and one with a password: the error names it, the old target stays.
    const QByteArray prima = InstallazioneDiProva::LeggiFile(destinazione);
    const QString rotto = dir.filePath(u"rotto.pdf"_qs);
    InstallazioneDiProva::ScriviFile(rotto, "non un pdf");
    const QString cifrato = dir.filePath(u"cifrato.pdf"_qs);
    ASSERT_EQ(Esegui(u"qpdf"_qs, {u"--encrypt"_qs, u"utente"_qs, u"padrone"_qs, u"256"_qs, u"--"_qs,
                                  kDati + u"due.pdf"_qs, cifrato})
                  .first,
              0);
    for (const QString &difettoso : {rotto, cifrato}) {
        errore.clear();
        EXPECT_FALSE(UnisciPdf({kDati + u"uno.pdf"_qs, difettoso}, destinazione, &errore));
        EXPECT_TRUE(errore.startsWith(difettoso)) << errore.toStdString();
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(destinazione), prima); // a failed join leaves the old target
        EXPECT_FALSE(avanzamento.Aperto());
    }
    EXPECT_EQ(QDir(dir.path()).entryList({u".unione*"_qs}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_FALSE(UnisciPdf({}, destinazione));
}

} // namespace
