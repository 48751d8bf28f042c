#pragma once

// The writes of the deadline controls (SCADENZE with their details and activities).

#include <QString>

namespace vorkan::core {
class Database;
}

namespace vorkan::services {

// The control record with its details and activities, in one unit of work; the reason of
// a failure in errore.
bool EliminaControllo(int id, core::Database *db, QString &errore);

} // namespace vorkan::services
