#pragma once

#include "core/files/documentiprotetti.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QComboBox;
class QImage;
class QLineEdit;
class QWidget;

namespace vorkan::core {

// The folder chosen in a folder dialog opened on cartella (when it exists); the given
// folder when the user cancels. The dialogs are Qt's own, not the desktop's.
QString ScegliCartella(QWidget *owner, const QString &titolo, const QString &cartella);
// The same, starting from and writing back into the edit box.
void ScegliCartellaInEdit(QWidget *form, const QString &titolo, QLineEdit *edit);
// The file chosen in an open dialog with that folder and filter ("Descrizione|*.pdf;*.doc|..."
// or Qt's own form); empty when the user cancels.
QString ScegliFile(QWidget *owner, const QString &titolo, const QString &cartella, const QString &filtro);
// The files chosen in the same dialog with several allowed; none when the user cancels.
QStringList ScegliFileMultipli(QWidget *owner, const QString &titolo, const QString &cartella, const QString &filtro);
// The file named in a save dialog, with the default extension when none is typed; empty
// when the user cancels.
QString ScegliFileDaSalvare(QWidget *owner, const QString &titolo, const QString &cartella, const QString &filtro,
                            const QString &estensione);

// Fills the combo with the database files of the database folder, shown without their
// extension, the real file name as each item's data; the first is selected.
void CaricaComboDatabase(QComboBox *combo);

// The picture of a Base64 JPEG text; a null image when it is not one.
QImage PictureDaTesto(const QString &testo);
// A bitmap copy of JPEG bytes; a null image when the conversion fails.
QImage BitmapDaJpeg(const QByteArray &jpeg);

// The password of protected documents, when missing, asked in a dialog over the parent
// given; the program installs it.
class RichiestaPasswordDocumentiDialogo final : public RichiestaPasswordDocumenti
{
public:
    explicit RichiestaPasswordDocumentiDialogo(QWidget *parent = nullptr);
    std::optional<QString> Chiedi() override;

private:
    QPointer<QWidget> m_finestra;
};

} // namespace vorkan::core
