#include "records/employee_visit/vis_sottorecord.h"

#include "core/base/conversioni.h"
#include "core/filters/termini.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kCOD_VIS = u"COD_VIS"_qs;
const QString kCOD_AZI = u"COD_AZI"_qs;
const QString kVisRischi = u"VIS_RISCHI"_qs;
const QString kVisPrgSrvSan = u"VIS_PRG_SRV_SAN"_qs;
const QString kVisVaccinazioni = u"VIS_VACCINAZIONI"_qs;
const QString kVisLavPrec = u"VIS_LAV_PREC"_qs;
const QString kVisMalPro = u"VIS_MAL_PRO"_qs;

} // namespace


// ---------------------------------------------------------------- TR_Vis_Rischio

TR_Vis_Rischio::TR_Vis_Rischio(TStatoRecord stato, Database *db)
    : ConEsposizione(stato, db)
{
    SetTabella(kVisRischi);
    ImpostaChiave(kCOD_VIS, 0);
    ImpostaChiave(kCOD_AZI, 0);
    ImpostaChiave(u"COD_RIS"_qs, 0);
}

bool TR_Vis_Rischio::IsRischioRumore() { return GetRischio()->GetDESCRIZ().toUpper().contains(u"RUMORE"_qs); }

void TR_Vis_Rischio::RiempiValori(bool)
{
    PulisciValori();
    if (ScriveChiaveProprietario(GetStato()))
        AggiungiValore(kCOD_VIS, m_COD_VIS);
    AggiungiValoriEsposizione();
    AggiungiValore(u"IDO_PRZ"_qs, Valore::Flag(m_IDO_PRZ));
    AggiungiValore(u"NON_IDO"_qs, Valore::Flag(m_NON_IDO));
    AggiungiValore(kCOD_AZI, m_COD_AZI);
}

void TR_Vis_Rischio::LeggiRiga(const Riga &r)
{
    m_COD_VIS = int(r.Intero(kCOD_VIS));
    m_COD_AZI = int(r.Intero(kCOD_AZI));
    LeggiEsposizione(r);
    m_IDO_PRZ = r.Flag(u"IDO_PRZ"_qs);
    m_NON_IDO = r.Flag(u"NON_IDO"_qs);
    ImpostaChiave(kCOD_VIS, m_COD_VIS);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
    ImpostaChiave(u"COD_RIS"_qs, GetCOD_RIS());
}

void TR_Vis_Rischio::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Vis_Rischio *>(&sorgente);
    if (!s)
        return;
    m_COD_VIS = s->m_COD_VIS;
    m_COD_AZI = s->m_COD_AZI;
    CopiaEsposizione(*s);
    m_IDO_PRZ = s->m_IDO_PRZ;
    m_NON_IDO = s->m_NON_IDO;
}

void TR_Vis_Rischio::ScriviXML(pugi::xml_node nodo)
{
    ScriviEsposizioneXML(nodo);
    FiglioFlagXML(nodo, "IdoPrz", m_IDO_PRZ);
    FiglioFlagXML(nodo, "NonIdo", m_NON_IDO);
}

bool TRL_Vis_Rischio::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisRischi, CondizioneSottoRecordVisita(filtro), esattamenteUno);
}

bool TRL_Vis_Rischio::CaricaPerChiave(const TFiltroVisitaRischio &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisRischi, CondizioneFiltro(filtro), esattamenteUno);
}

// ---------------------------------------------------------------- TR_Vis_Prg_Srv_San

TR_Vis_Prg_Srv_San::TR_Vis_Prg_Srv_San(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(kVisPrgSrvSan);
    ImpostaChiave(kCOD_VIS, 0);
    ImpostaChiave(kCOD_AZI, 0);
    ImpostaChiave(u"COD_ESA"_qs, 0);
    ImpostaChiave(u"COD_SCA"_qs, 0);
}

TR_Vis_Prg_Srv_San::~TR_Vis_Prg_Srv_San() = default;

TR_Esame *TR_Vis_Prg_Srv_San::GetEsame() { return CaricaVoce(m_esame, *this, m_COD_ESA); }

