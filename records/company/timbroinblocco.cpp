/*
 * Registers each TimbroInBlocco on its database through AmbitiAperti, where Aperto looks it up;
 * the destructor skips Chiudi when Apri returned null.
 */
#include "records/company/timbroinblocco.h"

#include "core/db/ambitiaperti.h"

namespace vorkan::records {

using Aperti = core::AmbitiAperti<TimbroInBlocco>;

TimbroInBlocco::TimbroInBlocco(core::Database *db)
    : m_db(Aperti::Apri(this, db))
{ }

TimbroInBlocco::~TimbroInBlocco()
{
    if (m_db)
        Aperti::Chiudi(this);
}

TimbroInBlocco *TimbroInBlocco::Aperto(core::Database *db)
{
    if (Aperti::Nessuno() || !db)
        return nullptr;
    return Aperti::Su(db);
}

} // namespace vorkan::records
