/*
 * Delegates the add-if-missing step to the catalogue helper, whose Esito goes back to the caller
 * unchanged.
 */
#include "core/identity/schema_utenti.h"

#include "core/db/catalogo.h"
#include "core/identity/utenti.h"

namespace vorkan::core {

Esito AggiungiColonnaHashPassword(Database &db)
{
    return AggiungiColonnaSeManca(db, u"UTENTI"_qs, QString::fromUtf16(ColonnaHashPassword), u"VARCHAR(200)"_qs);
}

} // namespace vorkan::core
