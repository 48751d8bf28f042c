#pragma once

#include "documents/output/stampe/determinantisalute.h"

#include <QString>

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::reports {

// The health-determinants report of the company: its template, the options window (year
// and sites), the save dialog, then the statistics and the document under the progress
// dialog. percorso receives the file chosen; it stays empty, and nothing is written, when
// the template is missing or a window is cancelled. Failures are shown.
void StampaDeterminantiSalute(records::TR_Azienda &azienda, QString &percorso);

// The dispatcher's kind 96 through the entry above.
class DeterminantiSaluteFinestre final : public documents::DeterminantiSalute
{
public:
    void StampaDeterminantiSalute(records::TR_Azienda &azienda, QString &percorso) override
    {
        reports::StampaDeterminantiSalute(azienda, percorso);
    }
};

} // namespace vorkan::reports
