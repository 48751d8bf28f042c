#include "records/employee_visit/dipendente_sottorecord.h"

#include "core/base/conversioni.h"
#include "records/employee_visit/supporto_record.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kDipRis = u"DIP_RIS"_qs;
const QString kDipPrgSrvSan = u"DIP_PRG_SRV_SAN"_qs;
const QString kDipVac = u"DIP_VAC"_qs;
const QString kCOD_DIP = u"COD_DIP"_qs;
const QString kCOD_AZI = u"COD_AZI"_qs;

} // namespace

// ---------------------------------------------------------------- TR_Dip_Ris

TR_Dip_Ris::TR_Dip_Ris(TStatoRecord stato, Database *db)
    : ConEsposizione(stato, db)
{
    SetTabella(kDipRis);
    ImpostaChiave(kCOD_DIP, 0);
    ImpostaChiave(u"COD_RIS"_qs, 0);
    ImpostaChiave(kCOD_AZI, 0);
}

void TR_Dip_Ris::RiempiValori(bool)
{
    PulisciValori();
    if (ScriveChiaveProprietario(GetStato()))
        AggiungiValore(kCOD_DIP, m_COD_DIP);
    AggiungiValoriEsposizione();
    AggiungiValore(kCOD_AZI, m_COD_AZI);
}

void TR_Dip_Ris::LeggiRiga(const Riga &r)
{
    m_COD_DIP = int(r.Intero(kCOD_DIP));
    LeggiEsposizione(r);
    m_COD_AZI = int(r.Intero(kCOD_AZI));
    ImpostaChiave(kCOD_DIP, m_COD_DIP);
    ImpostaChiave(u"COD_RIS"_qs, GetCOD_RIS());
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
}

void TR_Dip_Ris::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Dip_Ris *>(&sorgente);
    if (!s)
        return;
    m_COD_DIP = s->m_COD_DIP;
    CopiaEsposizione(*s);
    m_COD_AZI = s->m_COD_AZI;
}

void TR_Dip_Ris::ScriviXML(pugi::xml_node nodo)
{
    ScriviEsposizioneXML(nodo);
}

bool TRL_Dip_Ris::CaricaPerDipendente(const TFiltroDipendente &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipRis, CondizioneSottoRecordDipendente(filtro), esattamenteUno);
}

bool TRL_Dip_Ris::CaricaPerFiltro(const TFiltroDipendenteRischio &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipRis, CondizioneFiltro(filtro), esattamenteUno);
}

// ---------------------------------------------------------------- TR_Dip_Prg_Srv_San

TR_Dip_Prg_Srv_San::TR_Dip_Prg_Srv_San(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(kDipPrgSrvSan);
    ImpostaChiave(kCOD_DIP, 0);
    ImpostaChiave(u"COD_ESA"_qs, 0);
    ImpostaChiave(u"COD_SCA"_qs, 0);
    ImpostaChiave(kCOD_AZI, 0);
}

TR_Dip_Prg_Srv_San::~TR_Dip_Prg_Srv_San() = default;

TR_Esame *TR_Dip_Prg_Srv_San::GetEsame() { return CaricaVoce(m_esame, *this, m_COD_ESA); }

TR_Scadenza *TR_Dip_Prg_Srv_San::GetScadenza() { return CaricaVoce(m_scadenza, *this, m_COD_SCA); }

void TR_Dip_Prg_Srv_San::RiempiValori(bool)
{
    PulisciValori();
    if (ScriveChiaveProprietario(GetStato()))
        AggiungiValore(kCOD_DIP, m_COD_DIP);
    AggiungiValore(u"COD_ESA"_qs, m_COD_ESA);
    AggiungiValore(u"COD_SCA"_qs, m_COD_SCA);
    AggiungiValore(u"TIP_VIM"_qs, ConvertiTipoVisitaProtocolloInCodice(m_TIP_VIM));
    AggiungiValore(kCOD_AZI, m_COD_AZI);
}

void TR_Dip_Prg_Srv_San::LeggiRiga(const Riga &r)
{
    m_COD_DIP = int(r.Intero(kCOD_DIP));
    m_COD_ESA = int(r.Intero(u"COD_ESA"_qs));
    m_COD_SCA = int(r.Intero(u"COD_SCA"_qs));
    m_TIP_VIM = ConvertiCodiceTipoVisita(LeggiCarattere(r, u"TIP_VIM"_qs));
    m_COD_AZI = int(r.Intero(kCOD_AZI));
    ImpostaChiave(kCOD_DIP, m_COD_DIP);
    ImpostaChiave(u"COD_ESA"_qs, m_COD_ESA);
    ImpostaChiave(u"COD_SCA"_qs, m_COD_SCA);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
}

