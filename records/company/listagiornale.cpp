/*
 * Clears the last error, turns the filter into a condition and loads the matching journal rows.
 */
#include "records/company/listagiornale.h"

namespace vorkan::records {

using namespace core;

bool TRL_Giornale::Carica(const TFiltroGiornale &filtro, const QString &ordine, bool unico)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Giornale>(GeneraSelect(u"GIORNALE"_qs, CondizioneFiltro(filtro), ordine), unico);
}

} // namespace vorkan::records
