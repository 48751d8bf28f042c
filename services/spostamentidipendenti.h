#pragma once

#include "core/base/esito.h"

namespace vorkan::core {
class Database;
}

namespace vorkan::services {

// Moves the employee to the department: loads it, sets COD_REP and saves it without a
// journal row. Fails with "Impossibile spostare il dipendente." and the record's error.
core::Esito SpostaDipendenteReparto(int codiceDipendente, int codiceReparto, core::Database *db = nullptr);

} // namespace vorkan::services
