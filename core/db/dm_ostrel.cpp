/*
 * Holds the shared connection behind a global pointer that the first instance claims and its
 * destructor clears; callers without a database of their own get that connection.
 */
#include "core/db/dm_ostrel.h"

namespace vorkan::core {

TDM_Ostrel *DM_Ostrel = nullptr;

TDM_Ostrel::TDM_Ostrel()
    : IBQR_Ostrel(&IBDB_Ostrel)
{
    if (!DM_Ostrel)
        DM_Ostrel = this;
}

TDM_Ostrel::~TDM_Ostrel()
{
    IBDB_Ostrel.Close();
    // An instance that did not claim the pointer must leave it alone.
    if (DM_Ostrel == this)
        DM_Ostrel = nullptr;
}

void TDM_Ostrel::ImpostaDatabase(const QString &cartellaDatabase, const QString &nome)
{
    IBDB_Ostrel.Close();
    IBDB_Ostrel.SetDatabaseName(cartellaDatabase + nome + u"."_qs + u"FDB"_qs);
}

Database *DatabaseOPredefinito(Database *db)
{
    if (db)
        return db;
    if (!DM_Ostrel)
        throw fb::Error(u"Il modulo dati non è stato creato."_qs);
    return &DM_Ostrel->IBDB_Ostrel;
}

} // namespace vorkan::core