TR_Scadenza *TR_Vis_Prg_Srv_San::GetScadenza() { return CaricaVoce(m_scadenza, *this, m_COD_SCA); }

void TR_Vis_Prg_Srv_San::RiempiValori(bool)
{
    PulisciValori();
    if (ScriveChiaveProprietario(GetStato()))
        AggiungiValore(kCOD_VIS, m_COD_VIS);
    AggiungiValore(u"COD_ESA"_qs, m_COD_ESA);
    AggiungiValore(u"COD_SCA"_qs, m_COD_SCA);
    AggiungiValore(kCOD_AZI, m_COD_AZI);
}

void TR_Vis_Prg_Srv_San::LeggiRiga(const Riga &r)
{
    m_COD_VIS = int(r.Intero(kCOD_VIS));
    m_COD_AZI = int(r.Intero(kCOD_AZI));
    m_COD_ESA = int(r.Intero(u"COD_ESA"_qs));
    m_COD_SCA = int(r.Intero(u"COD_SCA"_qs));
    ImpostaChiave(kCOD_VIS, m_COD_VIS);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
    ImpostaChiave(u"COD_ESA"_qs, m_COD_ESA);
    ImpostaChiave(u"COD_SCA"_qs, m_COD_SCA);
}

void TR_Vis_Prg_Srv_San::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Vis_Prg_Srv_San *>(&sorgente);
    if (!s)
        return;
    m_COD_VIS = s->m_COD_VIS;
    m_COD_AZI = s->m_COD_AZI;
    m_COD_ESA = s->m_COD_ESA;
    m_COD_SCA = s->m_COD_SCA;
}

void TR_Vis_Prg_Srv_San::ScriviXML(pugi::xml_node nodo)
{
    FiglioXML(nodo, "esame", GetEsame()->GetDESCRIZ());
    FiglioXML(nodo, "scadenza", GetScadenza()->GetDESCRIZ());
}

bool TRL_Vis_Prg_Srv_San::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisPrgSrvSan, CondizioneSottoRecordVisita(filtro), esattamenteUno);
}

bool TRL_Vis_Prg_Srv_San::CaricaPerChiave(const TFiltroVisitaPrgSrvSan &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisPrgSrvSan, CondizioneFiltro(filtro), esattamenteUno);
}

// ---------------------------------------------------------------- TR_Vis_Vaccinazione

TR_Vis_Vaccinazione::TR_Vis_Vaccinazione(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(kVisVaccinazioni);
    ImpostaChiave(kCOD_VIS, 0);
    ImpostaChiave(kCOD_AZI, 0);
    ImpostaChiave(u"COD_VAC"_qs, 0);
    ImpostaChiave(u"DAT_VAC"_qs, QDate());
}

TR_Vis_Vaccinazione::~TR_Vis_Vaccinazione() = default;

TR_Vaccinazione *TR_Vis_Vaccinazione::GetVaccinazione()
{
    return CaricaVoce(m_vaccinazione, *this, m_COD_VAC);
}

void TR_Vis_Vaccinazione::RiempiValori(bool)
{
    PulisciValori();
    if (ScriveChiaveProprietario(GetStato()))
        AggiungiValore(kCOD_VIS, m_COD_VIS);
    AggiungiValore(u"COD_VAC"_qs, m_COD_VAC);
    AggiungiValore(u"DAT_VAC"_qs, m_DAT_VAC);
    AggiungiValore(u"PER_VAC"_qs, m_PER_VAC);
    AggiungiValore(kCOD_AZI, m_COD_AZI);
    AggiungiValore(u"NOT_VAC"_qs, m_NOT_VAC);
    AggiungiValore(u"DAT_SCA"_qs, m_DAT_SCA);
    AggiungiValore(u"FATTUR"_qs, Valore::Flag(m_FATTUR));
    AggiungiValore(u"NUM_FAT"_qs, m_NUM_FAT);
    AggiungiValore(u"ANN_FAT"_qs, m_ANN_FAT);
}

