#pragma once

#include "core/base/listavalori.h"
#include "services/reports_data/fatturazione.h"

namespace vorkan::documents {

// The bookmarks of the summary invoice on the template "fattura": the company, the period
// as its boxes show it, the count of every exam (a laboratory panel counted as its
// analyses) and each employee's visits ordered by exam description.
core::ListaValori SegnalibriFatturaRiepilogo(const QString &nomeAzienda, const QString &da, const QString &a,
                                             const services::reports::VisiteFattura &visite);

} // namespace vorkan::documents
