#pragma once

#include "core/base/codici.h"
#include "core/base/costanti.h"

#include <QString>

namespace vorkan::test {

// The code-table kind's name as an SQL literal's text (one name holds a quote).
inline QString Tabella(core::TipoTabella tipo)
{
    return QString::fromUtf16(core::NomiTipiTabella[size_t(tipo)]).replace(u"'"_qs, u"''"_qs);
}

} // namespace vorkan::test
