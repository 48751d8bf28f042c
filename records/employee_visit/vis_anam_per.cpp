#include "records/employee_visit/vis_anam_per.h"

#include "core/base/conversioni.h"
#include "records/employee_visit/supporto_record.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kTabella = u"VIS_ANAM_PER"_qs;
const QString kCOD_VIS = u"COD_VIS"_qs;
const QString kCOD_AZI = u"COD_AZI"_qs;

} // namespace

TR_Vis_Anam_Per::TR_Vis_Anam_Per(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(kTabella);
    ImpostaChiave(kCOD_VIS, 0);
    ImpostaChiave(kCOD_AZI, 0);
}

TR_Vis_Anam_Per::~TR_Vis_Anam_Per() = default;

void TR_Vis_Anam_Per::RiempiValori(bool)
{
    PulisciValori();
    if (ScriveChiaveProprietario(GetStato()))
        AggiungiValore(kCOD_VIS, m_COD_VIS);
    AggiungiValore(u"PARTO"_qs, m_PARTO);
    AggiungiValore(u"SVI_PSI"_qs, m_SVI_PSI);
    AggiungiValore(u"ATT_FIS"_qs, m_ATT_FIS);
    AggiungiValore(u"ATT_MOT"_qs, m_ATT_MOT);
    AggiungiValore(u"FOR_MAN"_qs, m_FOR_MAN);
    AggiungiValore(u"POR_FRV"_qs, m_POR_FRV);
    AggiungiValore(u"CAFFE"_qs, m_CAFFE);
    AggiungiValore(u"BEVIT"_qs, m_BEVIT);
    AggiungiValore(u"FUMAT"_qs, m_FUMAT);
    AggiungiValore(u"ALV_REG"_qs, m_ALV_REG);
    AggiungiValore(u"HOBBY"_qs, m_HOBBY);
    AggiungiValore(u"GRUPPO"_qs, m_GRUPPO);
    AggiungiValore(u"RH"_qs, m_RH);
    AggiungiValore(u"AVIS"_qs, ConvertiTriStatoInSN(m_AVIS));
    AggiungiValore(u"DIU_REG"_qs, m_DIU_REG);
    AggiungiValore(u"SONNO"_qs, m_SONNO);
    AggiungiValore(u"USO_FAR"_qs, m_USO_FAR);
    AggiungiValore(u"MENAR"_qs, m_MENAR);
    AggiungiValore(u"MENOP"_qs, m_MENOP);
    AggiungiValore(u"ABORT_S"_qs, m_ABORT_S);
    AggiungiValore(u"MESTR"_qs, m_MESTR);
    AggiungiValore(u"GRAVI"_qs, m_GRAVI);
    AggiungiValore(u"ABORT_V"_qs, m_ABORT_V);
    AggiungiValore(u"CONTR"_qs, m_CONTR);
    AggiungiValore(u"CON_GEN"_qs, m_CON_GEN);
    AggiungiValore(u"STR_SCH"_qs, m_STR_SCH);
    AggiungiValore(u"STATURA"_qs, m_STATURA);
    AggiungiValore(u"UNI_ALC"_qs, m_UNI_ALC);
    AggiungiValore(u"FARMACI"_qs, m_FARMACI);
    AggiungiValore(u"PAR_TER"_qs, m_PAR_TER);
    AggiungiValore(u"PAR_PRE"_qs, m_PAR_PRE);
    AggiungiValore(u"FIG_VIV"_qs, m_FIG_VIV);
    AggiungiValore(u"DIGEST"_qs, m_DIGEST);
    AggiungiValore(u"USO_DRO"_qs, ConvertiTriStatoInSN(m_USO_DRO));
    AggiungiValore(u"ASMIGE"_qs, ConvertiTriStatoInSN(m_ASMIGE));
    AggiungiValore(u"RINOC"_qs, ConvertiTriStatoInSN(m_RINOC));
    AggiungiValore(u"DERMA"_qs, ConvertiTriStatoInSN(m_DERMA));
    AggiungiValore(u"DET_DRO"_qs, m_DET_DRO);
    AggiungiValore(u"DIS_ELE"_qs, ConvertiTriStatoInSN(m_DIS_ELE));
    AggiungiValore(u"DES_DIS"_qs, m_DES_DIS);
    AggiungiValore(u"COD_AZI"_qs, m_COD_AZI);
}

