#include "documents/output/widgets/f_stampacomunicazionenonpresentazionevisitamedica.h"

#include "documents/output/widgets/composizionestampe.h"

namespace vorkan::documents {

TF_StampaComunicazioneNonPresentazioneVisitaMedica::TF_StampaComunicazioneNonPresentazioneVisitaMedica(
    QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db,
                         u"F_StampaComunicazioneNonPresentazioneVisitaMedica"_qs,
                         u"Stampa comunicazione non presentazione alla visita medica"_qs)
{ }

core::Esito TF_StampaComunicazioneNonPresentazioneVisitaMedica::Componi(ComposizioneStampe &composizione,
                                                                        records::TR_Visita *visita,
                                                                        records::TR_Azienda *)
{
    return composizione.ScriviComunicazioneNonPresentazione(*ui.JVRE_Doc, *visita, GetTipoDocumento(),
                                                            Comuni<OpzioniLettera>());
}

} // namespace vorkan::documents
