#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// The chip of the Italian health card: the commands that read its personal-data file
// (EF 1102 under DF 1100 of the MF 3F00) and the decoding of that file.
namespace vorkan::core {

// The commands of a reading, in order, as hexadecimal text.
inline constexpr const char *kComandiTessera[] = {"00 A4 00 00 02 3F 00", "00 A4 00 00 02 11 00",
                                                  "00 A4 00 00 02 11 02", "00 B0 00 00 00 00"};
// Sent once more when the read gave no data.
inline constexpr const char *kComandoLetturaBreve = "00 B0 00 00 00";

// The bytes of a command text: only 0-9 and A-F count (after upper-casing), a "0" is added
// to an odd count, each pair is one byte.
QByteArray BytesComando(const QString &testo);

struct DatiTessera {
    QString cognome;
    QString nome;
    QString testoNascita; // "ddmmyyyy" as the card holds it
    QDate dataNascita;    // invalid when the card's text is no date
    QString sesso;        // the card's letter
    QString codiceFiscale;
    QString codiceNascita;   // cadastral code of the birth place
    QString codiceResidenza; // cadastral code of the town of residence
};

// The personal-data file: six hexadecimal characters with the length of the data, then
// sixteen fields, each two hexadecimal characters of length and that many characters.
// False, with the reason, for a length that is not hexadecimal or runs past the data.
[[nodiscard]] bool DecodificaDatiTessera(const QByteArray &dati, DatiTessera &tessera, QString &errore);

} // namespace vorkan::core