void TR_Vis_Vaccinazione::LeggiRiga(const Riga &r)
{
    m_COD_VIS = int(r.Intero(kCOD_VIS));
    m_COD_AZI = int(r.Intero(kCOD_AZI));
    m_COD_VAC = int(r.Intero(u"COD_VAC"_qs));
    m_DAT_VAC = r.Data(u"DAT_VAC"_qs);
    m_PER_VAC = r.Testo(u"PER_VAC"_qs);
    m_NOT_VAC = LeggiMemo(r, u"NOT_VAC"_qs, GetDatabase());
    m_DAT_SCA = r.Data(u"DAT_SCA"_qs);
    m_FATTUR = r.Flag(u"FATTUR"_qs);
    m_NUM_FAT = r.Testo(u"NUM_FAT"_qs);
    m_ANN_FAT = int(r.Intero(u"ANN_FAT"_qs));
    ImpostaChiave(kCOD_VIS, m_COD_VIS);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
    ImpostaChiave(u"COD_VAC"_qs, m_COD_VAC);
    // The stored moment, so that a date carrying a time of day still finds its row.
    ImpostaChiave(u"DAT_VAC"_qs, r.Campo(u"DAT_VAC"_qs));
}

void TR_Vis_Vaccinazione::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Vis_Vaccinazione *>(&sorgente);
    if (!s)
        return;
    m_COD_VIS = s->m_COD_VIS;
    m_COD_AZI = s->m_COD_AZI;
    m_COD_VAC = s->m_COD_VAC;
    m_DAT_VAC = s->m_DAT_VAC;
    m_PER_VAC = s->m_PER_VAC;
    m_NOT_VAC = s->m_NOT_VAC;
    m_DAT_SCA = s->m_DAT_SCA;
    m_FATTUR = s->m_FATTUR;
    m_NUM_FAT = s->m_NUM_FAT;
    m_ANN_FAT = s->m_ANN_FAT;
}

void TR_Vis_Vaccinazione::ScriviXML(pugi::xml_node nodo)
{
    FiglioXML(nodo, "CodVac", m_COD_VAC);
    FiglioXML(nodo, "DesVac", GetVaccinazione()->GetDESCRIZ());
    FiglioDataXML(nodo, "DatVac", m_DAT_VAC);
    FiglioXML(nodo, "PerVac", m_PER_VAC);
    FiglioXML(nodo, "NotVac", m_NOT_VAC);
    FiglioDataXML(nodo, "DatSca", m_DAT_SCA);
    FiglioFlagXML(nodo, "Fatturabile", m_FATTUR);
    FiglioXML(nodo, "NumeroFattura", m_NUM_FAT);
    FiglioXML(nodo, "AnnoFattura", m_ANN_FAT);
}

QString TRL_Vis_Vaccinazione::GeneraOrderBy(const QString &) { return u" ORDER BY DAT_VAC"_qs; }

bool TRL_Vis_Vaccinazione::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    ComandoSql condizione = CondizioneSottoRecordVisita(filtro);
    termini::AggiungiFattura(condizione, filtro.GetNUM_FAT(), filtro.GetANN_FAT());
    return CaricaCondizione(kVisVaccinazioni, condizione, esattamenteUno);
}

bool TRL_Vis_Vaccinazione::CaricaPerFiltro(const TFiltroVisitaVaccinazione &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisVaccinazioni, CondizioneFiltro(filtro), esattamenteUno);
}

// ---------------------------------------------------------------- TR_Vis_Lav_Prec

TR_Vis_Lav_Prec::TR_Vis_Lav_Prec(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(kVisLavPrec);
    ImpostaChiave(kCOD_VIS, 0);
    ImpostaChiave(kCOD_AZI, 0);
    ImpostaChiave(u"DAT_INI"_qs, QDate());
    ImpostaChiave(u"DAT_FIN"_qs, QDate());
    ImpostaChiave(u"PERIODO"_qs, QString());
}

