#pragma once

#include "documents/output/templates/relazionesanitaria.h"

class QWidget;

namespace vorkan::reports {

// The yearly health report's two steps for the template prints: the options window, then
// the collection and the document, whose failures and collection warnings are shown.
class PassiRelazioneSanitariaFinestre final : public documents::PassiRelazioneSanitaria
{
public:
    QList<int> ApriOpzioni(int codiceAzienda) override;
    void Genera(const documents::DatiRelazioneSanitaria &dati) override;
};

} // namespace vorkan::reports
