#include "records/exams/vis_sonno_osas.h"

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Vis_Sonno_Osas> &TR_Vis_Sonno_Osas::Colonne()
{
    using T = TabellaColonne<TR_Vis_Sonno_Osas>;
    using R = TR_Vis_Sonno_Osas;
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(), T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        T::Intero("SED_LEG", &R::m_SED_LEG),          T::Intero("GUAR_TV", &R::m_GUAR_TV),
        T::Intero("SED_IPU", &R::m_SED_IPU),          T::Intero("AUT_PAS", &R::m_AUT_PAS),
        T::Intero("POM_RIP", &R::m_POM_RIP),          T::Intero("SED_PAR", &R::m_SED_PAR),
        T::Intero("SED_DPR", &R::m_SED_DPR),          T::Intero("AUT_TRA", &R::m_AUT_TRA),
    };
    return colonne;
}

TR_Vis_Sonno_Osas::TR_Vis_Sonno_Osas(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

} // namespace vorkan::records
