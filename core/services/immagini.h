#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// Picture conversions and sizes. Bitmaps, JPEG and PNG pictures are all QImage here;
// the conversions return the encoded bytes of the format they name.
namespace vorkan::core {

// The PNG bytes of the bitmap with white as the transparent colour; the bitmap itself
// is switched to transparent white too.
QByteArray ConvertiBitmapInPng(QImage &bitmap);
// The JPEG bytes of the bitmap; empty when it cannot be encoded.
QByteArray ConvertiBitmapInJpeg(const QImage &bitmap);
// The limits of CaricaImmagineJpeg: the Base64 text's length and the decoded picture's
// memory in megabytes.
inline constexpr qsizetype kLimiteTestoJpeg = 16 * 1024 * 1024;
inline constexpr int kLimiteMegabyteJpeg = 128;
// Loads the JPEG picture of a Base64 text; false, leaving immagine unchanged, when the
// data is no JPEG or beyond the limits.
bool CaricaImmagineJpeg(const QString &testoBase64, QImage &immagine);
// Width and height of a PNG, JPG/JPEG or BMP file, chosen by its extension whatever
// its case; 0 x 0 for any other extension. A file of those kinds that cannot be read
// gives 0 x 0 and sets *ok to false.
QSize GetDimensioniImmagine(const QString &file, bool *ok = nullptr);
// Scales the picture into a larghezza x altezza frame keeping its proportions, centred
// on the background colour, in place: a landscape picture to the frame's width, any
// other to the frame's height (a picture wider than the frame is then cut at its sides).
void AdattaBitmap(QImage &bitmap, int larghezza, int altezza, const QColor &sfondo);
// A new 32-bit bitmap of the square picture turned by 270 degrees about its centre on
// white: each pixel the average of nine samples a third of a pixel apart, a sample
// outside the picture counting as white.
QImage RuotaImmagine(const QImage &immagine);
// A new bitmap of the picture's size with the picture drawn into it on white.
QImage ConvertiGraficoInBitmap(const QImage &grafico);

} // namespace vorkan::core
