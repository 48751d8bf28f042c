#pragma once

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Visita;
}

// The bookmark lists of the maternity opinions and of the letter to the employee's
// family doctor, appended to segnalibri in the templates' fixed order. comuneDottore: the
// place of issue is the owner's town, not the workplace's; the print date is today.
namespace vorkan::documents {

class ContestoComposizione;

// The signature is "Dr. " with one doctor, by the doctor's sex with several.
void PopolaSegnalibriMaternita(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri);
void PopolaSegnalibriMaternita(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                               ContestoComposizione &contesto);
// The family doctor of the history row at the visit date; the conclusive evaluations
// only for a medical visit.
void PopolaSegnalibriMedicoCurante(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri);
void PopolaSegnalibriMedicoCurante(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                   ContestoComposizione &contesto);

} // namespace vorkan::documents
