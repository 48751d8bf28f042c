#pragma once

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Visita;
}

// The bookmark lists of a visit's notices and requests, appended to segnalibri in the
// templates' fixed order. comuneDottore: the place of issue is the owner's town, not the
// workplace's. stampaVeloce (the main window's quick print): the print date follows the
// run's SceltaDataStampa and the heading and logo keys are added (the logo only when its
// file exists). A missing employee, company or department leaves its values empty.
namespace vorkan::documents {

class ContestoComposizione;

// "Informativa privacy GDPR 2016/679".
void PopolaSegnalibriPrivacy(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                             bool stampaVeloce);
void PopolaSegnalibriPrivacy(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                             bool stampaVeloce, ContestoComposizione &contesto);
// "Informativa Firma Elettronica Avanzata".
void PopolaSegnalibriInformativaFirmaElettronica(records::TR_Visita &visita, bool comuneDottore,
                                                 core::ListaValori &segnalibri, bool stampaVeloce);
void PopolaSegnalibriInformativaFirmaElettronica(records::TR_Visita &visita, bool comuneDottore,
                                                 core::ListaValori &segnalibri, bool stampaVeloce,
                                                 ContestoComposizione &contesto);
// "Informativa lavoro minorile".
void PopolaSegnalibriLavoroMinorile(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri);
void PopolaSegnalibriLavoroMinorile(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                    ContestoComposizione &contesto);
// "Parere addetti Primo Soccorso e Antincendio".
void PopolaSegnalibriParereEmergenze(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri);
void PopolaSegnalibriParereEmergenze(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                     ContestoComposizione &contesto);
// "Richiesta esami integrativi".
void PopolaSegnalibriRichiestaEsami(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri);
void PopolaSegnalibriRichiestaEsami(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri,
                                    ContestoComposizione &contesto);
// "Tesserino antitetanica": the card's own keys, then under the tetanus-card variant
// every fitness-judgement key (today's date, the workplace's town).
void PopolaSegnalibriTesserinoAntitetanica(records::TR_Visita &visita, core::ListaValori &segnalibri);
void PopolaSegnalibriTesserinoAntitetanica(records::TR_Visita &visita, core::ListaValori &segnalibri,
                                           ContestoComposizione &contesto);

} // namespace vorkan::documents
