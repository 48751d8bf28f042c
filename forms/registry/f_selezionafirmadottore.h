#pragma once

#include "forms/registry/dialogoconferma.h"

#include <QImage>

class QFrame;
class QLabel;
class QToolButton;

namespace vorkan::core {
class TML_Edit;
}

namespace vorkan::forms {

// The choice of a doctor's signature image ("Selezione file contenente la Firma"): a JPEG
// file, shown 250 pixels wide; confirming writes that scaled image over the target file.
class TF_SelezionaFirmaDottore : public DialogoConferma
{
    Q_OBJECT
public:
    static constexpr int LarghezzaFirma = 250;

    explicit TF_SelezionaFirmaDottore(const QString &destinazione, QWidget *parent = nullptr);

    // Reads the file as a JPEG and makes its 250-pixel-wide copy the preview; an
    // unreadable file is told and leaves no preview.
    void CaricaAnteprima(const QString &file);
    const QImage &Anteprima() const { return m_anteprima; }

    core::TML_Edit *MLE_FileFirma;
    QToolButton *SB_PathFileFirma;
    QLabel *Image1;
    QFrame *Shape1;

public slots:
    void SB_PathFileFirmaClick();
    // Writes the preview at the target through a file beside it that replaces the target
    // only when complete; without a preview nothing is written and the window closes.
    void I_ConfermaClick() override;

private:
    QString m_destinazione;
    QImage m_anteprima;
};

// Opens the window on the target file; true when the user confirmed and it was written.
bool SelezionaFirmaDottore(const QString &destinazione, QWidget *parent = nullptr);

} // namespace vorkan::forms
