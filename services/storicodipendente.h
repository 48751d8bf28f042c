#pragma once

#include "core/base/esito.h"

#include <QString>

namespace vorkan::core {
class Database;
}

// The writes of the employee's history frame that reach his visits.
namespace vorkan::services {

// The previous job of the employee written at once into his last dated "VISITA MEDICA":
// from the day after the later of the hiring date and the latest end of the visit's
// previous jobs, to today, with the previous main job role. Nothing is written (and the
// outcome is a success) when there is no such visit.
[[nodiscard]] core::Esito ScriviLavoroPrecedente(int dipendente, int mansionePrecedente, const QString &contratto,
                                                 core::Database *db);
// Every visit of the employee without a job role takes this one, in one unit of work.
[[nodiscard]] core::Esito ImpostaMansioneInVisite(int dipendente, int mansione, core::Database *db);

} // namespace vorkan::services
