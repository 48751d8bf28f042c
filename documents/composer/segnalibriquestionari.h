#pragma once

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Visita;
}

// The bookmark lists of the two scored questionnaires of a visit, appended to segnalibri
// in the templates' fixed order: the visit's common keys, the answers' tick keys, the
// scores and their classes. comuneDottore: the place of issue is the owner's town; the
// print date is today. A visit without a stored questionnaire row gets its tick, score,
// class and result keys empty: a questionnaire never filled in is not scored.
namespace vorkan::documents {

class ContestoComposizione;

// "Matrice West": smoking dependence and motivation to quit.
void PopolaSegnalibriMatriceWest(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri);
void PopolaSegnalibriMatriceWest(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                 ContestoComposizione &contesto);
// "Sonno Osas": the daytime-sleepiness scale.
void PopolaSegnalibriSonnoOsas(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri);
void PopolaSegnalibriSonnoOsas(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                               ContestoComposizione &contesto);

} // namespace vorkan::documents
