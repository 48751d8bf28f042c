#pragma once

#include "core/base/esito.h"
#include "services/reports_data/fatturazione.h"

namespace vorkan::documents {

class TTabellaWord;

// The grid invoice on the first table of the template "fatturaBorveda": the company's name
// in the header, a row per visited employee above the anchor row 4 with a "1" in the
// column of every grid code of its visits (the 35-column layout also dates each medical
// visit under the name), the employee's vaccinations, the notes of uncoded exams, and the
// column totals two rows below the anchor.
core::Esito CompilaGrigliaFattura(TTabellaWord &tabella, const QString &nomeAzienda,
                                  QList<services::reports::TRecInfoVisiteFattura> visite,
                                  const QList<services::reports::TRecInfoVaccinazioniFattura> &vaccinazioni,
                                  bool trentacinqueColonne);

} // namespace vorkan::documents