void TR_Vis_Anam_Per::LeggiRiga(const Riga &r)
{
    Database *db = GetDatabase();
    m_COD_VIS = int(r.Intero(u"COD_VIS"_qs));
    m_PARTO = int(r.Intero(u"PARTO"_qs));
    m_SVI_PSI = int(r.Intero(u"SVI_PSI"_qs));
    m_ATT_FIS = int(r.Intero(u"ATT_FIS"_qs));
    m_ATT_MOT = r.Reale(u"ATT_MOT"_qs);
    m_FOR_MAN = int(r.Intero(u"FOR_MAN"_qs));
    m_POR_FRV = int(r.Intero(u"POR_FRV"_qs));
    m_CAFFE = int(r.Intero(u"CAFFE"_qs));
    m_BEVIT = int(r.Intero(u"BEVIT"_qs));
    m_FUMAT = int(r.Intero(u"FUMAT"_qs));
    m_ALV_REG = int(r.Intero(u"ALV_REG"_qs));
    SetHOBBY(r.Testo(u"HOBBY"_qs));
    m_GRUPPO = int(r.Intero(u"GRUPPO"_qs));
    m_RH = int(r.Intero(u"RH"_qs));
    m_AVIS = ConvertiSNInTriStato(LeggiCarattere(r, u"AVIS"_qs));
    m_DIU_REG = int(r.Intero(u"DIU_REG"_qs));
    m_SONNO = int(r.Intero(u"SONNO"_qs));
    m_USO_FAR = int(r.Intero(u"USO_FAR"_qs));
    m_MENAR = int(r.Intero(u"MENAR"_qs));
    m_MENOP = int(r.Intero(u"MENOP"_qs));
    m_ABORT_S = int(r.Intero(u"ABORT_S"_qs));
    m_MESTR = int(r.Intero(u"MESTR"_qs));
    m_GRAVI = int(r.Intero(u"GRAVI"_qs));
    m_ABORT_V = int(r.Intero(u"ABORT_V"_qs));
    m_CONTR = int(r.Intero(u"CONTR"_qs));
    m_CON_GEN = int(r.Intero(u"CON_GEN"_qs));
    m_STR_SCH = int(r.Intero(u"STR_SCH"_qs));
    m_STATURA = int(r.Intero(u"STATURA"_qs));
    m_UNI_ALC = int(r.Intero(u"UNI_ALC"_qs));
    m_FARMACI = LeggiMemo(r, u"FARMACI"_qs, db);
    m_PAR_TER = int(r.Intero(u"PAR_TER"_qs));
    m_PAR_PRE = int(r.Intero(u"PAR_PRE"_qs));
    m_FIG_VIV = int(r.Intero(u"FIG_VIV"_qs));
    m_DIGEST = int(r.Intero(u"DIGEST"_qs));
    m_USO_DRO = ConvertiSNInTriStato(LeggiCarattere(r, u"USO_DRO"_qs));
    m_ASMIGE = ConvertiSNInTriStato(LeggiCarattere(r, u"ASMIGE"_qs));
    m_RINOC = ConvertiSNInTriStato(LeggiCarattere(r, u"RINOC"_qs));
    m_DERMA = ConvertiSNInTriStato(LeggiCarattere(r, u"DERMA"_qs));
    m_DET_DRO = r.Testo(u"DET_DRO"_qs);
    m_DIS_ELE = ConvertiSNInTriStato(LeggiCarattere(r, u"DIS_ELE"_qs));
    m_DES_DIS = r.Testo(u"DES_DIS"_qs);
    m_COD_AZI = int(r.Intero(u"COD_AZI"_qs));
    ImpostaChiave(kCOD_VIS, m_COD_VIS);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
}

void TR_Vis_Anam_Per::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Vis_Anam_Per *>(&sorgente);
    if (!s)
        return;
    m_COD_VIS = s->m_COD_VIS;
    m_PARTO = s->m_PARTO;
    m_SVI_PSI = s->m_SVI_PSI;
    m_ATT_FIS = s->m_ATT_FIS;
    m_ATT_MOT = s->m_ATT_MOT;
    m_FOR_MAN = s->m_FOR_MAN;
    m_POR_FRV = s->m_POR_FRV;
    m_CAFFE = s->m_CAFFE;
    m_BEVIT = s->m_BEVIT;
    m_FUMAT = s->m_FUMAT;
    m_ALV_REG = s->m_ALV_REG;
    m_HOBBY = s->m_HOBBY;
    m_GRUPPO = s->m_GRUPPO;
    m_RH = s->m_RH;
    m_AVIS = s->m_AVIS;
    m_DIU_REG = s->m_DIU_REG;
    m_SONNO = s->m_SONNO;
    m_USO_FAR = s->m_USO_FAR;
    m_MENAR = s->m_MENAR;
    m_MENOP = s->m_MENOP;
    m_ABORT_S = s->m_ABORT_S;
    m_MESTR = s->m_MESTR;
    m_GRAVI = s->m_GRAVI;
    m_ABORT_V = s->m_ABORT_V;
    m_CONTR = s->m_CONTR;
    m_CON_GEN = s->m_CON_GEN;
    m_STR_SCH = s->m_STR_SCH;
    m_STATURA = s->m_STATURA;
    m_UNI_ALC = s->m_UNI_ALC;
    m_FARMACI = s->m_FARMACI;
    m_PAR_TER = s->m_PAR_TER;
    m_PAR_PRE = s->m_PAR_PRE;
    m_FIG_VIV = s->m_FIG_VIV;
    m_DIGEST = s->m_DIGEST;
    m_USO_DRO = s->m_USO_DRO;
    m_ASMIGE = s->m_ASMIGE;
    m_RINOC = s->m_RINOC;
    m_DERMA = s->m_DERMA;
    m_DET_DRO = s->m_DET_DRO;
    m_DIS_ELE = s->m_DIS_ELE;
    m_DES_DIS = s->m_DES_DIS;
    m_COD_AZI = s->m_COD_AZI;
}

