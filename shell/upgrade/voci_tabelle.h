#pragma once

#include "core/base/codici.h"

#include <QString>

#include <optional>

namespace vorkan::shell {

class ContestoAggiornamento;

// The code-table entries the upgrade steps insert when missing, through the code-table
// record classes (a new entry takes the next ID and the kind's next code).

// True when the kind holds no entry at all; false also when the entries cannot be read.
bool TipoSenzaVoci(ContestoAggiornamento &ctx, core::TipoTabella tipo);
// Inserts a visible entry of the kind with the description unless one matches it;
// a failed save appends prefix + the record's error. `codice` keeps a given code.
void InserisciVoceSeManca(ContestoAggiornamento &ctx, core::TipoTabella tipo, const QString &descrizione,
                          const QString &prefisso, std::optional<int> codice = std::nullopt);
// Inserts the entry without looking for a match first.
void InserisciVoce(ContestoAggiornamento &ctx, core::TipoTabella tipo, const QString &descrizione,
                   const QString &prefisso, std::optional<int> codice = std::nullopt);
// "Errori occorsi durante il popolamento di TABELLA \"" + label + "\" (" + value + ")" + tail.
QString RigaPopolamento(const QString &etichetta, const QString &valore, bool spazioPrimaDeiDuePunti = true);

} // namespace vorkan::shell
