#include "records/exams/vis_covid.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

const core::TabellaColonne<TR_Vis_Covid> &TR_Vis_Covid::Colonne()
{
    using T = core::TabellaColonne<TR_Vis_Covid>;
    using C = TR_Vis_Covid;
    static const T colonne = {
        T::Intero("COD_VIS", &C::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &C::m_COD_AZI).Chiave(),
        T::Codice("IGG", &C::m_IGG, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato),
        T::Codice("IGM", &C::m_IGM, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato),
        T::Memo("NOT_COV", &C::m_NOT_COV),
    };
    return colonne;
}

TR_Vis_Covid::TR_Vis_Covid(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

} // namespace vorkan::records
