#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_documenti.h"

namespace vorkan::documents {

// The print-option window of the notice that the employee did not attend the visit, with the common options only, stored under
// "COMUNICAZIONE NON PRESENTAZIONE VISITA MEDICA".
class TF_StampaComunicazioneNonPresentazioneVisitaMedica
    : public TF_StampaOpzioniDi<records::TR_Stampe_Com_Non_Presentazione_Vis_Med>
{
    Q_OBJECT
public:
    explicit TF_StampaComunicazioneNonPresentazioneVisitaMedica(QWidget *owner = nullptr, int tipoDocumento = 41,
                                                                core::Database *db = nullptr);

protected:
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
