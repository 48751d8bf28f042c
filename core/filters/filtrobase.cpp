/*
 * Puts both base criteria back to unset: 0 and empty text.
 */
#include "core/filters/filtrobase.h"

namespace vorkan::core {

void TFiltroBase::Pulisci()
{
    m_codice = 0;
    m_descrizione.clear();
}

} // namespace vorkan::core
