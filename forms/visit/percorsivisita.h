#pragma once

#include "core/documents/percorsidocumenti.h"

#include <QString>

namespace vorkan::core {
class Database;
}

namespace vorkan::forms {

// Whether a path reaches the client's drives through a remote-desktop session: it holds
// "\\tsclient\" in any letter case. The instrument routines read such files differently.
bool IsPercorsoTerminalServer(const QString &percorso);

// What is shown when the employee's document folder cannot be built, the reason as details.
inline const QString MessaggioCartellaNonDisponibile = u"Cartella dei documenti del dipendente non disponibile."_qs;

// The employee's document folder (made when missing, ending with '/'); not ok, the reason
// logged and in errore, when it cannot be built. nullptr is the data module's database.
[[nodiscard]] core::EsitoPercorso CartellaDocumentiDipendente(int codiceAzienda, int codiceDipendente,
                                                              core::Database *db = nullptr);

} // namespace vorkan::forms
