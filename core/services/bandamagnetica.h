#pragma once

#include "core/services/codicefiscale.h"

#include <QDate>
#include <QString>

// The magnetic stripe of the Italian health card, as a keyboard-emulating reader types it.
namespace vorkan::core {

struct DatiBandaMagnetica {
    QString cognome;
    QString nome;
    QString nominativo;    // surname, blank, name; empty unless both are set
    QString codiceFiscale; // the 16 characters after the start sign
    DatiCodiceFiscale decodifica;
    QString errore; // one "\r\n"-led line per failed check
};

// Splits the stripe (the text before its first "_"): start sign, fiscal code, surname, two
// blanks, name. The birth date, sex and place come from the fiscal code. False, with the
// reasons in errore, without a full name, a birth place or a birth date.
[[nodiscard]] bool LeggiBandaMagnetica(const QString &banda, DatiBandaMagnetica &dati, Database *db = nullptr);

} // namespace vorkan::core