void TR_Dip_Prg_Srv_San::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Dip_Prg_Srv_San *>(&sorgente);
    if (!s)
        return;
    m_COD_DIP = s->m_COD_DIP;
    m_COD_ESA = s->m_COD_ESA;
    m_COD_SCA = s->m_COD_SCA;
    m_TIP_VIM = s->m_TIP_VIM;
    m_COD_AZI = s->m_COD_AZI;
}

void TR_Dip_Prg_Srv_San::ScriviXML(pugi::xml_node nodo)
{
    FiglioXML(nodo, "esame", GetEsame()->GetDESCRIZ());
    FiglioXML(nodo, "scadenza", GetScadenza()->GetDESCRIZ());
    FiglioXML(nodo, "TipoVM", m_TIP_VIM);
}

bool TRL_Dip_Prg_Srv_San::CaricaPerDipendente(const TFiltroDipendente &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipPrgSrvSan, CondizioneSottoRecordDipendente(filtro), esattamenteUno);
}

bool TRL_Dip_Prg_Srv_San::CaricaPerFiltro(const TFiltroDipendentePSS &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipPrgSrvSan, CondizioneFiltro(filtro), esattamenteUno);
}

// ---------------------------------------------------------------- TR_Dip_Vaccinazioni

TR_Dip_Vaccinazioni::TR_Dip_Vaccinazioni(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(kDipVac);
    ImpostaChiave(kCOD_DIP, 0);
    ImpostaChiave(u"COD_VAC"_qs, 0);
    ImpostaChiave(kCOD_AZI, 0);
}

void TR_Dip_Vaccinazioni::RiempiValori(bool)
{
    PulisciValori();
    if (ScriveChiaveProprietario(GetStato()))
        AggiungiValore(kCOD_DIP, m_COD_DIP);
    AggiungiValore(u"COD_VAC"_qs, ConvertiVaccinazioneInCodice(m_COD_VAC));
    AggiungiValore(u"TIP_OBB"_qs, ConvertiObbligoVaccinaleInCodice(m_TIP_OBB));
    AggiungiValore(kCOD_AZI, m_COD_AZI);
}

void TR_Dip_Vaccinazioni::LeggiRiga(const Riga &r)
{
    m_COD_DIP = int(r.Intero(kCOD_DIP));
    const QString lettera = LeggiCarattere(r, u"COD_VAC"_qs);
    m_COD_VAC = ConvertiCodiceInVaccinazione(lettera);
    m_TIP_OBB = ConvertiCodiceInObbligoVaccinale(LeggiCarattere(r, u"TIP_OBB"_qs));
    m_COD_AZI = int(r.Intero(kCOD_AZI));
    ImpostaChiave(kCOD_DIP, m_COD_DIP);
    // The stored letter, so that a row with a letter outside the table stays addressable.
    ImpostaChiave(u"COD_VAC"_qs, lettera);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
}

void TR_Dip_Vaccinazioni::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Dip_Vaccinazioni *>(&sorgente);
    if (!s)
        return;
    m_COD_DIP = s->m_COD_DIP;
    m_COD_VAC = s->m_COD_VAC;
    m_TIP_OBB = s->m_TIP_OBB;
    m_COD_AZI = s->m_COD_AZI;
}

void TR_Dip_Vaccinazioni::ScriviXML(pugi::xml_node nodo) const
{
    FiglioXML(nodo, "Vaccinazione", ConvertiVaccinazioneInCodice(m_COD_VAC));
    FiglioXML(nodo, "Obbligatorieta", ConvertiObbligoVaccinaleInCodice(m_TIP_OBB));
}

bool TRL_Dip_Vaccinazioni::CaricaPerDipendente(const TFiltroDipendente &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipVac, CondizioneSottoRecordDipendente(filtro), esattamenteUno);
}

bool TRL_Dip_Vaccinazioni::CaricaPerFiltro(const TFiltroDipendenteVaccinazione &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipVac, CondizioneFiltro(filtro), esattamenteUno);
}

} // namespace vorkan::records
