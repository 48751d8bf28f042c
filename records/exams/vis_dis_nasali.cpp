#include "records/exams/vis_dis_nasali.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

namespace {

constexpr const char *kRigaDisNas = "Visita - Dis. Nas. -  modificata";

} // namespace

const TabellaColonne<TR_Vis_Dis_Nasali> &TR_Vis_Dis_Nasali::Colonne()
{
    using T = TabellaColonne<TR_Vis_Dis_Nasali>;
    using R = TR_Vis_Dis_Nasali;
    const auto flag = [](const char *nome, int R::*m, const char *xml) {
        return T::Codice(nome, m, ConvertiTriStatoInSN, ConvertiSNInTriStato).Xml(xml).Confronto(kRigaDisNas);
    };
    const auto lato = [](const char *nome, int R::*m, const char *xml) {
        return T::Codice(nome, m, ConvertiDisturbiNasaliInCodice, ConvertiCodiceInDisturbiNasali)
            .Xml(xml)
            .Confronto(kRigaDisNas);
    };
    const auto anno = [](const char *nome, int R::*m, const char *xml) {
        return T::Intero(nome, m).Xml(xml).Confronto(kRigaDisNas);
    };
    const auto testo = [](const char *nome, QString R::*m, const char *xml) {
        return T::Testo(nome, m, LunghezzaTesto).Xml(xml).Confronto(kRigaDisNas);
    };
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        flag("INT_CHI_NAS", &R::m_INT_CHI_NAS, "Interventi"),
        anno("INT_CHI_ANN", &R::m_INT_CHI_ANN, "InterventiAnno"),
        flag("TRA_NAS_INT", &R::m_TRA_NAS_INT, "TraumiIntervento"),
        anno("TRA_NAS_ANN", &R::m_TRA_NAS_ANN, "TraumiIntervAnno"),
        flag("UTI_FAR_NAS", &R::m_UTI_FAR_NAS, "UtilizzaFarmaci"),
        testo("UTI_FAR_TEM", &R::m_UTI_FAR_TEM, "UtilizzaFarTempo"),
        lato("PER_SAN_NAS", &R::m_PER_SAN_NAS, "PerditeSangue"),
        testo("PER_SAN_TEM", &R::m_PER_SAN_TEM, "PerditeSangTempo"),
        lato("RES_BEN_NAS", &R::m_RES_BEN_NAS, "RespiraBene"),
        testo("RES_BEN_TEM", &R::m_RES_BEN_TEM, "RespiraBeneTempo"),
        lato("SEN_MEN_ODO", &R::m_SEN_MEN_ODO, "SentireMenoOdori"),
        testo("SEN_MEN_TEM", &R::m_SEN_MEN_TEM, "SentireMenoOdoriTempo"),
        lato("SEN_FORMICO", &R::m_SEN_FORMICO, "SentireFormicolii"),
        testo("SEN_FOR_TEM", &R::m_SEN_FOR_TEM, "SentireFormicTempo"),
        flag("TUM_GEN_SUP", &R::m_TUM_GEN_SUP, "TumefazioneGengSup"),
        testo("TUM_GEN_TEM", &R::m_TUM_GEN_TEM, "TumefazioneGSTempo"),
        flag("MAL_TES_FRO", &R::m_MAL_TES_FRO, "MalTestaFrontale"),
        testo("MAL_TES_TEM", &R::m_MAL_TES_TEM, "MalTestaFroTempo"),
        testo("NOTE", &R::m_NOTE, "Note"),
    };
    return colonne;
}

TR_Vis_Dis_Nasali::TR_Vis_Dis_Nasali(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

TR_Vis_Dis_Nasali::~TR_Vis_Dis_Nasali() = default;

int TR_Vis_Dis_Nasali::ConfrontaImportazione(const TR_Vis_Dis_Nasali &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

} // namespace vorkan::records
