/*
 * Scans pages through SANE's virtual devices, or hands pictures straight to the scan window, and
 * checks the PDF that saving writes. Pictures collect as pages under the number of the current
 * scan; saving asks for a name, joins them into one document and, with protection on, turns it
 * into an archive. Page sizes serve as the pages' identity, since pdfinfo can read them back in
 * order. The fixture sets the SANE folder before a window is created and records messages, so
 * refusals and failures can be compared word for word.
 */
#include "core/files/documentiprotetti.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/ml_controlli.h"
#include "instruments/scansione/f_scansione.h"
#include "instruments/scansione/paginepdf.h"
#include "tests/support/attese.h"
#include "tests/support/cartelladati.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vorkan;
using namespace vorkan::instruments;

namespace {

// Every page's size in whole points, "w x h", from pdfinfo.
QStringList FormatiPagine(const QString &pdf)
{
    // Without a page range pdfinfo reports the size of the first page alone; the high upper limit
    // covers every document made here.
    const QString info = test::Esegui(u"pdfinfo"_qs, {u"-f"_qs, u"1"_qs, u"-l"_qs, u"999"_qs, pdf}).second;
    static const QRegularExpression re(u"^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"_qs,
                                       QRegularExpression::MultilineOption);
    QStringList formati;
    for (auto m = re.globalMatch(info); m.hasNext();) {
        const QRegularExpressionMatch r = m.next();
        // Rounded because pdfinfo may print fractions of a point, which would make the comparison
        // depend on its formatting.
        formati.append(u"%1 x %2"_qs.arg(qRound(r.captured(1).toDouble())).arg(qRound(r.captured(2).toDouble())));
    }
    return formati;
}

// The picture is filled because a new QImage holds undefined pixels. Tests give each page a
// different size to recognise it in the PDF.
QImage Pagina(int larghezza, int altezza)
{
    QImage i(larghezza, altezza, QImage::Format_RGB32);
    i.fill(Qt::darkGray);
    return i;
}

// SANE's test backend alone (see scanner_test.cpp), a target folder and the name prompt
// answered with nome.
class Scansione : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("SANE_CONFIG_DIR", qPrintable(vorkan::test::CartellaDati() + QStringLiteral("/sane")), 1);
        // The final slash is part of the value, since file names are appended to it directly.
        cartella = dir.path() + u'/';
    }
    void TearDown() override { ::unsetenv("SANE_CONFIG_DIR"); }

    // Salva, typing nome in the prompt.
    void Salva(TF_Scansione &f, const QString &nome)
    {
        // The prompt blocks the click, so the function that answers it must be in place before,
        // and guida must live until the click returns. Windows other than the prompt are left
        // alone.
        const auto guida = test::QuandoModale([&](QWidget *w) {
            if (auto *d = qobject_cast<core::TF_Seleziona *>(w)) {
                test::Controllo<core::TML_Edit>(*d, u"MLE_Descrizione"_qs)->setText(nome);
                test::Controllo<QToolButton>(*d, u"PSB_Salva"_qs)->click();
            }
        });
        f.PSB_Salva->click();
    }

    QTemporaryDir dir;
    QString cartella;
    test::RegistratoreMessaggi messaggi;
    test::PersonalizzazioniDiProva impostazioni;
};

