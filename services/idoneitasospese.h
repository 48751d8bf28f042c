#pragma once

namespace vorkan::core {
class Database;
}

namespace vorkan::services {

// The visits whose fitness judgement is a suspension (a code whose description holds
// "SOSPENS" in any letter case) that no later "VISITA MEDICA" of the same employee has
// superseded. 0 without such codes (no count runs). Throws fb::Error when the database
// fails: the start-up reports it. nullptr is the data module's database.
int ContaIdoneitaSospese(core::Database *db = nullptr);

} // namespace vorkan::services
