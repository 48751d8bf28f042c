#pragma once

#include <QByteArray>
#include <QString>

// The key derivation the portal checks its callers with: PBKDF2-HMAC-SHA1 (RFC 2898) over
// the linked OpenSSL.
namespace vorkan::exchange {

// Two upper-case hexadecimal digits per byte, for the first `conta` bytes.
QString BytesToHex(const QByteArray &byte, qsizetype conta);
// The text's UTF-8 bytes, without a terminator.
QByteArray StringToBytes(const QString &testo);
QString BytesToString(const QByteArray &byte);

class TPBKDF2Class
{
public:
    // The derived key of `lunghezza` bytes; false, with the output left empty, when the
    // derivation fails.
    static bool DeriveKey(const QByteArray &password, const QByteArray &sale, int iterazioni, int lunghezza,
                          QByteArray &uscita);
    // BytesToHex of DeriveKey over the texts' bytes: 2 x lunghezza digits, empty on failure.
    static QString DeriveKeyHex(const QString &password, const QString &sale, int iterazioni, int lunghezza);
};

} // namespace vorkan::exchange
