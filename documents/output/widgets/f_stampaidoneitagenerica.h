#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_documenti.h"

namespace vorkan::documents {

// The print-option window of the short fitness certificate of the visits other than the
// full one, stored under "IDONEITA GENERICA".
class TF_StampaIdoneitaGenerica : public TF_StampaOpzioniDi<records::TR_Stampe_Idoneita_Generica_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_StampaIdoneitaGenerica(QWidget *owner = nullptr, int tipoDocumento = 13, core::Database *db = nullptr);

    core::TML_GroupBox *MLGB_Opzioni;
    core::TML_CheckBox *MLChB_Privacy;
    core::TML_CheckBox *MLChB_Ricorso;
    core::TML_CheckBox *MLChB_StampaContrattoLavoro;
    core::TML_CheckBox *MLChB_StampaMansioniControlliTossicologici;

protected:
    void MostraProprie(const records::TR_Stampe_Idoneita_Generica_Opzioni &o) override;
    void LeggiProprie(records::TR_Stampe_Idoneita_Generica_Opzioni &o) const override;
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
