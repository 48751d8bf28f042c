#pragma once

// The bookmarks of the laboratory-results report, which the composer above the visit
// window fills; it installs itself at start.

#include <QStringList>

namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::forms {

class SegnalibriLaboratorio
{
public:
    virtual ~SegnalibriLaboratorio() = default;
    // The name=value lines of the exam type's laboratory template for the visit: the
    // fitness-judgement keys, and with conRisultati those of the blood and urine results.
    virtual QStringList PopolaSegnalibriEsamiLaboratorio(records::TR_Visita &visita, bool conRisultati) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraSegnalibriLaboratorio(SegnalibriLaboratorio *implementazione);
// The installed implementation, or nullptr when none is: the report button is then
// disabled.
SegnalibriLaboratorio *GetSegnalibriLaboratorio();

} // namespace vorkan::forms
