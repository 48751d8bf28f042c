#pragma once

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Vis_Questionario_VDT;
class TR_Visita;
} // namespace vorkan::records

// The bookmark lists of the questionnaires printed with the employee's answers, appended
// to segnalibri in the templates' fixed order. comuneDottore: the place of issue is the
// owner's town, not the workplace's. stampaVeloce (the main window's quick print): the
// print date follows the run's SceltaDataStampa and the quick print's keys are added (the
// logo only when its file exists).
namespace vorkan::documents {

class ContestoComposizione;

// The display-screen questionnaire of its visit: a tick key only for each answer that
// holds, the visual acuities and the evaluation's texts.
void PopolaSegnalibriQuestionarioVdt(records::TR_Vis_Questionario_VDT &questionario, bool comuneDottore,
                                     core::ListaValori &segnalibri, bool stampaVeloce);
void PopolaSegnalibriQuestionarioVdt(records::TR_Vis_Questionario_VDT &questionario, bool comuneDottore,
                                     core::ListaValori &segnalibri, bool stampaVeloce, ContestoComposizione &contesto);
// "Questionario CECA": two keys per yes/no answer, one per age or count (empty when 0).
void PopolaSegnalibriQuestionarioCeca(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                      bool stampaVeloce);
void PopolaSegnalibriQuestionarioCeca(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                      bool stampaVeloce, ContestoComposizione &contesto);
// "Rientro da trasferta": the stay abroad of the visit.
void PopolaSegnalibriRientroTrasferta(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri);
void PopolaSegnalibriRientroTrasferta(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                      ContestoComposizione &contesto);

} // namespace vorkan::documents
