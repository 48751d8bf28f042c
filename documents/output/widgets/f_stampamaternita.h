#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_documenti.h"

namespace vorkan::documents {

// The print-option window of the maternity opinion, with the common options only, stored under
// "MATERNITA".
class TF_StampaMaternita : public TF_StampaOpzioniDi<records::TR_Stampe_Maternita_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_StampaMaternita(QWidget *owner = nullptr, int tipoDocumento = 0, core::Database *db = nullptr);

protected:
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
