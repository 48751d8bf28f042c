// The bookmark values of the musculoskeletal questionnaire (document 87).
#include "records/exams/vis_quemussch.h"

#include "records/exams/questionario_dipendente_stampa.h"

namespace vorkan::records {

bool TR_Vis_QueMusSch::ValoriStampa(bool comuneDottore, QStringList &righe, bool completo)
{
    DatiQuestionarioDipendente dati;
    if (!CaricaDatiQuestionarioDipendente(*this, GetVisita(), dati))
        return false;
    RigheTestaQuestionarioDipendente(dati, righe);
    // A side never given ("R", 4) prints none of its boxes.
    RigheCampi(righe, *this, Campi());
    RigheCodaQuestionarioDipendente(dati, comuneDottore, completo, righe);
    return true;
}

} // namespace vorkan::records
