/*
 * Converts between code page 1252 bytes and UTF-16 text. Both directions share one table for 0x80
 * to 0x9F, read by index when decoding and searched by value when encoding. Five of its entries
 * map to themselves, so every byte survives a decode followed by an encode.
 */
#include "core/base/cp1252.h"

#include <array>

namespace vorkan::core {

namespace {

// 0x80 to 0x9F; the other bytes are the same as Latin-1.
constexpr std::array<char16_t, 32> kAlti = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString DecodificaCp1252(const char *dati, qsizetype lunghezza)
{
    QString s(lunghezza, Qt::Uninitialized);
    QChar *out = s.data();
    for (qsizetype i = 0; i < lunghezza; ++i) {
        // Plain char may be signed; without the cast, 0x80 would be negative and miss the table.
        const auto b = static_cast<unsigned char>(dati[i]);
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kAlti[b - 0x80]) : QChar(b);
    }
    return s;
}

QString DecodificaCp1252(const QByteArray &dati) { return DecodificaCp1252(dati.constData(), dati.size()); }

QByteArray CodificaCp1252(const QString &testo)
{
    QByteArray out;
    out.reserve(testo.size());
    for (QChar c : testo) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += char(u);
            continue;
        }
        char b = '?';
        for (size_t i = 0; i < kAlti.size(); ++i) {
            if (kAlti[i] == u) {
                b = char(0x80 + i);
                break;
            }
        }
        out += b;
    }
    return out;
}

} // namespace vorkan::core
