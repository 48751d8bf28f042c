#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_documenti.h"

namespace vorkan::documents {

// The print-option window of the report of the sampling of biological fluids, with the common options only, stored under
// "VERBALE PRELIEVO LIQUIDI BIOLOGICI".
class TF_VerbalePrelievoLiquidiBiologici
    : public TF_StampaOpzioniDi<records::TR_Stampe_Verbale_Prelievo_Liquidi_Biologici_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_VerbalePrelievoLiquidiBiologici(QWidget *owner = nullptr, int tipoDocumento = 25,
                                                core::Database *db = nullptr);

protected:
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
