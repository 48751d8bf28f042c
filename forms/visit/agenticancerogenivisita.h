#pragma once

// The agents the visit's carcinogen rows name, read in one statement for the grid: each
// row's own lookup read one agent per row.

#include <QHash>
#include <QString>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TRL_Vis_Cancerogeni;
}

namespace vorkan::forms {

struct AgenteCancerogeno {
    QString descrizione;
    QString cas;
};

// The agents of the rows' codes, by code; a code with no agent is absent. A read that
// fails is logged and gives none, so the grid shows the rows without their names.
QHash<int, AgenteCancerogeno> AgentiCancerogeni(const records::TRL_Vis_Cancerogeni &righe, core::Database *db);

} // namespace vorkan::forms
