#pragma once

#include <QStringList>

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::documents {

class ContestoComposizione;

// The bookmark values of the visit's medical-record templates, appended to segnalibri in
// the templates' fixed order: the standard layout's keys, then the M_ keys of the second
// layout (139 keys, 141 with both pictures).
//   luogoStudio: the place of issue is the owner's town, not the workplace's;
//   conDataGiudizio: the judgement text ends with the date it was expressed;
//   stampaAbitudini: the anamnestic link has the drinking, smoking and drugs lines;
//   senzaValori: the risks without their exposure values;
//   senzaDataPrecedente: the programme lines without the previous exam's date;
//   giorni: days around the visit for the integrative exams;
//   conImmagini: the signature and logo picture keys (the logo only when its file
//     exists), the date of issue by the run's SceltaDataStampa, the short reason text.
// The exams of the programme never performed go to avvisi. A missing employee, company,
// department or site leaves its values empty; the keys are all there.
void PopolaSegnalibriCartella(records::TR_Visita &visita, bool luogoStudio, bool conDataGiudizio, bool stampaAbitudini,
                              bool senzaValori, bool senzaDataPrecedente, int giorni, bool conImmagini,
                              core::ListaValori &segnalibri, QStringList &avvisi);
void PopolaSegnalibriCartella(records::TR_Visita &visita, bool luogoStudio, bool conDataGiudizio, bool stampaAbitudini,
                              bool senzaValori, bool senzaDataPrecedente, int giorni, bool conImmagini,
                              core::ListaValori &segnalibri, QStringList &avvisi, ContestoComposizione &contesto);

} // namespace vorkan::documents