TEST_F(Scansione, TwoScansGiveATwoPagePdfInScanOrderOnTabsOneAndTwo)
{
    // The device is called test:0, so the upper-case name also shows that case does not matter
    // when it is looked up.
    TF_Scansione f(cartella, u"TEST:0"_qs, 75, false, 75);
    f.PSB_Scansiona->click();
    f.PSB_Scansiona->click();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_EQ(f.Pagine().size(), 2);
    EXPECT_EQ(f.PageControl1->count(), 2);
    EXPECT_EQ(f.PageControl1->tabText(0), u"1"_qs);
    EXPECT_EQ(f.PageControl1->tabText(1), u"2"_qs);
    // The newest page is the one in front after each scan.
    EXPECT_EQ(f.PageControl1->currentIndex(), 1);
    EXPECT_NE(f.findChild<QWidget *>(u"ImgHolder2"_qs), nullptr);
    // A third scan's picture of another size shows the order.
    f.PSB_Scansiona->click();
    ASSERT_EQ(f.Pagine().size(), 3);
    // Handed in without a new scan, so it joins the third one as another sheet and becomes the
    // fourth page.
    f.ImmagineAcquisita(Pagina(40, 30));
    const QImage &scansionata = f.Pagine().front();
    const QString pagina = u"%1 x %2"_qs.arg(scansionata.width()).arg(scansionata.height());
    Salva(f, u"referto"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Salvataggio effettuato con successo."_qs});
    // The typed name is stored in upper case, and one pixel becomes one point: a picture of 40 by
    // 30 gives a page of 40 x 30.
    EXPECT_EQ(FormatiPagine(cartella + u"REFERTO.pdf"_qs), (QStringList{pagina, pagina, pagina, u"40 x 30"_qs}));
    EXPECT_EQ(test::TestoPdf(cartella + u"REFERTO.pdf"_qs).trimmed(), QString());
}

TEST_F(Scansione, TheResolutionOfTheSettingsReachesTheDevice)
{
    // The test backend has the one "resolution" option: the horizontal setting sets it.
    const auto larghezza = [&](int dpiX, int dpiY) {
        // A fresh window for each resolution, with 0 as the width when nothing was scanned.
        TF_Scansione f(cartella, u"test:0"_qs, dpiX, false, dpiY);
        f.PSB_Scansiona->click();
        return f.Pagine().isEmpty() ? 0 : f.Pagine().front().width();
    };
    // The vertical values run the opposite way, 300 and then 10, so using them by mistake would
    // shrink the second picture instead of doubling it.
    const int a50 = larghezza(50, 300);
    const int a100 = larghezza(100, 10);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    // Two failed scans would both give 0 and satisfy the comparison below, so a real width is
    // required first.
    ASSERT_GT(a50, 0);
    // Twice the resolution over the same area gives twice the pixels, with two pixels left for
    // rounding.
    EXPECT_NEAR(a100, 2 * a50, 2);
}

TEST_F(Scansione, FirstScanKeepsItsLastImageAndACancelledScanStillCounts)
{
    {
        // A feeder's sheets on the first scan: only the last stays, on tab "1".
        TF_Scansione f(cartella, u"test:0"_qs, 0, false, 0);
        // No scan has been started yet, and pictures arriving now are treated like those of the
        // first scan: the second replaces the first.
        f.ImmagineAcquisita(Pagina(10, 10));
        f.ImmagineAcquisita(Pagina(20, 10));
        ASSERT_EQ(f.Pagine().size(), 1);
        EXPECT_EQ(f.Pagine().front().size(), QSize(20, 10));
        EXPECT_EQ(f.PageControl1->count(), 1);
    }
    // Two scans that deliver nothing still count; the next sheets get tabs of the scan's
    // number, and the empty first tab stays out of the PDF.
    TF_Scansione f(cartella, u"test:9"_qs, 0, false, 0);
    // The device test:9 does not exist, so each click gives a message and no picture, yet the scan
    // number goes on to 2.
    f.PSB_Scansiona->click();
    f.PSB_Scansiona->click();
    EXPECT_EQ(messaggi.Testi().size(), 2);
    f.ImmagineAcquisita(Pagina(30, 10));
    f.ImmagineAcquisita(Pagina(40, 10));
    // The empty tab "1" stays, and each of the two sheets adds a tab "2".
    EXPECT_EQ(f.PageControl1->count(), 3);
    EXPECT_EQ(f.PageControl1->tabText(1), u"2"_qs);
    EXPECT_EQ(f.PageControl1->tabText(2), u"2"_qs);
    messaggi.Pulisci();
    Salva(f, u"fogli"_qs);
    EXPECT_EQ(FormatiPagine(cartella + u"FOGLI.pdf"_qs), (QStringList{u"30 x 10"_qs, u"40 x 10"_qs}));
}

TEST_F(Scansione, BadSettingsAndNamesScanAndWriteNothing)
{
    const struct {
        const char16_t *scanner;
        const char16_t *messaggio;
    } casi[] = {
        {u"", u"Scanner non impostato in personalizzazioni."},
        {u"test:9", u"Lo scanner \"test:9\" non è installato su questo computer."},
    };
    for (const auto &c : casi) {
        messaggi.Pulisci();
        TF_Scansione f(cartella, QString::fromUtf16(c.scanner), 75, false, 75);
        f.PSB_Scansiona->click();
        EXPECT_EQ(messaggi.Testi(), QStringList{QString::fromUtf16(c.messaggio)});
        // Neither an empty device name nor an unknown one leaves a page behind.
        EXPECT_TRUE(f.Pagine().isEmpty());
    }

    TF_Scansione f(cartella, u"test:0"_qs, 75, false, 75);
    f.ImmagineAcquisita(Pagina(40, 30));
    // Each name would lead out of the target folder or into a subfolder; the backslash is refused
    // too, although it is no separator on every system.
    for (const QString &nome : {u"A/B"_qs, u".."_qs, u"..\\X"_qs}) {
        messaggi.Pulisci();
        Salva(f, nome);
        EXPECT_EQ(messaggi.Testi().size(), 1);
        EXPECT_TRUE(messaggi.Testi().value(0).startsWith(u"Nome documento non valido"_qs));
    }
    EXPECT_TRUE(QDir(cartella).isEmpty());
    // The parent folder is checked as well, because that is where "..\X" would have ended up.
    EXPECT_TRUE(QDir(dir.path() + u"/.."_qs).entryList({u"*.pdf"_qs}).isEmpty());
}

TEST_F(Scansione, AnExistingNameAsksFirstAndNoKeepsTheOldFile)
{
    TF_Scansione f(cartella, u"test:0"_qs, 75, false, 75);
    f.ImmagineAcquisita(Pagina(40, 30));
    const QString file = cartella + u"REFERTO.pdf"_qs;
    // The old contents are no PDF, so an untouched file is easily told from a new one.
    test::InstallazioneDiProva::ScriviFile(file, "vecchio");
    messaggi.ImpostaRisposta(core::mbNo);
    Salva(f, u"referto"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Il documento \"REFERTO\" esiste già. Sostituirlo?"_qs});
    // The order of the buttons counts: No comes before Yes.
    EXPECT_EQ(messaggi.Messaggi().value(0).pulsanti, (QList<int>{core::mbNo, core::mbSi}));
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(file), "vecchio");

    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbSi);
    Salva(f, u"referto"_qs);
    EXPECT_EQ(FormatiPagine(file), QStringList{u"40 x 30"_qs});
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList{u"REFERTO.pdf"_qs}) << "no temporary file left";
}

