/*
 * Turns a signature drawn in the pad window into a PNG file and gives back its path. Both captures
 * run a TF_SignForm2 modally, take its cropped picture only after the dialog was accepted, encode
 * it in memory and hand the bytes to ScriviFirma. A cancelled capture returns an empty result, a
 * failed write an empty path with a message. After a success the file stays on disk, since nothing
 * here deletes it.
 */
#include "instruments/firma/acquisiscifirma.h"

#include "core/db/nomi.h"
#include "core/files/cartelle.h"
#include "core/services/immagini.h"
#include "instruments/firma/f_signform2.h"
#include "instruments/registro.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryFile>

namespace vorkan::instruments {

namespace {

const QString kMotivoFirma = u"Firma per certificato di idoneità"_qs;

// Writes the PNG bytes under a new name in the private temporary folder, so that two
// prints never share one signature; the reason when it cannot be written.
core::FirmaAcquisita ScriviFirma(const QByteArray &png)
{
    // Leaves the path empty on every failure, so a caller cannot pick up the name of a
    // half-written file.
    const auto fallita = [](const QString &errore) {
        qCWarning(registroStrumenti).noquote() << "signature not written:" << errore;
        return core::FirmaAcquisita{{}, errore};
    };
    const QString cartella = core::GetCartellaTempWindows();
    if (cartella.isEmpty())
        return fallita(u"Cartella temporanea privata non disponibile."_qs);
    if (png.isEmpty())
        return fallita(u"Immagine della firma non generata."_qs);
    QTemporaryFile file(cartella + u"/firma_temporanea_XXXXXX.png"_qs);
    // Without this the local QTemporaryFile would delete the file on return and the path handed
    // back would lead nowhere.
    file.setAutoRemove(false);
    if (!file.open())
        return fallita(file.fileName() + u": "_qs + file.errorString());
    // The flush brings out a full disk here, before success is reported. The message is read
    // before remove(), which may change it, and the partial file is removed by hand because
    // auto-remove is off.
    if (file.write(png) != png.size() || !file.flush()) {
        const QString errore = file.fileName() + u": "_qs + file.errorString();
        file.remove();
        return fallita(errore);
    }
    file.close();
    return {file.fileName(), {}};
}

} // namespace

QStringList RigheEsitoFirma(int codice)
{
    QString riga;
    switch (codice) {
    case 1:
        riga = u"Signature cancelled"_qs;
        break;
    case 100:
        riga = u"Signing device error"_qs;
        break;
    case 101:
        riga = u"No capture service available"_qs;
        break;
    default:
        riga = u"Unexpected error code"_qs;
        break;
    }
    return {u"Signature capture error res="_qs + QString::number(codice), riga};
}

core::FirmaAcquisita AcquisisciFirma(QWidget *proprietario, QStringList &log, qint64 codiceDipendente,
                                     core::Database *db)
{
    log.append(u"start"_qs);
    const QString firmatario = core::GetNomeDipendenteDataNascita(codiceDipendente, db);
    TF_SignForm2 finestra(proprietario, {firmatario, kMotivoFirma});
    // The dialog's outcome is reduced to 0 or 1, so 1 (cancelled) is the only code this function
    // passes to RigheEsitoFirma.
    const int codice = finestra.exec() == QDialog::Accepted ? 0 : 1;
    if (codice != 0) {
        log.append(RigheEsitoFirma(codice));
        return {};
    }
    log.append(u"Signature captured successfully"_qs);
    // The control's rendering: the whole signature fitted into 200 x 150 on white.
    QImage firma(200, 150, QImage::Format_RGB32);
    firma.fill(Qt::white);
    {
        // Proportions are kept and the rest stays white: a 400 x 100 crop becomes 200 x 50 and is
        // drawn at (0, 50).
        const QImage tratto = finestra.RitagliaFirma().scaled(firma.size(), Qt::KeepAspectRatio,
                                                              Qt::SmoothTransformation);
        QPainter p(&firma);
        p.drawImage((firma.width() - tratto.width()) / 2, (firma.height() - tratto.height()) / 2, tratto);
    }
    // Stored in the PNG as a text entry, so it must be set before save().
    firma.setText(u"AdditionalData"_qs, u"Firma del dipendente acquisita da Vorkan"_qs);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        firma.save(&buffer, "PNG");
    }
    return ScriviFirma(png);
}

core::FirmaAcquisita AcquisisciFirmaWacom()
{
    TF_SignForm2 finestra(nullptr);
    if (finestra.exec() != QDialog::Accepted)
        return {};
    QImage firma = finestra.RitagliaFirma();
    return ScriviFirma(core::ConvertiBitmapInPng(firma));
}

core::FirmaAcquisita AcquisizioneFirmaPad::AcquisisciFirma(QStringList &log, qint64 codiceDipendente,
                                                           core::Database *db)
{
    // Qualified because the member of the same name hides the free function inside this class.
    return instruments::AcquisisciFirma(nullptr, log, codiceDipendente, db);
}

core::FirmaAcquisita AcquisizioneFirmaPad::AcquisisciFirmaWacom() { return instruments::AcquisisciFirmaWacom(); }

} // namespace vorkan::instruments
