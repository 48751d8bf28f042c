/*
 * Derives keys with OpenSSL's PBKDF2 and converts between text, bytes and hexadecimal;
 * DeriveKeyHex chains the conversions around DeriveKey.
 */
#include "exchange/pbkdf2.h"

#include "exchange/registro.h"

#include <openssl/evp.h>

namespace vorkan::exchange {

QString BytesToHex(const QByteArray &byte, qsizetype conta)
{
    // For the bytes 0A FF a count of 1 gives "0A"; a count beyond the end gives all the bytes.
    return QString::fromLatin1(byte.left(conta).toHex().toUpper());
}

QByteArray StringToBytes(const QString &testo) { return testo.toUtf8(); }

QString BytesToString(const QByteArray &byte) { return QString::fromUtf8(byte); }

bool TPBKDF2Class::DeriveKey(const QByteArray &password, const QByteArray &sale, int iterazioni, int lunghezza,
                             QByteArray &uscita)
{
    uscita.clear();
    // Checked before the buffer is allocated, since the length becomes its size.
    if (lunghezza <= 0 || iterazioni <= 0)
        return false;
    // The key is derived into a local buffer, so the output stays empty unless OpenSSL reports
    // success with 1.
    QByteArray chiave(lunghezza, '\0');
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char *>(sale.constData()), int(sale.size()), iterazioni,
                          EVP_sha1(), lunghezza, reinterpret_cast<unsigned char *>(chiave.data()))
        != 1) {
        qCWarning(registroScambio) << "key derivation failed";
        return false;
    }
    uscita = chiave;
    return true;
}

QString TPBKDF2Class::DeriveKeyHex(const QString &password, const QString &sale, int iterazioni, int lunghezza)
{
    QByteArray chiave;
    if (!DeriveKey(StringToBytes(password), StringToBytes(sale), iterazioni, lunghezza, chiave))
        return {};
    return BytesToHex(chiave, lunghezza);
}

} // namespace vorkan::exchange