void TR_Vis_Lav_Prec::RiempiValori(bool)
{
    PulisciValori();
    if (ScriveChiaveProprietario(GetStato()))
        AggiungiValore(kCOD_VIS, m_COD_VIS);
    AggiungiValore(u"DAT_INI"_qs, m_DAT_INI);
    AggiungiValore(u"DAT_FIN"_qs, m_DAT_FIN);
    AggiungiValore(u"PERIODO"_qs, m_PERIODO);
    AggiungiValore(u"AZIENDA"_qs, m_AZIENDA);
    AggiungiValore(u"COD_MAN"_qs, m_COD_MAN);
    AggiungiValore(u"MAN_DES"_qs, m_MAN_DES);
    AggiungiValore(u"RISCHI"_qs, m_RISCHI);
    AggiungiValore(u"REPARTO"_qs, m_REPARTO);
    AggiungiValore(u"CONTRATTO"_qs, m_CONTRATTO);
    AggiungiValore(u"DESCRIZ"_qs, m_DESCRIZ);
    AggiungiValore(kCOD_AZI, m_COD_AZI);
}

void TR_Vis_Lav_Prec::LeggiRiga(const Riga &r)
{
    m_COD_VIS = int(r.Intero(kCOD_VIS));
    m_COD_AZI = int(r.Intero(kCOD_AZI));
    m_DAT_INI = r.Data(u"DAT_INI"_qs);
    m_DAT_FIN = r.Data(u"DAT_FIN"_qs);
    SetPERIODO(r.Testo(u"PERIODO"_qs));
    SetAZIENDA(r.Testo(u"AZIENDA"_qs));
    m_COD_MAN = int(r.Intero(u"COD_MAN"_qs));
    SetMAN_DES(r.Testo(u"MAN_DES"_qs));
    SetRISCHI(r.Testo(u"RISCHI"_qs));
    SetREPARTO(r.Testo(u"REPARTO"_qs));
    SetCONTRATTO(r.Testo(u"CONTRATTO"_qs));
    m_DESCRIZ = LeggiMemo(r, u"DESCRIZ"_qs, GetDatabase());
    ImpostaChiave(kCOD_VIS, m_COD_VIS);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
    ImpostaChiave(u"DAT_INI"_qs, r.Campo(u"DAT_INI"_qs));
    ImpostaChiave(u"DAT_FIN"_qs, r.Campo(u"DAT_FIN"_qs));
    ImpostaChiave(u"PERIODO"_qs, r.Campo(u"PERIODO"_qs));
}

void TR_Vis_Lav_Prec::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Vis_Lav_Prec *>(&sorgente);
    if (!s)
        return;
    m_COD_VIS = s->m_COD_VIS;
    m_COD_AZI = s->m_COD_AZI;
    m_DAT_INI = s->m_DAT_INI;
    m_DAT_FIN = s->m_DAT_FIN;
    m_PERIODO = s->m_PERIODO;
    m_AZIENDA = s->m_AZIENDA;
    m_COD_MAN = s->m_COD_MAN;
    m_MAN_DES = s->m_MAN_DES;
    m_RISCHI = s->m_RISCHI;
    m_REPARTO = s->m_REPARTO;
    m_CONTRATTO = s->m_CONTRATTO;
    m_DESCRIZ = s->m_DESCRIZ;
}

void TR_Vis_Lav_Prec::ScriviXML(pugi::xml_node nodo) const
{
    FiglioDataXML(nodo, "DatIni", m_DAT_INI);
    FiglioDataXML(nodo, "DatFin", m_DAT_FIN);
    FiglioXML(nodo, "Periodo", m_PERIODO);
    FiglioXML(nodo, "AziendaLP", m_AZIENDA);
    FiglioXML(nodo, "DescrizioneMansione", m_MAN_DES);
    FiglioXML(nodo, "Rischi", m_RISCHI);
    FiglioXML(nodo, "Reparto", m_REPARTO);
    FiglioXML(nodo, "Contratto", m_CONTRATTO);
    FiglioXML(nodo, "DescrizioneCompleta", m_DESCRIZ);
}

bool TRL_Vis_Lav_Prec::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisLavPrec, CondizioneSottoRecordVisita(filtro), esattamenteUno);
}

bool TRL_Vis_Lav_Prec::CaricaPerChiave(const TFiltroVisitaLavoroPrecedente &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisLavPrec, CondizioneFiltro(filtro), esattamenteUno);
}

// ---------------------------------------------------------------- TR_Vis_Mal_Pro

