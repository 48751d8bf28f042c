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

// The bookmark values of the visit's spirometry report, appended to segnalibri in the
// template's fixed order: the visit's common keys, height, weight and smoking class (from
// the employee's latest medical visit where the spirometry has none), the nine indices
// measured, predicted and as a percentage, the outcome and the visit's notes.
// comuneDottore: the place of issue is the owner's town. stampaVeloce (the main window's
// quick print): the print date follows the run's SceltaDataStampa, and the signature,
// logo, heading and, with the spirometer's integration on, its curve picture are added
// (each picture only when its file exists, the signature always).
void PopolaSegnalibriSpirometria(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                 bool stampaVeloce);
void PopolaSegnalibriSpirometria(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                 bool stampaVeloce, ContestoComposizione &contesto);

} // namespace vorkan::documents
