#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_documenti.h"

namespace vorkan::core {
class TML_RadioButton;
}

namespace vorkan::documents {

// The print-option window of the forwarding of the record when the business ends or the
// employment is terminated, stored under "CONSERVAZIONE CARTELLA CESS ATT RIS RAP": the
// event is one of two radio buttons.
class TF_ConsCartellaCessAttRisRapp : public TF_StampaOpzioniDi<records::TR_Stampe_Con_Car_Ces_Att_Ris_Rapp_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_ConsCartellaCessAttRisRapp(QWidget *owner = nullptr, int tipoDocumento = 24,
                                           core::Database *db = nullptr);

    core::TML_GroupBox *MLGB_TipoFineRapporto;
    core::TML_RadioButton *MLRB_CessazioneAttivita;
    core::TML_RadioButton *MLRB_RisRapLav;

protected:
    void MostraProprie(const records::TR_Stampe_Con_Car_Ces_Att_Ris_Rapp_Opzioni &o) override;
    void LeggiProprie(records::TR_Stampe_Con_Car_Ces_Att_Ris_Rapp_Opzioni &o) const override;
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
