#pragma once

#include "core/db/comandosql.h"

#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
class TFiltroVisita;
} // namespace vorkan::core

namespace vorkan::services::reports {

// The signing doctor whose visits alone count: those whose FIRMA begins with the name,
// or with esatto the visits he sees as a doctor user (services::ClausolaVisiteVisibili:
// trimmed FIRMA equal to the name, and the unsigned ones of the companies he signs for).
// An empty name counts every visit.
struct DottoreVisite {
    QString nome;
    bool esatto = false;
};

// The condition of the visit criterion narrowed to the doctor's visits; false, listed as
// "<cosa> : <server message>", when the doctor's companies cannot be read.
[[nodiscard]] bool CondizioneVisiteDottore(const core::TFiltroVisita &filtro, const DottoreVisite &dottore,
                                           const QString &cosa, core::ComandoSql &condizione, QStringList &errori,
                                           core::Database *db);

} // namespace vorkan::services::reports
