/*
 * Opens the real dialogs and answers them from code, then checks what the choosers, the database
 * combo, the picture decoding and the password request return. The answer has to be set up with
 * QuandoModale or RispondiFile before the call that opens the dialog, since exec returns only once
 * the dialog is closed. What a test wants to know about a dialog is copied out in the callback,
 * because the dialog is gone when the chooser returns.
 */
#include "core/files/documentiprotetti.h"
#include "core/files/widgets/sceltafile.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::InstallazioneDiProva;
using vorkan::test::QuandoModale;
using vorkan::test::RispondiFile;

namespace {

// A cancelled folder chooser keeps the folder; a cancelled file chooser gives nothing, so
// that no caller takes the folder for a file.
TEST(SceltaFile, CancelledChoosersKeepTheFolderOrGiveNoFile)
{
    QTemporaryDir dir;
    QStringList filtri;
    bool nonNativo = false;
    {
        // The block ends the life of this answer before the next one is set up.
        const auto t = QuandoModale([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
        EXPECT_EQ(ScegliCartella(nullptr, u"Cartella"_qs, dir.path()), dir.path());
    }
    // The empty path stands for a cancel. The same answer also serves the folder dialog at the end
    // of the test, so the filters are compared before that one opens.
    const auto t = RispondiFile({}, [&](const QFileDialog &d) {
        filtri = d.nameFilters();
        nonNativo = d.testOption(QFileDialog::DontUseNativeDialog);
    });
    EXPECT_EQ(ScegliFile(nullptr, u"File"_qs, dir.path(), u"Documenti|*.pdf;*.docx|Tutti i file|*.*"_qs), QString());
    // Shows both steps of the filter conversion: ";" becomes a space and "*.*" becomes "*".
    EXPECT_EQ(filtri, (QStringList{u"Documenti (*.pdf *.docx)"_qs, u"Tutti i file (*)"_qs}));
    EXPECT_TRUE(nonNativo);

    QLineEdit edit(dir.path());
    ScegliCartellaInEdit(nullptr, u"Cartella"_qs, &edit);
    // A cancel writes the old text back, so the box reads the same as before.
    EXPECT_EQ(edit.text(), dir.path());
}

TEST(SceltaFile, ChosenFolderAndFile)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(u"archivio"_qs));
    InstallazioneDiProva::ScriviFile(dir.filePath(u"referto.pdf"_qs), "x");
    const QString cartella = dir.filePath(u"archivio"_qs);
    {
        const auto t = RispondiFile(cartella);
        EXPECT_EQ(ScegliCartella(nullptr, u"Cartella"_qs, dir.path()), cartella);
    }
    const QString file = dir.filePath(u"referto.pdf"_qs);
    const auto t = RispondiFile(file);
    // This filter has no "|" and reaches the dialog as it is.
    EXPECT_EQ(ScegliFile(nullptr, u"File"_qs, dir.path(), u"*.pdf"_qs), file);
}

TEST(SceltaFile, SeveralFilesChosenTogetherOrNoneWhenCancelled)
{
    QTemporaryDir dir;
    for (const char *nome : {"b.jpg", "a.jpg"})
        InstallazioneDiProva::ScriviFile(dir.filePath(QString::fromLatin1(nome)), "x");
    // b before a on purpose: the result keeps the order typed, not the alphabetical one.
    const QStringList scelte{dir.filePath(u"b.jpg"_qs), dir.filePath(u"a.jpg"_qs)};
    bool annulla = false;
    // annulla is captured by reference, so setting it later turns the same callback into a cancel.
    const auto t = QuandoModale([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        if (annulla) {
            d->reject();
            return;
        }
        // This is the name box inside Qt's own dialog; a native one would have no such child.
        auto *nome = d->findChild<QLineEdit *>(u"fileNameEdit"_qs);
        ASSERT_NE(nome, nullptr);
        // Quotes around each name are how QFileDialog reads several files from one box.
        nome->setText(u"\"b.jpg\" \"a.jpg\""_qs);
        if (d->selectedFiles() == scelte)
            static_cast<QDialog *>(d)->accept();
    });
    EXPECT_EQ(ScegliFileMultipli(nullptr, u"Immagini"_qs, dir.path(), u"JPG File|*.jpg"_qs), scelte);
    annulla = true;
    EXPECT_TRUE(ScegliFileMultipli(nullptr, u"Immagini"_qs, dir.path(), u"JPG File|*.jpg"_qs).isEmpty());
}

TEST(SceltaFile, DatabaseComboShowsNamesAndKeepsTheRealFile)
{
    InstallazioneDiProva inst;
    inst.ImpostaRoot(inst.Cartella());
    QComboBox combo;
    // An item left from before, to show that filling clears the combo even when there is no
    // database to list.
    combo.addItem(u"vecchio"_qs);
    CaricaComboDatabase(&combo);
    EXPECT_EQ(combo.count(), 0);
    // The extension counts in either case, and note.txt must stay out. ARCHIVIO is expected before
    // Studio although it is written second.
    for (const char16_t *f : {u"Studio.fdb", u"ARCHIVIO.FDB", u"note.txt"})
        InstallazioneDiProva::ScriviFile(inst.Cartella() + u"database/"_qs + QString::fromUtf16(f), "x");
    CaricaComboDatabase(&combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), u"ARCHIVIO"_qs);
    EXPECT_EQ(combo.itemData(1).toString(), u"Studio.fdb"_qs);
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST(SceltaFile, PicturesFromJpegText)
{
    QImage origine(8, 6, QImage::Format_RGB32);
    origine.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(origine.save(&buffer, "JPEG"));
    const QImage immagine = PictureDaTesto(QString::fromLatin1(jpeg.toBase64()));
    // JPEG is lossy, so size and format are compared rather than the pixels.
    EXPECT_EQ(immagine.size(), QSize(8, 6));
    EXPECT_EQ(BitmapDaJpeg(jpeg).format(), QImage::Format_RGB32);
    EXPECT_TRUE(BitmapDaJpeg("non un jpeg").isNull());
}

TEST(SceltaFile, MissingDocumentPasswordIsAskedInADialog)
{
    InstallazioneDiProva inst;
    RichiestaPasswordDocumentiDialogo richiesta;
    RegistraRichiestaPasswordDocumenti(&richiesta);
    {
        const auto t = QuandoModale([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
        // The cancel gives no value and is not remembered: the next request opens the dialog
        // again.
        EXPECT_FALSE(GetPasswordDocumentiProtetti());
    }
    // Starts as Normal, so that finding Password at the end proves the callback saw the dialog.
    QLineEdit::EchoMode eco = QLineEdit::Normal;
    const auto t = QuandoModale([&](QWidget *w) {
        auto *d = qobject_cast<QInputDialog *>(w);
        ASSERT_NE(d, nullptr);
        eco = d->textEchoMode();
        d->setTextValue(u"segreta"_qs);
        d->accept();
    });
    EXPECT_EQ(GetPasswordDocumentiProtetti(), u"segreta"_qs);
    EXPECT_EQ(eco, QLineEdit::Password);
    EXPECT_EQ(GetPasswordDocumentiProtetti(), u"segreta"_qs); // stored: not asked again
    // Withdraws the address registered above before richiesta is destroyed at the end of the test.
    RegistraRichiestaPasswordDocumenti(nullptr);
}

} // namespace
