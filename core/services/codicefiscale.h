#pragma once

#include <QDate>
#include <QString>

namespace vorkan::core {

class Database;

// Warning bits of CalcolaCodiceFiscale: the part of the code they name holds asterisks.
enum AvvisoCodiceFiscale : int {
    AvvisoSenzaDataNascita = 1,
    AvvisoSenzaLuogo = 2,
    AvvisoSenzaSesso = 4,
};

struct CodiceFiscaleCalcolato {
    QString codice; // 16 characters
    int avvisi = 0; // AvvisoCodiceFiscale bits, 0 when every datum was given
};

// The fiscal code of a natural person. sesso counts by its first character ("M" or
// "F", either case). Without a place code the place part of codiceAttuale is kept when
// it is filled. Missing data never fail: their part is written with asterisks.
CodiceFiscaleCalcolato CalcolaCodiceFiscale(const QString &nome, const QString &cognome, const QString &sesso,
                                            const QString &codiceAttuale, const QDate &dataNascita,
                                            const QString &codiceLuogo);

// The check letter of the first fifteen characters of a code.
QChar CarattereControlloCodiceFiscale(const QString &primiQuindici);

// The birth place of a cadastral code: a municipality with its province, or else a country.
struct LuogoNascita {
    bool trovato = false;
    QString comune;
    QString provincia; // SIGLA
    QString nazione;
    QString cittadinanza; // DES_CIT of the country
    QString errore;       // the engine's message when the place could not be read (not found then)
    bool Illeggibile() const { return !errore.isEmpty(); }
};
// What the user is told when the birth place could not be read (the engine's message follows).
inline constexpr char16_t TestoLuogoNonLetto[] = u"Luogo di nascita non letto dall'archivio";
// nullptr is the data module's database. A failed read is not "not found": it carries
// the engine's message in errore, and nothing else.
LuogoNascita GetLuogoNascitaDaCodice(const QString &codiceCatastale, Database *db = nullptr);

struct DatiCodiceFiscale {
    bool valido = false; // a readable birth date
    QDate dataNascita;
    QString sesso;       // "M" or "F"
    QString codiceLuogo; // the four place characters, omocodia letters read back
    LuogoNascita luogo;
};
// Birth date, sex and place of a fiscal code, omocodia letters included. A code shorter
// than 16 characters, or whose date part does not read, gives valido false. Two-digit
// years up to the current year's are 20xx, later ones 19xx. The place is looked up
// only for a valid code.
DatiCodiceFiscale DecodificaCodiceFiscale(const QString &codice, Database *db = nullptr);

} // namespace vorkan::core
