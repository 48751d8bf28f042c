/*
 * Hashes and checks passwords in two formats, an unsalted CRC and a salted PBKDF2 string, and adds
 * byte-complement and random-text helpers. The salted path writes four fields joined by '$'; the
 * check and the format test both read them back through Leggi, so they agree on what a well-formed
 * value is. A check derives a fresh hash with the stored salt and count, then compares the two.
 * Nothing is kept between calls.
 */
#include "core/identity/password.h"

#include "core/base/cp1252.h"

#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>

namespace vorkan::core {

namespace {

constexpr auto kPrefisso = u"pbkdf2-sha256";
constexpr int kLunghezzaSale = 16;
constexpr int kLunghezzaHash = 32;
// A stored value is trusted only so far: a forged count must not stall the login.
constexpr int kMinimoIterazioni = 1000;
// Both limits are inclusive and bind only values being read. A count passed to
// CalcolaHashPasswordSicuro must lie within them too, since Leggi refuses a string made with, say,
// 500 iterations.
constexpr int kMassimoIterazioni = 10000000;

bool Pbkdf2(const QByteArray &password, const QByteArray &sale, int iterazioni, QByteArray &hash)
{
    // The buffer needs its full size first: OpenSSL fills exactly the length it is given and
    // cannot grow a QByteArray.
    hash.resize(kLunghezzaHash);
    return PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                             reinterpret_cast<const unsigned char *>(sale.constData()), int(sale.size()), iterazioni,
                             EVP_sha256(), int(hash.size()), reinterpret_cast<unsigned char *>(hash.data()))
        == 1;
}

bool UgualiTempoCostante(const QByteArray &a, const QByteArray &b)
{
    // The sizes are compared first because CRYPTO_memcmp reads the same count from both buffers
    // and would run past the end of a shorter one.
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

struct HashLetto {
    int iterazioni = 0;
    QByteArray sale;
    QByteArray hash;
};

// letto may be used only after true: the count is written before the later checks, so a refused
// value can leave it partly filled.
bool Leggi(const QString &memorizzato, HashLetto &letto)
{
    const QStringList parti = memorizzato.split(u'$');
    // '$' is not a Base64 character, so the split cannot cut a salt or a hash in two.
    if (parti.size() != 4 || parti[0] != QStringView(kPrefisso))
        return false;
    bool ok = false;
    letto.iterazioni = parti[1].toInt(&ok);
    if (!ok || letto.iterazioni < kMinimoIterazioni || letto.iterazioni > kMassimoIterazioni)
        return false;
    const auto opzioni = QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors;
    auto sale = QByteArray::fromBase64Encoding(parti[2].toLatin1(), opzioni);
    auto hash = QByteArray::fromBase64Encoding(parti[3].toLatin1(), opzioni);
    // A salt longer than 16 bytes is accepted, but the hash must be exactly 32, the length Pbkdf2
    // derives. A stray character fails the decoding instead of being skipped.
    if (!sale || !hash || sale.decoded.size() < kLunghezzaSale || hash.decoded.size() != kLunghezzaHash)
        return false;
    letto.sale = sale.decoded;
    letto.hash = hash.decoded;
    return true;
}

} // namespace

QString CalcolaHashPassword(const QString &testo)
{
    std::array<std::uint64_t, 256> tabella{};
    // Entry i is the CRC of the single byte i, worked out bit by bit from the lowest, so the loop
    // over the text needs one lookup per byte. For i = 1 the first step gives 0xD800000000000000
    // and seven shifts leave 0x01B0000000000000.
    for (std::uint64_t i = 0; i < 256; ++i) {
        std::uint64_t v = i;
        for (int k = 0; k < 8; ++k)
            v = (v & 1) ? (v >> 1) ^ 0xD800000000000000ULL : v >> 1;
        tabella[size_t(i)] = v;
    }
    std::uint64_t crc = 0;
    for (const char c : CodificaCp1252(testo))
        crc = (crc >> 8) ^ tabella[size_t((std::uint64_t(static_cast<unsigned char>(c)) ^ crc) & 0xFF)];
    // Zero padding keeps the length at 16 digits even for a small CRC. The capitals matter, since
    // the legacy check compares the digits byte by byte.
    return u"%1"_qs.arg(qulonglong(crc), 16, 16, QChar(u'0')).toUpper();
}

QByteArray InvertiBitStringa(const QByteArray &dati)
{
    QByteArray out(dati.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < dati.size(); ++i)
        out[i] = char(~static_cast<unsigned char>(dati[i]));
    return out;
}

QString InvertiTestoCp1252(const QString &testo) { return DecodificaCp1252(InvertiBitStringa(CodificaCp1252(testo))); }

QString TestoCasuale(const QString &alfabeto, int lunghezza)
{
    // One byte can pick among at most 256 symbols, and an empty alphabet would make the remainder
    // below divide by zero.
    if (alfabeto.isEmpty() || alfabeto.size() > 256)
        return {};
    // Bytes at or above the last whole multiple of the alphabet would favour its start.
    const int simboli = int(alfabeto.size());
    // With 62 symbols the limit is 248, so bytes 248 to 255 are drawn again; with 64 it is 256 and
    // no byte is refused.
    const int limite = 256 - 256 % simboli;
    QString testo;
    while (testo.size() < lunghezza) {
        unsigned char byte = 0;
        // A failure part way drops what was drawn, so a caller never gets a text shorter than it
        // asked for.
        if (RAND_bytes(&byte, 1) != 1)
            return {};
        if (byte < limite)
            testo += alfabeto.at(byte % simboli);
    }
    return testo;
}

QString CalcolaHashPasswordSicuro(const QString &password, int iterazioni)
{
    QByteArray sale(kLunghezzaSale, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(sale.data()), int(sale.size())) != 1)
        return {};
    QByteArray hash;
    if (!Pbkdf2(password.toUtf8(), sale, iterazioni, hash))
        return {};
    // The field order is the one Leggi expects. The 16-byte salt takes 24 Base64 characters and
    // the 32-byte hash 44.
    return QString::fromUtf16(kPrefisso) + u'$' + QString::number(iterazioni) + u'$'
        + QString::fromLatin1(sale.toBase64()) + u'$' + QString::fromLatin1(hash.toBase64());
}

bool VerificaHashPasswordSicuro(const QString &password, const QString &memorizzato)
{
    HashLetto letto;
    if (!Leggi(memorizzato, letto))
        return false;
    QByteArray hash;
    return Pbkdf2(password.toUtf8(), letto.sale, letto.iterazioni, hash) && UgualiTempoCostante(hash, letto.hash);
}

bool IsHashPasswordSicuro(const QString &memorizzato)
{
    // Parsing alone decides, so this costs no key derivation.
    HashLetto letto;
    return Leggi(memorizzato, letto);
}

bool VerificaHashPasswordLegacy(const QString &password, const QString &nomeUtente, const QString &memorizzato)
{
    // An empty stored hash is no password: the CRC of anything is never empty.
    if (memorizzato.isEmpty())
        return false;
    return UgualiTempoCostante(CalcolaHashPassword(password + nomeUtente).toLatin1(), memorizzato.toLatin1());
}

} // namespace vorkan::core
