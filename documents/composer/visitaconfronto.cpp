#include "documents/composer/visitaconfronto.h"

#include "documents/composer/registro.h"
#include "records/company/campi.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

std::unique_ptr<records::TR_Visita> VisitaDiConfronto(records::TR_Visita &visita)
{
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(visita.GetCOD_AZI());
    filtro.SetCOD_DIP(visita.GetCOD_DIP());
    filtro.SetCOD_ESA(visita.GetCOD_ESA());
    records::TRL_Visita visite(records::DatabaseDi(visita));
    if (!visite.Carica(filtro, u"DAT_VIS DESC, COD_VIS DESC"_qs, false, false)) {
        if (!visite.GetUltimoErrore().isEmpty())
            qCWarning(registroComposizione).noquote()
                << "visits of comparison of visit" << visita.GetCOD_VIS() << "not read:" << visite.GetUltimoErrore();
        return nullptr;
    }
    auto righe = visite.Rilascia();
    for (auto &riga : righe) {
        auto *v = static_cast<records::TR_Visita *>(riga.get());
        const bool prima = v->GetDAT_VIS() < visita.GetDAT_VIS()
            || (v->GetDAT_VIS() == visita.GetDAT_VIS() && v->GetCOD_VIS() < visita.GetCOD_VIS());
        if (prima) {
            riga.release();
            return std::unique_ptr<records::TR_Visita>(v);
        }
    }
    return nullptr;
}

} // namespace vorkan::documents
