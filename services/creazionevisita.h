#pragma once

#include "core/base/esito.h"

#include <functional>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
struct ParametriNuovaVisita;
}

namespace vorkan::services {

// What a caller adds to the creation of a new visit, in its unit of work, given its code.
using AggiuntaNuovaVisita = std::function<core::Esito(int codiceNuovo)>;

// The new visit, the raise of the company's last-visit date (alzaUltimaVisita) and the
// caller's aggiunta in one unit of work: a failure at any step writes nothing and comes
// back with its reason. The visit's code goes into codiceNuovo once all is stored (0
// otherwise).
[[nodiscard]] core::Esito CreaNuovaVisita(const records::ParametriNuovaVisita &p, bool alzaUltimaVisita,
                                          int &codiceNuovo, core::Database *db,
                                          const AggiuntaNuovaVisita &aggiunta = {});

} // namespace vorkan::services
