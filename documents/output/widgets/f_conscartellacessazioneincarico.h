#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_documenti.h"

namespace vorkan::documents {

// The print-option window of the hand-over of the record when the doctor's appointment ends, with the common options only, stored under
// "CONSERVAZIONE CARTELLA CESSAZIONE INCARICO".
class TF_ConsCartellaCessazioneIncarico : public TF_StampaOpzioniDi<records::TR_Stampe_Con_Car_Ces_Inc_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_ConsCartellaCessazioneIncarico(QWidget *owner = nullptr, int tipoDocumento = 23,
                                               core::Database *db = nullptr);

protected:
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
