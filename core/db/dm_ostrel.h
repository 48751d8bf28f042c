#pragma once

#include "core/db/database.h"
#include "core/db/query.h"

namespace vorkan::core {

// The data module: the program's one connection to the practice database. Records and
// lists given no database use it.
class TDM_Ostrel
{
public:
    TDM_Ostrel();
    ~TDM_Ostrel();

    // Closes the connection and names the database: the database folder of the
    // settings file, the chosen name, "." and "FDB".
    void ImpostaDatabase(const QString &cartellaDatabase, const QString &nome);

    Database IBDB_Ostrel;
    // The shared query; only the remote-database window uses it.
    Query IBQR_Ostrel;
};

// The one instance, created first at start-up and freed last.
extern TDM_Ostrel *DM_Ostrel;

} // namespace vorkan::core
