#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_elenchi.h"

namespace vorkan::documents {

// The print-option window of the letter appointing the occupational physician, about a
// company, stored under "INCARICO MEDICO". Its key sede_invece_stab_princ has no control
// and keeps its stored value.
class TF_StampaIncaricoMedico : public TF_StampaOpzioniDi<records::TR_Stampe_Incarico_Medico_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_StampaIncaricoMedico(QWidget *owner = nullptr, int tipoDocumento = 0, core::Database *db = nullptr);

    core::TML_GroupBox *MLGB_Opzioni;
    core::TML_CheckBox *MLChB_StampaIncarichiAttivita;

protected:
    void MostraProprie(const records::TR_Stampe_Incarico_Medico_Opzioni &o) override;
    void LeggiProprie(records::TR_Stampe_Incarico_Medico_Opzioni &o) const override;
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
