#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_documenti.h"

namespace vorkan::documents {

// The print-option window of the generic letter about one employee, with the common options only, stored under
// "DOCUMENTO GENERICO DIPENDENTE".
class TF_StampaDocumentoGenericoDipendente
    : public TF_StampaOpzioniDi<records::TR_Stampe_Documento_Generico_Dipendente_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_StampaDocumentoGenericoDipendente(QWidget *owner = nullptr, int tipoDocumento = 1,
                                                  core::Database *db = nullptr);

protected:
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
