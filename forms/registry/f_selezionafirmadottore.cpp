/*
 * Shows a doctor's signature image scaled to a fixed width and, on confirmation, writes that
 * scaled copy to the target file. The constructor and the file button both go through
 * CaricaAnteprima, which fills m_anteprima. I_ConfermaClick writes only m_anteprima, so the path
 * field merely shows where the preview came from and a null preview means there is nothing to
 * save.
 */
#include "forms/registry/f_selezionafirmadottore.h"

#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPixmap>
#include <QSaveFile>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

TF_SelezionaFirmaDottore::TF_SelezionaFirmaDottore(const QString &destinazione, QWidget *parent)
    : DialogoConferma(parent, u"PSB_Conferma"_qs, u"PSB_Annulla"_qs)
    , MLE_FileFirma(new core::TML_Edit(this))
    , SB_PathFileFirma(new QToolButton(this))
    , Image1(new QLabel(this))
    , Shape1(new QFrame(this))
    , m_destinazione(destinazione)
{
    setObjectName(u"F_SelezionaFirmaDottore"_qs);
    setWindowTitle(u"Selezione file contenente la Firma"_qs);
    MLE_FileFirma->setObjectName(u"MLE_FileFirma"_qs);
    MLE_FileFirma->ImpostaMaiuscolo(true);
    MLE_FileFirma->setMinimumWidth(400);
    SB_PathFileFirma->setObjectName(u"SB_PathFileFirma"_qs);
    SB_PathFileFirma->setText(u"..."_qs);
    SB_PathFileFirma->setToolTip(u"Seleziona il file contenente la Firma"_qs);
    connect(SB_PathFileFirma, &QToolButton::clicked, this, &TF_SelezionaFirmaDottore::SB_PathFileFirmaClick);
    Image1->setObjectName(u"Image1"_qs);
    Shape1->setObjectName(u"Shape1"_qs);
    Shape1->setFrameShape(QFrame::Box);
    auto *cornice = new QVBoxLayout(Shape1);
    cornice->setContentsMargins(3, 3, 3, 3);
    cornice->addWidget(Image1);

    auto *file = new QHBoxLayout;
    auto *etichetta = new QLabel(u"File contenente la Firma"_qs, this);
    etichetta->setBuddy(MLE_FileFirma);
    file->addWidget(etichetta);
    file->addWidget(MLE_FileFirma, 1);
    file->addWidget(SB_PathFileFirma);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(file);
    layout->addWidget(Shape1, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();
    layout->addWidget(Pulsanti());
    // The frame stays hidden until CaricaAnteprima has an image to put in it.
    Shape1->hide();
    InstradaTasti({MLE_FileFirma});

    // A signature already stored is previewed at once. The preview is read by the name as given,
    // while the field gets the capitals.
    if (QFileInfo::exists(destinazione)) {
        MLE_FileFirma->setText(destinazione.toUpper());
        CaricaAnteprima(destinazione);
    }
}

void TF_SelezionaFirmaDottore::CaricaAnteprima(const QString &file)
{
    QImageReader lettore(file, "jpeg");
    const QImage sorgente = lettore.read();
    if (sorgente.isNull() || sorgente.width() <= 0) {
        // Dropping the earlier preview matters: otherwise a confirmation after a failed read would
        // write the previous image.
        m_anteprima = QImage();
        Image1->clear();
        Shape1->hide();
        core::MostraMessaggio(u"Impossibile leggere il file "_qs + file + u" come immagine jpg."_qs, {core::mbOk},
                              core::TipoMessaggio::Errore, lettore.errorString());
        return;
    }
    // Narrower images are enlarged, wider ones reduced; the height follows, truncated.
    const double fattore = double(LarghezzaFirma) / sorgente.width();
    // An image of 500 x 333 has factor 0.5 and becomes 250 x 166. The minimum of 1 serves very
    // flat images: 1000 x 3 would give 0.75, truncated to 0, and scaling to no height yields a
    // null image.
    const int altezza = qMax(1, int(sorgente.height() * fattore));
    m_anteprima = sorgente.scaled(LarghezzaFirma, altezza, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Image1->setPixmap(QPixmap::fromImage(m_anteprima));
    // The label takes the exact size of the image, so the preview appears unscaled and the frame
    // follows it.
    Image1->setFixedSize(m_anteprima.size());
    Shape1->show();
    // The window grows so that the whole framed preview and the buttons stay visible.
    adjustSize();
}

void TF_SelezionaFirmaDottore::SB_PathFileFirmaClick()
{
    const QString scelto = QFileDialog::getOpenFileName(this, QString(), QFileInfo(MLE_FileFirma->text()).path(),
                                                        u"Immagini jpg (*.jpg)"_qs);
    // A cancelled choice leaves both the field and the preview as they were.
    if (scelto.isEmpty())
        return;
    MLE_FileFirma->setText(scelto.toUpper());
    // The field shows capitals; the file is read by the name the dialog gave.
    CaricaAnteprima(scelto);
}

void TF_SelezionaFirmaDottore::I_ConfermaClick()
{
    // Closing through reject makes SelezionaFirmaDottore return false, so the caller does not take
    // the target as rewritten.
    if (m_anteprima.isNull()) {
        reject();
        return;
    }
    // A new installation may not have its images folder yet; a failure shows below.
    if (!m_destinazione.isEmpty())
        (void)QDir().mkpath(QFileInfo(m_destinazione).absolutePath());
    QSaveFile file(m_destinazione);
    QImageWriter scrittore(&file, "jpeg");
    // The order counts: the image goes to a temporary file and commit puts it in the target's
    // place. When opening or writing fails, commit is not reached and an existing signature stays
    // intact.
    if (!file.open(QIODevice::WriteOnly) || !scrittore.write(m_anteprima) || !file.commit()) {
        // The writer reports UnknownError as long as it has met no error of its own, so a failed
        // open or commit takes its reason from the file instead.
        const QString motivo = scrittore.error() != QImageWriter::UnknownError ? scrittore.errorString()
                                                                               : file.errorString();
        file.cancelWriting();
        core::MostraMessaggio(u"Impossibile scrivere il file "_qs + m_destinazione + u'.', {core::mbOk},
                              core::TipoMessaggio::Errore, motivo);
        // The window stays open with its preview, so the user can confirm again.
        return;
    }
    accept();
}

bool SelezionaFirmaDottore(const QString &destinazione, QWidget *parent)
{
    TF_SelezionaFirmaDottore finestra(destinazione, parent);
    return finestra.exec() == QDialog::Accepted;
}

} // namespace vorkan::forms
