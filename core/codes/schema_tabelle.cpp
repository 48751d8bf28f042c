#include "core/codes/schema_tabelle.h"

#include "core/db/catalogo.h"
#include "core/db/database.h"

namespace vorkan::core {

Esito CreaIndiceUnivocoTabelle(Database &db)
{
    // Only keys wholly NULL never collide in a unique index; a NULL code of a kind does.
    return CreaChiavePropria(db, {u"TABELLE"_qs, {u"TABELLA"_qs, u"CODICE"_qs}, QString::fromUtf16(IndiceUnivocoTabelle),
                                  false, u"in TABELLE lo stesso codice compare più volte nella stessa tabella"_qs,
                                  u"COUNT(*) || ' righe, ID ' || LIST(ID, ', ')"_qs,
                                  u"TABELLA IS NOT NULL OR CODICE IS NOT NULL"_qs})
        .esito;
}

Esito AggiungiColonnaRadiazioniIonizzanti(Database &db)
{
    return AggiungiColonnaSeManca(db, u"TABELLE"_qs, QString::fromUtf16(ColonnaRadiazioniIonizzanti), u"VARCHAR(1)"_qs);
}

} // namespace vorkan::core
