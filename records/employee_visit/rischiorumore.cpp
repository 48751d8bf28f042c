/*
 * Finds the noise exposure value of an employee on one day by walking that day's visits to the
 * first medical one and searching its risks.
 */
#include "records/employee_visit/rischiorumore.h"

#include "core/base/date.h"
#include "records/employee_visit/visita.h"

namespace vorkan::records {

QString GetValoreRischioRumore(int codiceAzienda, int codiceDipendente, const QDate &data, core::Database *db)
{
    if (codiceDipendente == 0 || core::IsDataZero(data))
        return {};
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetCOD_DIP(codiceDipendente);
    filtro.SetDAT_VIS_DA(data);
    filtro.SetDAT_VIS_A(data);
    // Ordered by COD_VIS, so of two medical visits with codes 10 and 12 on that day, 10 is the one
    // used.
    TRL_Visita visite(db);
    if (!visite.Carica(filtro, u"COD_VIS"_qs, false, false))
        return {};
    for (visite.Primo(); !visite.Fine(); visite.Successivo()) {
        TR_Visita *visita = visite.GetCorrente();
        if (!visita->IsVisitaMedica())
            continue;
        TRL_Vis_Rischio *rischi = visita->GetRischi();
        for (int i = 0; rischi && i < rischi->Conta(); ++i)
            if (rischi->Elemento(i)->IsRischioRumore())
                return rischi->Elemento(i)->GetVAL_RIS();
        // Ends the search at the first medical visit, even when it has no noise risk or no risk
        // list at all.
        return {};
    }
    return {};
}

} // namespace vorkan::records
