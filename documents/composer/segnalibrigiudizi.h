#pragma once

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Visita;
}

// The bookmark lists of the documents that state a judgement or a test result of a
// visit, appended to segnalibri in the templates' fixed order; the print date is today.
// comuneDottore: the place of issue is the owner's town, not the workplace's. A module
// the visit's exam type lacks reads as an empty record.
namespace vorkan::documents {

class ContestoComposizione;

// The COVID documents: three copies of most keys, the test's ticks and descriptions.
void PopolaSegnalibriCovid(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri);
void PopolaSegnalibriCovid(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                           ContestoComposizione &contesto);
// "Giudizio di idoneità droghe".
void PopolaSegnalibriGiudizioDroghe(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri);
void PopolaSegnalibriGiudizioDroghe(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                    ContestoComposizione &contesto);
// The fitness certificates with drug and alcohol assessment: every fitness-judgement
// key, then the assessment keys that apply (none is added empty).
void PopolaSegnalibriIdoneitaDrogheAlcol(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri);
void PopolaSegnalibriIdoneitaDrogheAlcol(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                         ContestoComposizione &contesto);
// "NON Idoneità (San Marino)".
void PopolaSegnalibriNonIdoneitaRsm(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri);
void PopolaSegnalibriNonIdoneitaRsm(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                    ContestoComposizione &contesto);

} // namespace vorkan::documents
