#include "records/exams/vis_ceca.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Vis_Ceca> &TR_Vis_Ceca::Colonne()
{
    using T = TabellaColonne<TR_Vis_Ceca>;
    using R = TR_Vis_Ceca;
    const auto flag = [](const char *nome, int R::*m) {
        return T::Codice(nome, m, ConvertiTriStatoInSN, ConvertiSNInTriStato);
    };
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        flag("TOS_ALZ", &R::m_TOS_ALZ),
        flag("TOS_GIN", &R::m_TOS_GIN),
        flag("TOS_TGN", &R::m_TOS_TGN),
        T::Intero("TOS_ETA", &R::m_TOS_ETA),
        flag("ESP_ALZ", &R::m_ESP_ALZ),
        flag("ESP_GIN", &R::m_ESP_GIN),
        flag("ESP_TGN", &R::m_ESP_TGN),
        T::Intero("ESP_ETA", &R::m_ESP_ETA),
        flag("TSE_I3A", &R::m_TSE_I3A),
        flag("DIS_PRC", &R::m_DIS_PRC),
        flag("DIS_SRS", &R::m_DIS_SRS),
        flag("DIS_CAP", &R::m_DIS_CAP),
        flag("DIS_FRF", &R::m_DIS_FRF),
        flag("DIS_RVS", &R::m_DIS_RVS),
        T::Intero("DIS_ETA", &R::m_DIS_ETA),
        flag("SIB_MAI", &R::m_SIB_MAI),
        flag("SIB_MSO", &R::m_SIB_MSO),
        flag("ASM_GRI", &R::m_ASM_GRI),
        flag("ASM_DSF", &R::m_ASM_DSF),
        flag("ASM_SVE", &R::m_ASM_SVE),
        flag("ASM_MED", &R::m_ASM_MED),
        T::Intero("ASM_PCR", &R::m_ASM_PCR),
        T::Intero("ASM_UCR", &R::m_ASM_UCR),
        flag("ASM_PAR", &R::m_ASM_PAR),
        flag("FUM_ABI", &R::m_FUM_ABI),
        T::Intero("FUM_NSI", &R::m_FUM_NSI),
        T::Intero("FUM_ETA", &R::m_FUM_ETA),
        T::Intero("FUM_SME", &R::m_FUM_SME),
        T::Memo("NOT_CEC", &R::m_NOT_CEC),
    };
    return colonne;
}

TR_Vis_Ceca::TR_Vis_Ceca(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

} // namespace vorkan::records
