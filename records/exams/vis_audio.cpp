#include "records/exams/vis_audio.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

namespace {

// Three letters S/N: a stored text of another length is no plug information at all.
core::Valore scriviTappo(const TR_Vis_Audio &r)
{
    return core::Valore(QString(r.GetTappoCerumeDx() ? u'S' : u'N') + (r.GetTappoCerumeSx() ? u'S' : u'N')
                        + (r.GetTappoCerumeNo() ? u'S' : u'N'));
}
void leggiTappo(TR_Vis_Audio &r, const core::Valore &v)
{
    const QString testo = v.toString();
    const bool tre = testo.size() == 3;
    r.SetTappoCerumeDx(tre && testo.at(0) == u'S');
    r.SetTappoCerumeSx(tre && testo.at(1) == u'S');
    r.SetTappoCerumeNo(tre && testo.at(2) == u'S');
}

// A NULL environment is none, not the silent booth (0).
core::Valore scriviAmbiente(const TR_Vis_Audio &r) { return core::Valore(r.GetAMBIENTE()); }
void leggiAmbiente(TR_Vis_Audio &r, const core::Valore &v) { r.SetAMBIENTE(v.isNull() ? AmbienteNessuno : v.toInt()); }

} // namespace

const core::TabellaColonne<TR_Vis_Audio> &TR_Vis_Audio::Colonne()
{
    using T = core::TabellaColonne<TR_Vis_Audio>;
    using A = TR_Vis_Audio;
    static const T colonne = {
        T::Intero("COD_VIS", &A::m_COD_VIS).Chiave(),
        T::Testo("DD1", &A::m_DD1, 3).Xml("Hz250DxA").Confronto("Visita - Audio - Hz250DxA modificata"),
        T::Testo("DD2", &A::m_DD2, 3).Xml("Hz500DxA").Confronto("Visita - Audio - Hz500DxA modificata"),
        T::Testo("DD3", &A::m_DD3, 3).Xml("Hz1000DxA").Confronto("Visita - Audio - Hz1000DxA modificata"),
        T::Testo("DD4", &A::m_DD4, 3).Xml("Hz2000DxA").Confronto("Visita - Audio - Hz2000DxA modificata"),
        T::Testo("DD5", &A::m_DD5, 3).Xml("Hz3000DxA").Confronto("Visita - Audio - Hz3000DxA modificata"),
        T::Testo("DD6", &A::m_DD6, 3).Xml("Hz4000DxA").Confronto("Visita - Audio - Hz4000DxA modificata"),
        T::Testo("DD7", &A::m_DD7, 3).Xml("Hz6000DxA").Confronto("Visita - Audio - Hz6000DxA modificata"),
        T::Testo("DD8", &A::m_DD8, 3).Xml("Hz8000DxA").Confronto("Visita - Audio - Hz8000DxA modificata"),
        T::Testo("DS1", &A::m_DS1, 3).Xml("Hz250SxA").Confronto("Visita - Audio - Hz250SxA modificata"),
        T::Testo("DS2", &A::m_DS2, 3).Xml("Hz500SxA").Confronto("Visita - Audio - Hz500SxA modificata"),
        T::Testo("DS3", &A::m_DS3, 3).Xml("Hz1000SxA").Confronto("Visita - Audio - Hz1000SxA modificata"),
        T::Testo("DS4", &A::m_DS4, 3).Xml("Hz2000SxA").Confronto("Visita - Audio - Hz2000SxA modificata"),
        T::Testo("DS5", &A::m_DS5, 3).Xml("Hz3000SxA").Confronto("Visita - Audio - Hz3000SxA modificata"),
        T::Testo("DS6", &A::m_DS6, 3).Xml("Hz4000SxA").Confronto("Visita - Audio - Hz4000SxA modificata"),
        T::Testo("DS7", &A::m_DS7, 3).Xml("Hz6000SxA").Confronto("Visita - Audio - Hz6000SxA modificata"),
        T::Testo("DS8", &A::m_DS8, 3).Xml("Hz8000SxA").Confronto("Visita - Audio - Hz8000SxA modificata"),
        T::Testo("DDO1", &A::m_DDO1, 3).Xml("Hz250DxO").Confronto("Visita - Audio - Hz250DxO modificata"),
        T::Testo("DDO2", &A::m_DDO2, 3).Xml("Hz500DxO").Confronto("Visita - Audio - Hz500DxO modificata"),
        T::Testo("DDO3", &A::m_DDO3, 3).Xml("Hz1000DxO").Confronto("Visita - Audio - Hz1000DxO modificata"),
        T::Testo("DDO4", &A::m_DDO4, 3).Xml("Hz2000DxO").Confronto("Visita - Audio - Hz2000DxO modificata"),
        T::Testo("DDO5", &A::m_DDO5, 3).Xml("Hz3000DxO").Confronto("Visita - Audio - Hz3000DxO modificata"),
        T::Testo("DDO6", &A::m_DDO6, 3).Xml("Hz4000DxO").Confronto("Visita - Audio - Hz4000DxO modificata"),
        T::Testo("DDO7", &A::m_DDO7, 3).Xml("Hz6000DxO").Confronto("Visita - Audio - Hz6000DxO modificata"),
        T::Testo("DDO8", &A::m_DDO8, 3).Xml("Hz8000DxO").Confronto("Visita - Audio - Hz8000DxO modificata"),
        T::Testo("DSO1", &A::m_DSO1, 3).Xml("Hz250SxO").Confronto("Visita - Audio - Hz250SxO modificata"),
        T::Testo("DSO2", &A::m_DSO2, 3).Xml("Hz500SxO").Confronto("Visita - Audio - Hz500SxO modificata"),
        T::Testo("DSO3", &A::m_DSO3, 3).Xml("Hz1000SxO").Confronto("Visita - Audio - Hz1000SxO modificata"),
        T::Testo("DSO4", &A::m_DSO4, 3).Xml("Hz2000SxO").Confronto("Visita - Audio - Hz2000SxO modificata"),
        T::Testo("DSO5", &A::m_DSO5, 3).Xml("Hz3000SxO").Confronto("Visita - Audio - Hz3000SxO modificata"),
        T::Testo("DSO6", &A::m_DSO6, 3).Xml("Hz4000SxO").Confronto("Visita - Audio - Hz4000SxO modificata"),
        T::Testo("DSO7", &A::m_DSO7, 3).Xml("Hz6000SxO").Confronto("Visita - Audio - Hz6000SxO modificata"),
        T::Testo("DSO8", &A::m_DSO8, 3).Xml("Hz8000SxO").Confronto("Visita - Audio - Hz8000SxO modificata"),
        T::Intero("MER", &A::m_MER).Xml("MerlDx").Confronto("Visita - Audio - MerlDx modificata"),
        T::Intero("MERS", &A::m_MERS).Xml("MerlSx").Confronto("Visita - Audio - MerlSx modificata"),
        T::Testo("MERLUZZI", &A::m_MERLUZZI, 1).Xml("MerlGen").Confronto("Visita - Audio - MerlGen modificata"),
        T::Intero("AMBIENTE", &A::m_AMBIENTE).Conversione(scriviAmbiente, leggiAmbiente).Xml("Ambiente").Confronto("Visita - Audio - Ambiente modificata"),
        T::Flag("RAFFREDDORE", &A::m_RAFFREDDORE).Xml("Raffreddore").Confronto("Visita - Audio - Raffreddore modificata"),
        T::Testo("TAPPO_CERUME", &A::m_TAPPO_CERUME, 3).Conversione(scriviTappo, leggiTappo),
        T::Testo("DIAGN", &A::m_DIAGN, 255).Xml("Diagnosi").Confronto("Visita - Audio - Diagnosi modificata"),
        T::Intero("ALB_BEA", &A::m_ALB_BEA).Xml("AlberaBeatrice").Confronto("Visita - Audio - AlberaBeatrice modificata"),
        T::Intero("COD_AZI", &A::m_COD_AZI).Chiave(),
        T::Testo("MPB_DX", &A::m_MPB_DX, 10).Xml("MPBDx").Confronto("Visita - Audio - MPBDx modificata"),
        T::Testo("MPB_SX", &A::m_MPB_SX, 10).Xml("MPBSx").Confronto("Visita - Audio - MPBSx modificata"),
        T::Codice("RIP_ACU", &A::m_RIP_ACU, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("RipAcu").Confronto("Visita - Audio - RipAcu modificata"),
        T::Intero("ORE_RIP_ACU", &A::m_ORE_RIP_ACU).Xml("OreRipAcu").Confronto("Visita - Audio - OreRipAcu modificata"),
        T::Codice("VA_VO", &A::m_VA_VO, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("VaVo").Confronto("Visita - Audio - VaVo modificata"),
        T::Codice("RSM_RIS", &A::m_RSM_RIS, core::ConvertiRisultatoAudiometriaRsmInCodice, core::ConvertiCodiceInRisultatoAudiometriaRsm).Xml("RsmRisultato").Confronto("Visita - Audio - RsmRisultato modificata"),
        T::Codice("ESP_FRU", &A::m_ESP_FRU, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("EspoFru").Confronto("Visita - Audio - EspoFru modificata"),
        T::Codice("SOF_OTI", &A::m_SOF_OTI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("SofOti").Confronto("Visita - Audio - SofOti modificata"),
        T::Codice("SOT_DOV", &A::m_SOT_DOV, core::ConvertiLatoInCodice, core::ConvertiCodiceInLato).Xml("SotDov").Confronto("Visita - Audio - SotDov modificata"),
        T::Intero("SOT_ETA", &A::m_SOT_ETA).Xml("SotEta").Confronto("Visita - Audio - SotEta modificata"),
        T::Codice("INT_CHI", &A::m_INT_CHI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("IntChi").Confronto("Visita - Audio - IntChi modificata"),
        T::Codice("TRA_CRA", &A::m_TRA_CRA, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("TraCra").Confronto("Visita - Audio - TraCra modificata"),
        T::Codice("MAL_ORE", &A::m_MAL_ORE, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("MalOre").Confronto("Visita - Audio - MalOre modificata"),
        T::Memo("MAL_QUA", &A::m_MAL_QUA).Xml("MalQua").Confronto("Visita - Audio - MalQua modificata"),
        T::Codice("UFD_STR", &A::m_UFD_STR, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("UfdStr").Confronto("Visita - Audio - UfdStr modificata"),
        T::Codice("UFD_CHI", &A::m_UFD_CHI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("UfdChi").Confronto("Visita - Audio - UfdChi modificata"),
        T::Codice("UFD_AAM", &A::m_UFD_AAM, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("UfdAam").Confronto("Visita - Audio - UfdAam modificata"),
        T::Codice("UFD_SAL", &A::m_UFD_SAL, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("UfdSal").Confronto("Visita - Audio - UfdSal modificata"),
        T::Codice("UFD_DIU", &A::m_UFD_DIU, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("UfdDiu").Confronto("Visita - Audio - UfdDiu modificata"),
        T::Codice("ESP_AGO", &A::m_ESP_AGO, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("EspAgo").Confronto("Visita - Audio - EspAgo modificata"),
        T::Memo("AGO_QUA", &A::m_AGO_QUA).Xml("AgoQua").Confronto("Visita - Audio - AgoQua modificata"),
        T::Codice("USA_INS", &A::m_USA_INS, core::ConvertiUsoProtesiInCodice, core::ConvertiCodiceInUsoProtesi).Xml("UsaIns").Confronto("Visita - Audio - UsaIns modificata"),
        T::Codice("USA_CUF", &A::m_USA_CUF, core::ConvertiUsoProtesiInCodice, core::ConvertiCodiceInUsoProtesi).Xml("UsaCuf").Confronto("Visita - Audio - UsaCuf modificata"),
        T::Codice("SEC_UDI", &A::m_SEC_UDI, core::ConvertiSecchezzaUditoInCodice, core::ConvertiCodiceInSecchezzaUdito).Xml("SecUdi").Confronto("Visita - Audio - SecUdi modificata"),
        T::Testo("TEM_CAL", &A::m_TEM_CAL, 50).Xml("TemCal").Confronto("Visita - Audio - TemCal modificata"),
        T::Codice("CAL_INS", &A::m_CAL_INS, core::ConvertiCaloInsorgenzaInCodice, core::ConvertiCodiceInCaloInsorgenza).Xml("CalIns").Confronto("Visita - Audio - CalIns modificata"),
        T::Codice("RON_SIB", &A::m_RON_SIB, core::ConvertiUsoProtesiInCodice, core::ConvertiCodiceInUsoProtesi).Xml("RonSib").Confronto("Visita - Audio - RonSib modificata"),
        T::Codice("RON_QUA", &A::m_RON_QUA, core::ConvertiRonzioQualitaInCodice, core::ConvertiCodiceInRonzioQualita).Xml("RonQua").Confronto("Visita - Audio - RonQua modificata"),
        T::Memo("ALT_DIS", &A::m_ALT_DIS).Xml("AltDis").Confronto("Visita - Audio - AltDis modificata"),
        T::Memo("NOT_SCA", &A::m_NOT_SCA).Xml("NotSca").Confronto("Visita - Audio - NotSca modificata"),
    };
    return colonne;
}

TR_Vis_Audio::TR_Vis_Audio(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

} // namespace vorkan::records
