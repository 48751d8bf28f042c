#pragma once

#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "records/company/stampeopzioni_documenti.h"

namespace vorkan::documents {

// The print-option window of the cover of the medical record, with the common options only, stored under
// "COPERTINA CARTELLA".
class TF_StampaCopertinaCartella : public TF_StampaOpzioniDi<records::TR_Stampe_Copertina_Cartella_Opzioni>
{
    Q_OBJECT
public:
    explicit TF_StampaCopertinaCartella(QWidget *owner = nullptr, int tipoDocumento = 14, core::Database *db = nullptr);

protected:
    core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                        records::TR_Azienda *azienda) override;
};

} // namespace vorkan::documents
