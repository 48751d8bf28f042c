/*
 * Drives the conversion of office documents to PDF through the settings' PDF mode and checks what
 * reaches the disk, what the user is told and what is left behind. Each test builds a ModoPdf,
 * which stores a mode letter in a temporary database, loads the settings from it and publishes
 * them, so that GeneraPDF and LeggiModalitaPDF pick them up without an argument. Those published
 * settings are shared state, emptied again when the ModoPdf goes out of scope. Messages are caught
 * by a RegistratoreMessaggi, and the targets are read back as text, as raw bytes or through qpdf.
 */
#include "core/files/cartelle.h"
#include "core/files/pdf.h"
#include "core/files/segreti.h"
#include "documents/output/office/generapdf.h"
#include "documents/output/office/tests/strumenti.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using vorkan::test::InstallazioneDiProva;
using vorkan::test::kDatiOffice;

namespace {

const QString kErrore = u"Sono occorsi errori durante la trasformazione del file da DOC a PDF : "_qs;

// The data module on a practice database whose settings give the PDF mode.
struct ModoPdf {
    // The order matters: the letter must be in the table before the settings are loaded, and the
    // data module must be open on this database by then, since the loader takes no argument to
    // tell it where to read.
    explicit ModoPdf(const QString &modo)
    {
        db.Esegui(u"UPDATE PERSONALIZZAZIONI SET PDF_MODE = '"_qs + modo + u"', PDFCREATOR = 'PDFCreator';"_qs);
        modulo = std::make_unique<test::ModuloDatiDiTest>(db.Percorso());
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni());
    }
    // Without this the published settings would outlive the object and reach the next test, where
    // a mode of 0 before any ModoPdf could no longer be expected.
    ~ModoPdf() { test::SvuotaPersonalizzazioni(); }
    // Declared before the module, so it is destroyed after it: the module closes while its
    // database still exists.
    test::ArchivioDiTest db;
    std::unique_ptr<test::ModuloDatiDiTest> modulo;
};

TEST(Pdf, ModeOfThePracticeSettings)
{
    // With no settings published the mode falls back to 0, the same number an empty letter gives
    // below.
    EXPECT_EQ(LeggiModalitaPDF().modo, 0);
    // W reads as 1 and P as 2; the null string is written to the table as an empty one and reads
    // as 0. Only 2 counts as the PDFCreator mode, although the printer name is returned in all
    // three cases.
    const std::pair<QString, int> casi[] = {{u"W"_qs, 1}, {u"P"_qs, 2}, {QString(), 0}};
    for (const auto &[lettera, modo] : casi) {
        ModoPdf m(lettera);
        EXPECT_EQ(LeggiModalitaPDF().modo, modo);
        EXPECT_EQ(LeggiModalitaPDF().stampante, u"PDFCreator"_qs);
        EXPECT_EQ(IsModalitaPDFCreator(), modo == 2);
    }
}

// Every mode converts through LibreOffice, the unset one too; each replaces a stale target.
TEST(Pdf, GeneraPDFConvertsDocxAndOdtWithLibreOffice)
{
    InstallazioneDiProva installazione;
    installazione.ImpostaRoot(installazione.Cartella(), {}, test::kTempoLibreOffice);
    QTemporaryDir dir;
    const struct {
        const char16_t *fixture, *modo, *testo;
    } casi[] = {
        {u"certificato.docx", u"W", u"Certificato di idoneita alla mansione specifica"},
        {u"giudizio.odt", u"P", u"Giudizio di idoneita alla mansione"},
        {u"certificato.docx", u"", u"Certificato di idoneita alla mansione specifica"},
    };
    // The names expected in the folder so far. Directory entries come back sorted by name while
    // this list grows in order of first use, so the cases must introduce their targets
    // alphabetically.
    QStringList scritti;
    for (const auto &c : casi) {
        ModoPdf modo(QString::fromUtf16(c.modo));
        test::RegistratoreMessaggi messaggi;
        // The suffix is added to the whole name, giving certificato.docx.pdf. The first and third
        // case therefore share a target, and the third overwrites a real PDF's name after it has
        // been reset to the stale text.
        const QString destinazione = dir.filePath(QString::fromUtf16(c.fixture) + u".pdf"_qs);
        InstallazioneDiProva::ScriviFile(destinazione, "vecchio");
        // Guards against the shared target: the list holds one name after the first case, two
        // after the second and still two after the third.
        if (!scritti.contains(QFileInfo(destinazione).fileName()))
            scritti << QFileInfo(destinazione).fileName();
        ASSERT_TRUE(GeneraPDF(kDatiOffice + QString::fromUtf16(c.fixture), destinazione))
            << messaggi.Testi().join(u'\n').toStdString();
        EXPECT_TRUE(messaggi.Messaggi().isEmpty());
        EXPECT_TRUE(test::TestoPdf(destinazione).contains(QString::fromUtf16(c.testo)));
        // Only the targets are left behind: no profile, input copy or output of the run.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), scritti);
        EXPECT_EQ(QDir(core::GetCartellaTempWindows()).entryList({u"conversione-*"_qs}, QDir::AllEntries),
                  QStringList());
    }
}

