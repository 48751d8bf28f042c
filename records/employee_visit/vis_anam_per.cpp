#include "records/employee_visit/vis_anam_per.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kTabella = u"VIS_ANAM_PER"_qs;

} // namespace

const TabellaColonne<TR_Vis_Anam_Per> &TR_Vis_Anam_Per::Colonne()
{
    using T = TabellaColonne<TR_Vis_Anam_Per>;
    using A = TR_Vis_Anam_Per;
    static const T colonne = {
        T::Intero("COD_VIS", &A::m_COD_VIS).Chiave(),
        T::Intero("PARTO", &A::m_PARTO),
        T::Intero("SVI_PSI", &A::m_SVI_PSI),
        T::Intero("ATT_FIS", &A::m_ATT_FIS),
        T::Reale("ATT_MOT", &A::m_ATT_MOT),
        T::Intero("FOR_MAN", &A::m_FOR_MAN),
        T::Intero("POR_FRV", &A::m_POR_FRV),
        T::Intero("CAFFE", &A::m_CAFFE),
        T::Intero("BEVIT", &A::m_BEVIT),
        T::Intero("FUMAT", &A::m_FUMAT),
        T::Intero("ALV_REG", &A::m_ALV_REG),
        T::Testo("HOBBY", &A::m_HOBBY, LunghezzaHOBBY),
        T::Intero("GRUPPO", &A::m_GRUPPO),
        T::Intero("RH", &A::m_RH),
        T::Codice("AVIS", &A::m_AVIS, ConvertiTriStatoInSN, ConvertiSNInTriStato),
        T::Intero("DIU_REG", &A::m_DIU_REG),
        T::Intero("SONNO", &A::m_SONNO),
        T::Intero("USO_FAR", &A::m_USO_FAR),
        T::Intero("MENAR", &A::m_MENAR),
        T::Intero("MENOP", &A::m_MENOP),
        T::Intero("ABORT_S", &A::m_ABORT_S),
        T::Intero("MESTR", &A::m_MESTR),
        T::Intero("GRAVI", &A::m_GRAVI),
        T::Intero("ABORT_V", &A::m_ABORT_V),
        T::Intero("CONTR", &A::m_CONTR),
        T::Intero("CON_GEN", &A::m_CON_GEN),
        T::Intero("STR_SCH", &A::m_STR_SCH),
        T::Intero("STATURA", &A::m_STATURA),
        T::Intero("UNI_ALC", &A::m_UNI_ALC),
        T::Memo("FARMACI", &A::m_FARMACI),
        T::Intero("PAR_TER", &A::m_PAR_TER),
        T::Intero("PAR_PRE", &A::m_PAR_PRE),
        T::Intero("FIG_VIV", &A::m_FIG_VIV),
        T::Intero("DIGEST", &A::m_DIGEST),
        T::Codice("USO_DRO", &A::m_USO_DRO, ConvertiTriStatoInSN, ConvertiSNInTriStato),
        T::Codice("ASMIGE", &A::m_ASMIGE, ConvertiTriStatoInSN, ConvertiSNInTriStato),
        T::Codice("RINOC", &A::m_RINOC, ConvertiTriStatoInSN, ConvertiSNInTriStato),
        T::Codice("DERMA", &A::m_DERMA, ConvertiTriStatoInSN, ConvertiSNInTriStato),
        T::Testo("DET_DRO", &A::m_DET_DRO),
        T::Codice("DIS_ELE", &A::m_DIS_ELE, ConvertiTriStatoInSN, ConvertiSNInTriStato),
        T::Testo("DES_DIS", &A::m_DES_DIS),
        T::Intero("COD_AZI", &A::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Vis_Anam_Per::TR_Vis_Anam_Per(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kTabella);
    DichiaraChiavi();
}

TR_Vis_Anam_Per::~TR_Vis_Anam_Per() = default;

bool TRL_Vis_Anam_Per::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kTabella, CondizioneSottoRecordVisita(filtro), esattamenteUno);
}

} // namespace vorkan::records
