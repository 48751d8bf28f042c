#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_documenti.h"

namespace vorkan::documents {

// The print-option window of the doctor's self-certification of titles, stored under
// "AUTOCERTIFICAZIONE TITOLI". Its two title boxes are exclusive: exactly one is checked.
class TF_StampaAutocertificazioneTitoli
    : public TF_StampaOpzioniDi<records::TR_Stampe_Autocertificazione_Titoli_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_StampaAutocertificazioneTitoli(QWidget *owner = nullptr, int tipoDocumento = 7,
                                               core::Database *db = nullptr);

    core::TML_GroupBox *MLGB_Opzioni;
    core::TML_CheckBox *MLChB_MedSpec;
    core::TML_CheckBox *MLChB_MedComp;

    // Each sets the other box to the opposite of the clicked one.
    void MLChB_MedSpecClick();
    void MLChB_MedCompClick();

protected:
    void MostraProprie(const records::TR_Stampe_Autocertificazione_Titoli_Opzioni &o) override;
    void LeggiProprie(records::TR_Stampe_Autocertificazione_Titoli_Opzioni &o) const override;
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
