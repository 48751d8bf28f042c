#pragma once

#include "forms/visit/stampadocumentivisita.h"

namespace vorkan::documents {

// The visit window's print command, through the print dispatcher.
class StampaDocumentiVisitaDispatcher final : public forms::StampaDocumentiVisita
{
public:
    void StampaDocumento(const forms::RichiestaStampaVisita &richiesta) override;
};

} // namespace vorkan::documents
