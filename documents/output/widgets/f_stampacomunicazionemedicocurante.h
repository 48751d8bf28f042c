#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_documenti.h"

namespace vorkan::documents {

// The print-option window of the letter to the employee's general practitioner, stored
// under "COMUNICAZIONE MEDICO CURANTE".
class TF_StampaComunicazioneMedicoCurante : public TF_StampaOpzioniDi<records::TR_Stampe_Com_Med_Curante_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_StampaComunicazioneMedicoCurante(QWidget *owner = nullptr, int tipoDocumento = 0,
                                                 core::Database *db = nullptr);

    core::TML_CheckBox *MLChB_RicevutaDipendente;

protected:
    void MostraProprie(const records::TR_Stampe_Com_Med_Curante_Opzioni &o) override;
    void LeggiProprie(records::TR_Stampe_Com_Med_Curante_Opzioni &o) const override;
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
