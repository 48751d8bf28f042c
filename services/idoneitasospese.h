#pragma once

#include "core/db/comandosql.h"
#include "services/visitevisibili.h"

#include <optional>

namespace vorkan::core {
class Database;
}

namespace vorkan::services {

// The visits whose fitness judgement is a suspension (a code whose description holds
// "SOSPENS" in any letter case) that no later "VISITA MEDICA" of the same employee has
// superseded. 0 without such codes (no count runs). Throws fb::Error when the database
// fails: the start-up reports it. nullptr is the data module's database.
int ContaIdoneitaSospese(core::Database *db = nullptr);
// The same for the user's rule, as the list of them shows them: his visits, of the
// companies he may open.
int ContaIdoneitaSospese(const RegolaUtente &regola, core::Database *db = nullptr);

// The codes of the suspended fitness judgements as bound parameters joined by ", ", for an
// IN list; nullopt when there is none. Throws fb::Error as the count does.
std::optional<core::ComandoSql> CodiciIdoneitaSospese(core::Database *db = nullptr);
// " FROM VISITE" joined with its company, employee and exam, and the condition of the
// suspended visits not superseded, over those codes: the count's rows, for a list of them.
core::ComandoSql DaIdoneitaSospese(const core::ComandoSql &codici);

} // namespace vorkan::services
