#include "documents/output/widgets/f_stampacopertinacartella.h"

#include "documents/output/widgets/composizionestampe.h"

namespace vorkan::documents {

TF_StampaCopertinaCartella::TF_StampaCopertinaCartella(QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_StampaCopertinaCartella"_qs,
                         u"Copertina cartella"_qs)
{ }

core::Esito TF_StampaCopertinaCartella::Componi(ComposizioneStampe &composizione, records::TR_Visita *visita,
                                                records::TR_Azienda *)
{
    return composizione.ScriviCopertinaCartella(*ui.JVRE_Doc, *visita, GetTipoDocumento(), Comuni<OpzioniLettera>());
}

} // namespace vorkan::documents
