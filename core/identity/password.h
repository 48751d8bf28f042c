#pragma once

#include <QByteArray>
#include <QString>

namespace vorkan::core {

// The older databases' password hash: a table-driven 64-bit CRC (reflected ISO 3309
// polynomial, no final XOR) over the cp1252 bytes of the text, as 16 capital hex
// digits. Callers hash the password followed by the user name. Kept to check the
// hashes stored before the salted hash replaced it; new passwords never use it.
QString CalcolaHashPassword(const QString &testo);

// Each byte replaced by its complement; its own inverse.
QByteArray InvertiBitStringa(const QByteArray &dati);
// A practice-settings value kept complemented (POR_URL, POR_SFT ...): the text's cp1252
// bytes complemented and read back as cp1252, so the stored text and the plain text
// turn into each other. Its own inverse.
QString InvertiTestoCp1252(const QString &testo);

// `lunghezza` characters of the alphabet drawn from the system's random source, each
// equally likely; empty only when that source fails.
QString TestoCasuale(const QString &alfabeto, int lunghezza);

// The salted hash of new and changed passwords:
// "pbkdf2-sha256$<iterations>$<salt Base64>$<hash Base64>", PBKDF2-HMAC-SHA256 over
// the password's UTF-8 bytes with a random 16-byte salt. Empty only when the system's
// random source fails. The count is stored with the hash and a check uses the stored one.
inline constexpr int IterazioniHashPassword = 600000;
QString CalcolaHashPasswordSicuro(const QString &password, int iterazioni = IterazioniHashPassword);
// True when the password gives the stored value; the comparison takes the same time
// wherever the bytes differ. A malformed value never matches.
bool VerificaHashPasswordSicuro(const QString &password, const QString &memorizzato);
// The value has the salted hash's form (it does not say that it is intact).
bool IsHashPasswordSicuro(const QString &memorizzato);
// The legacy hash of password + user name compared in constant time.
bool VerificaHashPasswordLegacy(const QString &password, const QString &nomeUtente, const QString &memorizzato);

} // namespace vorkan::core