void TR_Vis_Anam_Per::ScriviXML(pugi::xml_node nodo)
{
    FiglioXML(nodo, "parto", GetParto()->GetDESCRIZ());
    FiglioXML(nodo, "SviPsi", GetSviluppoPsicofisico()->GetDESCRIZ());
    FiglioXML(nodo, "AttFis", GetAttivitaFisica()->GetDESCRIZ());
    FiglioXML(nodo, "AttMot", DecimaleXML(m_ATT_MOT));
    FiglioXML(nodo, "ForMan", GetMangiatore()->GetDESCRIZ());
    FiglioXML(nodo, "PorFrV", m_POR_FRV);
    FiglioXML(nodo, "Caffe", GetCaffe()->GetDESCRIZ());
    FiglioXML(nodo, "Bevit", GetBevitore()->GetDESCRIZ());
    FiglioXML(nodo, "Fumat", GetFumatore()->GetDESCRIZ());
    FiglioXML(nodo, "AlvReg", GetAlvoRegolare()->GetDESCRIZ());
    FiglioXML(nodo, "Hobby", m_HOBBY);
    FiglioXML(nodo, "Gruppo", GetGruppoSanguigno()->GetDESCRIZ());
    FiglioXML(nodo, "RH", GetRH()->GetDESCRIZ());
    FiglioXML(nodo, "Avis", ConvertiTriStatoInSN(m_AVIS));
    FiglioXML(nodo, "DiuReg", GetDiuresi()->GetDESCRIZ());
    FiglioXML(nodo, "Sonno", GetSonno()->GetDESCRIZ());
    FiglioXML(nodo, "UsoFar", GetUsoFarmaci()->GetDESCRIZ());
    FiglioXML(nodo, "Menar", GetMenarca()->GetDESCRIZ());
    FiglioXML(nodo, "Menop", GetMenopausa()->GetDESCRIZ());
    FiglioXML(nodo, "AbortiS", GetAbortiSpontanei()->GetDESCRIZ());
    FiglioXML(nodo, "Mestr", GetMestruazioni()->GetDESCRIZ());
    FiglioXML(nodo, "Gravi", GetGravidanza()->GetDESCRIZ());
    FiglioXML(nodo, "AbortiV", GetAbortiVolontari()->GetDESCRIZ());
    FiglioXML(nodo, "Contr", GetUsoContraccettivi()->GetDESCRIZ());
    FiglioXML(nodo, "ConGen", GetCondizioniGenerali()->GetDESCRIZ());
    FiglioXML(nodo, "StrSch", GetStrutturaScheletrica()->GetDESCRIZ());
    FiglioXML(nodo, "Statura", m_STATURA);
    FiglioXML(nodo, "UniAlc", m_UNI_ALC);
    FiglioXML(nodo, "Farmaci", m_FARMACI);
    FiglioXML(nodo, "ParTer", m_PAR_TER);
    FiglioXML(nodo, "ParPre", m_PAR_PRE);
    FiglioXML(nodo, "FigViv", m_FIG_VIV);
    FiglioXML(nodo, "Digest", GetDigestione()->GetDESCRIZ());
    FiglioXML(nodo, "UsoDroghe", ConvertiTriStatoInSN(m_USO_DRO));
    FiglioXML(nodo, "Asmigene", ConvertiTriStatoInSN(m_ASMIGE));
    FiglioXML(nodo, "Rinocongiuntiviti", ConvertiTriStatoInSN(m_RINOC));
    FiglioXML(nodo, "Dermatologiche", ConvertiTriStatoInSN(m_DERMA));
    FiglioXML(nodo, "DettaglioDroghe", m_DET_DRO);
    FiglioXML(nodo, "HasDispositiviElettronici", ConvertiTriStatoInSN(m_DIS_ELE));
    FiglioXML(nodo, "DesDispositiviElettronici", m_DES_DIS);
}

bool TRL_Vis_Anam_Per::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kTabella, CondizioneSottoRecordVisita(filtro), esattamenteUno);
}

} // namespace vorkan::records
