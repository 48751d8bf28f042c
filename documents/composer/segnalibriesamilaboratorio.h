#pragma once

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::documents {

class ContestoComposizione;

// The bookmark values of the laboratory-results template of the visit's exam type: every
// fitness-judgement key (luogoStudio is its place-of-issue choice), then with conRisultati
// a value key and a notes key for each blood and urine result whose test is recognised,
// in the rows' order.
void PopolaSegnalibriEsamiLaboratorio(records::TR_Visita &visita, bool luogoStudio, bool conRisultati,
                                      core::ListaValori &segnalibri);
void PopolaSegnalibriEsamiLaboratorio(records::TR_Visita &visita, bool luogoStudio, bool conRisultati,
                                      core::ListaValori &segnalibri, ContestoComposizione &contesto);

} // namespace vorkan::documents
