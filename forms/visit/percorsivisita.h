#pragma once

#include <QString>

namespace vorkan::core {
class Database;
}

namespace vorkan::forms {

// Whether a path reaches the client's drives through a remote-desktop session: it holds
// "\\tsclient\" in any letter case. The instrument routines read such files differently.
bool IsPercorsoTerminalServer(const QString &percorso);

// The employee's document folder (made when missing, ending with '/'); empty, the reason
// logged, when it cannot be built. nullptr is the data module's database.
QString CartellaDocumentiDipendente(int codiceAzienda, int codiceDipendente, core::Database *db = nullptr);

} // namespace vorkan::forms
