/*
 * Loads the employee a visit refers to, through the visit's own database and COD_DIP, and answers
 * questions about that person. A record that is not found gives an empty name or false rather than
 * an error.
 */
#include "documents/output/templates/visitadipendente.h"

#include "documents/composer/recordvisita.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

QString GetRepartoDipendente(records::TR_Visita &visita)
{
    const auto dipendente = documents::CaricaDipendente(visita.GetDatabase(), visita.GetCOD_DIP());
    if (!dipendente)
        return {};
    const auto reparto = documents::CaricaReparto(visita.GetDatabase(), dipendente->GetCOD_REP());
    return reparto ? reparto->GetDES_REP() : QString();
}

bool IsDipendenteMinorenne(records::TR_Visita &visita)
{
    const auto dipendente = documents::CaricaDipendente(visita.GetDatabase(), visita.GetCOD_DIP());
    // Age is measured at the visit date, so the answer does not depend on the day of printing.
    return dipendente && !dipendente->IsMaggiorenne(visita.GetDAT_VIS());
}

} // namespace vorkan::documents
