#pragma once

#include "core/base/esito.h"

namespace vorkan::core {

class Database;

// Item of the start-up schema step for the users: adds UTENTI.PSW_HASH VARCHAR(200),
// where the salted password hashes are kept. Changes nothing when the column is there,
// so it can run again; the message says what was done.
Esito AggiungiColonnaHashPassword(Database &db);

} // namespace vorkan::core
