// The bookmark values of the night-work questionnaire (document 86).
#include "records/exams/vis_quelavnot.h"

#include "records/exams/questionario_dipendente_stampa.h"

namespace vorkan::records {

bool TR_Vis_QueLavNot::ValoriStampa(bool comuneDottore, QStringList &righe, bool completo)
{
    DatiQuestionarioDipendente dati;
    // Loaded first because head and tail both need these data; on failure the caller's lines are
    // still untouched.
    if (!CaricaDatiQuestionarioDipendente(*this, GetVisita(), dati))
        return false;
    // The lines are appended in print order; comuneDottore and completo affect the tail alone.
    RigheTestaQuestionarioDipendente(dati, righe);
    RigheCampi(righe, *this, Campi());
    RigheCodaQuestionarioDipendente(dati, comuneDottore, completo, righe);
    return true;
}

} // namespace vorkan::records
