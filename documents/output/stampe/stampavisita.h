#pragma once

#include "documents/output/stampe/stampadocumento.h"
#include "forms/visit/stampadocumentivisita.h"

namespace vorkan::documents {

// The dispatcher's request for the visit window's print: the window as owner, its codes.
RichiestaStampaDocumento RichiestaDellaVisita(const forms::RichiestaStampaVisita &richiesta);

// The visit window's print command, through the print dispatcher.
class StampaDocumentiVisitaDispatcher final : public forms::StampaDocumentiVisita
{
public:
    void StampaDocumento(const forms::RichiestaStampaVisita &richiesta) override;
};

} // namespace vorkan::documents