TR_Vis_Mal_Pro::TR_Vis_Mal_Pro(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(kVisMalPro);
    ImpostaChiave(kCOD_VIS, 0);
    ImpostaChiave(kCOD_AZI, 0);
    ImpostaChiave(u"DAT_MAL"_qs, QDate());
}

void TR_Vis_Mal_Pro::RiempiValori(bool)
{
    PulisciValori();
    if (ScriveChiaveProprietario(GetStato()))
        AggiungiValore(kCOD_VIS, m_COD_VIS);
    AggiungiValore(u"DES_MAL"_qs, m_DES_MAL);
    AggiungiValore(u"DAT_MAL"_qs, m_DAT_MAL);
    AggiungiValore(kCOD_AZI, m_COD_AZI);
    AggiungiValore(u"IDENT"_qs, m_IDENT);
    AggiungiValore(u"RIC_INA"_qs, ConvertiTriStatoInSN(m_RIC_INA));
    AggiungiValore(u"PUN_INV"_qs, m_PUN_INV);
}

void TR_Vis_Mal_Pro::LeggiRiga(const Riga &r)
{
    m_COD_VIS = int(r.Intero(kCOD_VIS));
    m_COD_AZI = int(r.Intero(kCOD_AZI));
    SetDES_MAL(r.Testo(u"DES_MAL"_qs));
    m_DAT_MAL = r.Data(u"DAT_MAL"_qs);
    SetIDENT(r.Testo(u"IDENT"_qs));
    m_RIC_INA = ConvertiSNInTriStato(LeggiCarattere(r, u"RIC_INA"_qs));
    m_PUN_INV = int(r.Intero(u"PUN_INV"_qs));
    ImpostaChiave(kCOD_VIS, m_COD_VIS);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
    ImpostaChiave(u"DAT_MAL"_qs, r.Campo(u"DAT_MAL"_qs));
}

void TR_Vis_Mal_Pro::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Vis_Mal_Pro *>(&sorgente);
    if (!s)
        return;
    m_COD_VIS = s->m_COD_VIS;
    m_COD_AZI = s->m_COD_AZI;
    m_DES_MAL = s->m_DES_MAL;
    m_DAT_MAL = s->m_DAT_MAL;
    m_IDENT = s->m_IDENT;
    m_RIC_INA = s->m_RIC_INA;
    m_PUN_INV = s->m_PUN_INV;
}

void TR_Vis_Mal_Pro::ScriviXML(pugi::xml_node nodo) const
{
    FiglioXML(nodo, "DesMal", m_DES_MAL);
    FiglioDataXML(nodo, "DatMal", m_DAT_MAL);
    FiglioXML(nodo, "Identificativo", m_IDENT);
    FiglioXML(nodo, "RicIna", ConvertiTriStatoInSN(m_RIC_INA));
    FiglioXML(nodo, "PunInv", m_PUN_INV);
}

bool TRL_Vis_Mal_Pro::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    ComandoSql condizione = CondizioneSottoRecordVisita(filtro);
    if (!filtro.GetListaCOD_STA().isEmpty()) {
        // The sites of the employees' current departments.
        ComandoSql t(u"EXISTS (SELECT * FROM VISITE MV, DIPENDENTI MD, REPARTI MR WHERE MV.COD_VIS = VIS_MAL_PRO.COD_VIS"
                     " AND MV.COD_AZI = VIS_MAL_PRO.COD_AZI AND MD.COD_DIP = MV.COD_DIP AND MD.COD_AZI = MV.COD_AZI"
                     " AND MD.COD_REP = MR.COD_REP AND "_qs);
        ComandoSql siti;
        termini::AggiungiLista(siti, u"MR.COD_STA"_qs, filtro.GetListaCOD_STA());
        AccodaAnd(condizione, t.Accoda(siti).Testo(u")"_qs));
    }
    return CaricaCondizione(kVisMalPro, condizione, esattamenteUno);
}

bool TRL_Vis_Mal_Pro::CaricaPerChiave(const TFiltroVisitaMalattiaProfessionale &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisMalPro, CondizioneFiltro(filtro), esattamenteUno);
}

} // namespace vorkan::records