TEST_F(Scansione, WithProtectionOnThePdfBecomesItsArchive)
{
    test::InstallazioneDiProva installazione;
    // The archive needs the documents password, which is set in this test's own installation.
    VORKAN_ASSERT_OK(core::ImpostaPasswordDocumentiProtetti(u"Pr0va-scansioni!"_qs));
    impostazioni.GEST_DOC_CRY = true;
    TF_Scansione f(cartella, u"test:0"_qs, 75, false, 75);
    f.ImmagineAcquisita(Pagina(40, 30));
    Salva(f, u"referto"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Salvataggio effettuato con successo."_qs});
    // The listing holds the archive alone, so the plain PDF made on the way is gone.
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList{u"REFERTO.PDFZS"_qs});
    // The list is global, so it is emptied for the tests that follow.
    core::DocumentiDaProteggere.clear();
}

TEST_F(Scansione, AScanThatCannotBeProtectedKeepsTheOldArchiveAndLeavesNoPlainPdf)
{
    // No documents password: the protection fails.
    test::InstallazioneDiProva installazione;
    impostazioni.GEST_DOC_CRY = true;
    const QString archivio = cartella + u"REFERTO.PDFZS"_qs;
    test::InstallazioneDiProva::ScriviFile(archivio, "archivio precedente");
    TF_Scansione f(cartella, u"test:0"_qs, 75, false, 75);
    f.ImmagineAcquisita(Pagina(40, 30));
    // The archive alone counts as an existing document: the question is asked although there is no
    // REFERTO.pdf.
    messaggi.ImpostaRisposta(core::mbSi);
    Salva(f, u"referto"_qs);
    EXPECT_EQ(messaggi.Testi(), (QStringList{u"Il documento \"REFERTO\" esiste già. Sostituirlo?"_qs,
                                             u"Impossibile proteggere il documento "_qs + cartella + u"REFERTO.pdf"_qs}));
    // Even after a Yes the old archive is kept until the new one is complete, so a failed
    // protection loses nothing.
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(archivio), "archivio precedente");
    // Hidden entries are listed too, so a leftover temporary file would show up here.
    EXPECT_EQ(QDir(cartella).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{u"REFERTO.PDFZS"_qs});
    core::DocumentiDaProteggere.clear();
}

TEST_F(Scansione, APageThatCannotBeWrittenIsListedAndNoSuccessIsClaimed)
{
    TF_Scansione f(cartella, u"test:0"_qs, 75, false, 75);
    f.PSB_Scansiona->click();
    f.PSB_Scansiona->click();
    ASSERT_EQ(f.Pagine().size(), 2);
    // A scanner's image that cannot be drawn.
    f.ImmagineAcquisita(QImage());
    messaggi.Pulisci();
    Salva(f, u"referto"_qs);
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    // The message lists the lost page by its number counted from 1, while the two good pages are
    // still written.
    EXPECT_EQ(messaggi.Messaggi().front().testo, u"Errore in salvataggio immagine in pdf"_qs);
    EXPECT_EQ(messaggi.Messaggi().front().dettagli, u"Pagine non salvate: 3"_qs);
    EXPECT_EQ(test::PaginePdf(cartella + u"REFERTO.pdf"_qs), 2);
}

TEST(PaginePdf, APageThatCannotBeDrawnIsSkippedAndListed)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"pagine.pdf"_qs);
    QList<int> saltate;
    QString errore;
    ASSERT_TRUE(SalvaPaginePdf({Pagina(40, 30), QImage(), Pagina(20, 50)}, pdf, saltate, errore))
        << errore.toStdString();
    // Skipped pages are counted from 1: the null picture at index 1 is reported as 2, and the
    // pages around it keep their order.
    EXPECT_EQ(saltate, QList<int>{2});
    EXPECT_EQ(FormatiPagine(pdf), (QStringList{u"40 x 30"_qs, u"20 x 50"_qs}));
    // No page at all still gives a document.
    ASSERT_TRUE(SalvaPaginePdf({}, pdf, saltate, errore));
    // An empty list still gives one page.
    EXPECT_EQ(test::PaginePdf(pdf), 1);
    // A folder that is not there: nothing written, the reason given.
    EXPECT_FALSE(SalvaPaginePdf({Pagina(4, 4)}, dir.filePath(u"manca/x.pdf"_qs), saltate, errore));
    EXPECT_TRUE(errore.contains(u"manca/x.pdf"_qs)) << errore.toStdString();
}

} // namespace
