#include "documents/composer/visitaconfronto.h"

#include "documents/composer/registro.h"
#include "records/company/campi.h"
#include "records/employee_visit/caricamentiinblocco.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

std::unique_ptr<records::TR_Visita> VisitaDiConfronto(records::TR_Visita &visita)
{
    records::TRL_Visita visite(records::DatabaseDi(visita));
    // The comparison is with the employee's previous visit whoever signed it: an older one
    // of the same doctor would print risks added and exams removed that are not.
    if (!records::CaricaVisiteDipendenteInBlocco(visite, visita.GetCOD_DIP(), visita.GetCOD_AZI(), visita.GetCOD_ESA(),
                                                 {}, {}, true, core::VisibilitaVisite::Tutte())) {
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