TEST(Pdf, FailedConversionIsShownAndLeavesTheOldTarget)
{
    InstallazioneDiProva installazione;
    QTemporaryDir dir;
    const QString destinazione = dir.filePath(u"certificato.pdf"_qs);
    ModoPdf modo(u"W"_qs);
    test::RegistratoreMessaggi messaggi;
    // The first document does not exist and the second does, so one failure comes from the input
    // and one from the run; both must be reported in the same way.
    for (const QString &documento : {dir.filePath(u"manca.docx"_qs), kDatiOffice + u"certificato.docx"_qs}) {
        messaggi.Pulisci();
        InstallazioneDiProva::ScriviFile(destinazione, "vecchio");
        // A timeout of 1 ms stops the suite before it converts anything.
        EXPECT_FALSE(GeneraPDF(documento, destinazione, 1));
        // Stops the test here if nothing was shown, because first() on an empty list is invalid.
        ASSERT_EQ(messaggi.Messaggi().size(), 1);
        EXPECT_TRUE(messaggi.Messaggi().first().testo.startsWith(kErrore));
        EXPECT_TRUE(messaggi.Messaggi().first().testo.contains(QFileInfo(documento).fileName()));
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(destinazione), "vecchio");
    }
}

// The owner password protects the PDFs of mode 2 only; readers open them without one.
TEST(Pdf, ModeTwoSetsTheOwnerPassword)
{
    InstallazioneDiProva installazione;
    installazione.ImpostaRoot(installazione.Cartella(), {}, test::kTempoLibreOffice);
    // Stored once, before both modes run, so the W round also proves that having a password on
    // file is not enough to encrypt.
    VORKAN_ASSERT_OK(core::ImpostaPasswordProprietarioPdf(u"padrone"_qs));
    QTemporaryDir dir;
    const QString destinazione = dir.filePath(u"certificato.pdf"_qs);
    // Asks qpdf afresh at each call about whatever the target holds at that moment. The options go
    // before the command, which lets a caller add a password.
    const auto cifratura = [&](const QStringList &opzioni = {}) {
        return test::Esegui(u"qpdf"_qs, opzioni + QStringList{u"--show-encryption"_qs, destinazione}).second;
    };
    // P runs first on purpose of the shared target: the W round then has to replace an encrypted
    // file with a plain one.
    for (const QString &modo : {u"P"_qs, u"W"_qs}) {
        ModoPdf m(modo);
        test::RegistratoreMessaggi messaggi;
        ASSERT_TRUE(GeneraPDF(kDatiOffice + u"certificato.docx"_qs, destinazione))
            << messaggi.Testi().join(u'\n').toStdString();
        EXPECT_TRUE(test::TestoPdf(destinazione).contains(u"Certificato di idoneita alla mansione specifica"_qs));
        if (modo == u"P"_qs) {
            // No password was given to qpdf here, so it opened the file with the empty user
            // password. The same file opened with the owner password must be recognised as such
            // further down.
            EXPECT_TRUE(cifratura().contains(u"Supplied password is user password"_qs)) << cifratura().toStdString();
            EXPECT_TRUE(cifratura().contains(u"User password = \n"_qs));
            EXPECT_TRUE(cifratura().contains(u"modify other: not allowed"_qs));
            EXPECT_TRUE(cifratura({u"--password=padrone"_qs}).contains(u"Supplied password is owner password"_qs));
        } else {
            EXPECT_TRUE(cifratura().contains(u"File is not encrypted"_qs)) << cifratura().toStdString();
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"certificato.pdf"_qs});
        EXPECT_EQ(QDir(core::GetCartellaTempWindows()).entryList({u"pdf-*"_qs}, QDir::AllEntries), QStringList());
    }

    // A stored password that the key no longer opens stops mode 2 rather than writing a plain file.
    QFile::remove(core::GetPercorsoFileChiave());
    // The ModoPdf objects of the loop are gone by now, so the mode has to be published again.
    ModoPdf m(u"P"_qs);
    test::RegistratoreMessaggi messaggi;
    InstallazioneDiProva::ScriviFile(destinazione, "vecchio");
    EXPECT_FALSE(GeneraPDF(kDatiOffice + u"certificato.docx"_qs, destinazione));
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_TRUE(messaggi.Messaggi().first().testo.startsWith(kErrore));
    // The message may explain the failure but must not reveal the password itself.
    EXPECT_FALSE(messaggi.Messaggi().first().testo.contains(u"padrone"_qs));
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(destinazione), "vecchio");
}

} // namespace
