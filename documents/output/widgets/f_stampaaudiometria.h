#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_documenti.h"

namespace vorkan::documents {

// The print-option window of the audiometry, stored under "AUDIOMETRIA". The chart reads
// the background option from the stored row when it draws, so clicking that box stores
// the options at once.
class TF_StampaAudiometria : public TF_StampaOpzioniDi<records::TR_Stampe_Audiometria_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_StampaAudiometria(QWidget *owner = nullptr, int tipoDocumento = 12, core::Database *db = nullptr);

    core::TML_GroupBox *MLGB_Opzioni;
    core::TML_CheckBox *MLChB_StampaGrafico;
    core::TML_CheckBox *MLChB_StampaValori;
    core::TML_CheckBox *MLChB_ImgSfondo;

    void MLChB_ImgSfondoClick();

protected:
    void MostraProprie(const records::TR_Stampe_Audiometria_Opzioni &o) override;
    void LeggiProprie(records::TR_Stampe_Audiometria_Opzioni &o) const override;
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
