#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_documenti.h"

namespace vorkan::documents {

// The print-option window of the spirometry, stored under "SPIROMETRIA". Once a row is
// stored, the picture group shows only with the spirometer program's integration on, and
// only then takes the stored value.
class TF_StampaSpirometria : public TF_StampaOpzioniDi<records::TR_Stampe_Spirometria_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_StampaSpirometria(QWidget *owner = nullptr, int tipoDocumento = 11, core::Database *db = nullptr);

    core::TML_GroupBox *MLGB_StampaImmagine;
    core::TML_CheckBox *MLChB_StampaImmagine;

protected:
    void MostraProprie(const records::TR_Stampe_Spirometria_Opzioni &o) override;
    void LeggiProprie(records::TR_Stampe_Spirometria_Opzioni &o) const override;
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
