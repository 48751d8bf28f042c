/*
 * Encodes QImage pictures as PNG or JPEG bytes, loads JPEG pictures from Base64 text, reads
 * picture sizes from files, and rotates, frames or flattens pictures. Both encoders go through one
 * helper that writes into a memory buffer and answers a failure with empty bytes.
 * ConvertiBitmapInPng and AdattaBitmap change the caller's picture in place, while RuotaImmagine
 * and ConvertiGraficoInBitmap leave it alone and return a new one. Nothing is kept between calls.
 */
#include "core/services/immagini.h"

#include "core/files/servizifile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace vorkan::core {

namespace {

QByteArray Codifica(const QImage &immagine, const char *formato)
{
    QByteArray dati;
    QBuffer buffer(&dati);
    // Empty bytes are the one sign of failure. Whatever a failed save had already written is
    // dropped, so a caller never receives a partial picture.
    if (immagine.isNull() || !buffer.open(QIODevice::WriteOnly) || !immagine.save(&buffer, formato))
        return {};
    return dati;
}

} // namespace

QByteArray ConvertiBitmapInPng(QImage &bitmap)
{
    if (bitmap.isNull())
        return {};
    // The loop below casts each scan line to QRgb, which needs 32 bits a pixel, and the
    // transparency it writes needs an alpha channel.
    bitmap.convertTo(QImage::Format_ARGB32);
    const QRgb bianco = qRgb(255, 255, 255);
    for (int y = 0; y < bitmap.height(); ++y) {
        auto *riga = reinterpret_cast<QRgb *>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            // The mask leaves alpha out of the comparison, so white matches whatever its opacity.
            // The match is exact: 254, 255, 255 keeps its colour and alpha.
            if ((riga[x] & RGB_MASK) == (bianco & RGB_MASK))
                riga[x] = qRgba(255, 255, 255, 0);
        }
    }
    return Codifica(bitmap, "PNG");
}

QByteArray ConvertiBitmapInJpeg(const QImage &bitmap) { return Codifica(bitmap, "JPG"); }

bool CaricaImmagineJpeg(const QString &testoBase64, QImage &immagine)
{
    // Pictures come from instruments' files: a text or a decoded size beyond the limits is
    // refused before it can take the memory.
    if (testoBase64.size() > kLimiteTestoJpeg)
        return false;
    QByteArray dati = JpegDaTesto(testoBase64);
    QBuffer buffer(&dati);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader lettore(&buffer, "JPG");
    // At four bytes a pixel, 128 MB is about 33.5 million pixels; the read fails for a larger
    // picture.
    lettore.setAllocationLimit(kLimiteMegabyteJpeg);
    // Decoding into a local keeps the caller's picture intact when the read fails.
    QImage letta;
    if (!lettore.read(&letta))
        return false;
    immagine = letta;
    return true;
}

QSize GetDimensioniImmagine(const QString &file, bool *ok)
{
    // An unsupported extension returns 0 x 0 with ok still true; false is kept for a supported
    // kind that could not be read.
    if (ok)
        *ok = true;
    const QString estensione = QFileInfo(file).suffix().toUpper();
    QByteArray formato;
    if (estensione == u"PNG"_qs)
        formato = "PNG";
    else if (estensione == u"JPG"_qs || estensione == u"JPEG"_qs)
        formato = "JPG";
    else if (estensione == u"BMP"_qs)
        formato = "BMP";
    else
        return QSize(0, 0);
    QImageReader lettore(file, formato);
    QSize dimensioni = lettore.size();
    // Some formats or files do not give their size up front; the whole picture is then decoded to
    // measure it.
    if (!dimensioni.isValid())
        dimensioni = lettore.read().size();
    // A failed read gives a null image of size 0 x 0, which QSize counts as valid, hence the
    // second test.
    if (dimensioni.isValid() && !dimensioni.isEmpty())
        return dimensioni;
    if (ok)
        *ok = false;
    return QSize(0, 0);
}

QImage RuotaImmagine(const QImage &immagine)
{
    const QImage sorgente = immagine.convertToFormat(QImage::Format_RGB32);
    QImage ruotata(sorgente.size(), QImage::Format_RGB32);
    ruotata.fill(Qt::white);
    const int w = sorgente.width();
    const int h = sorgente.height();
    // Pixel indexes run from 0 to w - 1, so a width of 3 has its centre at 1.0. There the first
    // sample of pixel (0, 0) has u = v = -1 and reads source pixel (2, 0): the top right corner
    // moves to the top left.
    const double cx = (w - 1) / 2.0;
    const double cy = (h - 1) / 2.0;
    // 270 degrees: the sample at (u, v) from the centre comes from (-v, u).
    constexpr double seno = -1.0;
    constexpr double coseno = 0.0;
    const QRgb bianco = qRgb(255, 255, 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0;
            for (const double dy : {0.0, 1.0 / 3, 2.0 / 3}) {
                for (const double dx : {0.0, 1.0 / 3, 2.0 / 3}) {
                    const double u = x + dx - cx;
                    const double v = y + dy - cy;
                    const int sx = int(std::lround(u * coseno + v * seno + cx));
                    const int sy = int(std::lround(-u * seno + v * coseno + cy));
                    // Edge pixels can mix with white: in a 3 x 3 picture, pixel (0, 2) with dy =
                    // 2/3 gives sx = -1, outside the source.
                    const QRgb c = sx >= 0 && sx < w && sy >= 0 && sy < h ? sorgente.pixel(sx, sy) : bianco;
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            ruotata.setPixel(x, y, qRgb(r / 9, g / 9, b / 9));
        }
    }
    return ruotata;
}

void AdattaBitmap(QImage &bitmap, int larghezza, int altezza, const QColor &sfondo)
{
    if (larghezza <= 0 || altezza <= 0)
        return;
    QImage cornice(larghezza, altezza, QImage::Format_RGB32);
    cornice.fill(sfondo);
    if (!bitmap.isNull()) {
        const int w = bitmap.width();
        const int h = bitmap.height();
        QRect destinazione;
        if (w > h) {
            // The 64-bit product cannot overflow. A 400 x 200 picture in a 100 x 100 frame becomes
            // 100 x 50, placed at y = 25. In a 100 x 50 frame, 400 x 300 becomes 100 x 75 at y =
            // -12, so its top and bottom are cut.
            const int nuovaAltezza = int(qint64(h) * larghezza / w);
            destinazione = QRect(0, (altezza - nuovaAltezza) / 2, larghezza, nuovaAltezza);
        } else {
            const int nuovaLarghezza = int(qint64(w) * altezza / h);
            destinazione = QRect((larghezza - nuovaLarghezza) / 2, 0, nuovaLarghezza, altezza);
        }
        // The painter ends with this block, before the frame is handed to bitmap.
        QPainter p(&cornice);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(destinazione, bitmap);
    }
    bitmap = cornice;
}

QImage ConvertiGraficoInBitmap(const QImage &grafico)
{
    if (grafico.isNull())
        return {};
    QImage bitmap(grafico.size(), QImage::Format_RGB32);
    // The target has no alpha channel, so the white laid down first is what shows through
    // transparent parts of the picture.
    bitmap.fill(Qt::white);
    QPainter p(&bitmap);
    p.drawImage(0, 0, grafico);
    return bitmap;
}

} // namespace vorkan::core
