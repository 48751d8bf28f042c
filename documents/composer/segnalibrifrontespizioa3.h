#pragma once

#include <QString>

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::documents {

class ContestoComposizione;

// The bookmark values of the medical record's A3 front page: the owner, the employee and
// the family doctor, the employer and work site, the reason the record was opened
// (motivoIstituzione), today's and the visit's dates, the signing doctor. Thirty keys,
// always; what cannot be loaded gives empty values.
void PopolaSegnalibriFrontespizioA3(records::TR_Visita &visita, const QString &motivoIstituzione,
                                    core::ListaValori &segnalibri);
void PopolaSegnalibriFrontespizioA3(records::TR_Visita &visita, const QString &motivoIstituzione,
                                    core::ListaValori &segnalibri, ContestoComposizione &contesto);

} // namespace vorkan::documents
