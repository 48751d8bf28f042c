/*
 * Asks the user for folders, files or a password in modal Qt dialogs, fills the database list and
 * decodes JPEG pictures. The choosers share one pattern: set up a QFileDialog, run it and take
 * anything but acceptance as no choice. Filters go through FiltroQt on their way to the dialog. A
 * cancel shows in the result: the given folder for folders, an empty result for files, no value
 * for the password.
 */
#include "core/files/widgets/sceltafile.h"

#include "core/files/documentiprotetti.h"
#include "core/files/filedatabase.h"
#include "core/files/servizifile.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>

namespace vorkan::core {

namespace {

// "Descrizione|*.pdf;*.doc|Tutti|*.*" becomes "Descrizione (*.pdf *.doc);;Tutti (*)".
QString FiltroQt(const QString &filtro)
{
    // Without a "|" the filter counts as Qt's own form: "*.pdf" passes unchanged.
    if (!filtro.contains(u'|'))
        return filtro;
    const QStringList parti = filtro.split(u'|');
    QStringList voci;
    // Descriptions and patterns come in pairs. The bound drops a last description without
    // patterns: "A|*.a|B" gives only "A (*.a)".
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
        QString modelli = parti.at(i + 1);
        modelli.replace(u';', u' ');
        // As a wildcard "*.*" needs a dot in the name, while "*" also takes names without one.
        if (modelli == u"*.*"_qs)
            modelli = u"*"_qs;
        voci.append(parti.at(i) + u" ("_qs + modelli + u')');
    }
    return voci.join(u";;"_qs);
}

} // namespace

QString ScegliCartella(QWidget *owner, const QString &titolo, const QString &cartella)
{
    QFileDialog dialogo(owner, titolo, QFileInfo(cartella).isDir() ? cartella : QString());
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    // Qt honours ShowDirsOnly only in Directory mode, so this option and the file mode below
    // belong together.
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    dialogo.setFileMode(QFileDialog::Directory);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return cartella;
    return dialogo.selectedFiles().first();
}

void ScegliCartellaInEdit(QWidget *form, const QString &titolo, QLineEdit *edit)
{
    edit->setText(ScegliCartella(form, titolo, edit->text()));
}

QString ScegliFile(QWidget *owner, const QString &titolo, const QString &cartella, const QString &filtro)
{
    QFileDialog dialogo(owner, titolo, cartella, FiltroQt(filtro));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().first();
}

QStringList ScegliFileMultipli(QWidget *owner, const QString &titolo, const QString &cartella, const QString &filtro)
{
    QFileDialog dialogo(owner, titolo, cartella, FiltroQt(filtro));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFiles);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.selectedFiles();
}

QString ScegliFileDaSalvare(QWidget *owner, const QString &titolo, const QString &cartella, const QString &filtro,
                            const QString &estensione)
{
    QFileDialog dialogo(owner, titolo, cartella, FiltroQt(filtro));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    // AnyFile accepts a name that does not exist yet, as a new file needs.
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(estensione);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().first();
}

void CaricaComboDatabase(QComboBox *combo)
{
    // Clearing first lets the combo be filled again without doubling its items; with no database
    // files it stays empty.
    combo->clear();
    for (const FileDatabase &f : ElencaFileDatabase())
        combo->addItem(f.nome, f.file);
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

QImage PictureDaTesto(const QString &testo) { return BitmapDaJpeg(JpegDaTesto(testo)); }

QImage BitmapDaJpeg(const QByteArray &jpeg)
{
    const QImage immagine = QImage::fromData(jpeg, "JPEG");
    // The conversion gives callers one pixel format whatever the JPEG held, grey or colour.
    return immagine.isNull() ? QImage() : immagine.convertToFormat(QImage::Format_RGB32);
}

// The parent is held in a QPointer, which turns null when that window is destroyed; the dialog
// then opens without a parent.
RichiestaPasswordDocumentiDialogo::RichiestaPasswordDocumentiDialogo(QWidget *parent)
    : m_finestra(parent)
{
}

std::optional<QString> RichiestaPasswordDocumentiDialogo::Chiedi()
{
    QInputDialog dialogo(m_finestra);
    dialogo.setObjectName(u"RichiestaPasswordDocumenti"_qs);
    dialogo.setWindowTitle(u"Documenti protetti"_qs);
    dialogo.setLabelText(u"Password dei documenti protetti:"_qs);
    dialogo.setTextEchoMode(QLineEdit::Password);
    // An empty password counts as a cancel, so a returned value is never empty.
    if (dialogo.exec() != QDialog::Accepted || dialogo.textValue().isEmpty())
        return std::nullopt;
    return dialogo.textValue();
}

} // namespace vorkan::core
