#pragma once

#include <QString>

namespace vorkan::core {

class Database;

// The report file of a quick-print row: the health record by visit kind (rows 2 and 4),
// the drug test with buprenorphine when the practice handles it (row 9), otherwise the
// row's own file; empty outside the table. nullptr is the data module's database.
QString GetFileStampaVeloce(int riga, int tipoVisita, Database *db = nullptr);

} // namespace vorkan::core
