#include "records/company/dipstorico.h"

#include "core/base/date.h"
#include "records/company/campi.h"
#include "records/company/scritturaxml.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kCOD_DIP = u"COD_DIP"_qs;
const QString kCOD_AZI = u"COD_AZI"_qs;
const QString kDAT_STO = u"DAT_STO"_qs;
const QString kDOC_DT_RIL = u"DOC_DT_RIL"_qs;
const QString kDOC_DT_SCAD = u"DOC_DT_SCAD"_qs;

} // namespace

TR_Dip_Storico::TR_Dip_Storico(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    ImpostaChiave(kCOD_DIP, 0);
    ImpostaChiave(kCOD_AZI, 0);
    ImpostaChiave(kDAT_STO, QDate());
}

TR_Dip_Storico::~TR_Dip_Storico() = default;

#define VORKAN_SETTER_TESTO(nome, larghezza)                                                                          \
    void TR_Dip_Storico::Set##nome(const QString &v) { m_##nome = larghezza > 0 ? TagliaTesto(v, larghezza) : v; }
VORKAN_TESTI_STORICO(VORKAN_SETTER_TESTO)
#undef VORKAN_SETTER_TESTO

TR_TipoDocumento *TR_Dip_Storico::GetTipoDocumento() { return CaricaVoce(m_tipoDocumento, *this, m_TIP_DOC); }
TR_TipoLavoro *TR_Dip_Storico::GetTipoLavoro() { return CaricaVoce(m_tipoLavoro, *this, m_TIP_LAV); }
TR_DettaglioTipoLavoro *TR_Dip_Storico::GetDettaglioTipoLavoro()
{
    return CaricaVoce(m_dettaglioTipoLavoro, *this, m_DET_TIP_LAV);
}
TR_StatoCivile *TR_Dip_Storico::GetStatoCivile() { return CaricaVoce(m_statoCivile, *this, m_STA_CIV); }
TR_Mansione *TR_Dip_Storico::GetMansione() { return CaricaVoce(m_mansione, *this, m_MANSION); }
TR_Mansione *TR_Dip_Storico::GetMansioneSec1() { return CaricaVoce(m_mansione1, *this, m_MANSION1); }
TR_Mansione *TR_Dip_Storico::GetMansioneSec2() { return CaricaVoce(m_mansione2, *this, m_MANSION2); }

QString TR_Dip_Storico::GetDescrizioniMansioni()
{
    QString testo = GetMansione()->GetDESCRIZ();
    if (m_MANSION1 != 0)
        testo += u", "_qs + GetMansioneSec1()->GetDESCRIZ();
    if (m_MANSION2 != 0)
        testo += u", "_qs + GetMansioneSec2()->GetDESCRIZ();
    return testo;
}

void TR_Dip_Storico::EsportaXML(pugi::xml_node e)
{
    FiglioXML(e, "dataStorico", DataXML(m_DAT_STO));
    FiglioXML(e, "comuneResidenza", m_COM_DIP);
    FiglioXML(e, "provinciaResidenza", m_PRO_DIP);
    FiglioXML(e, "capResidenza", m_CAP_DIP);
    FiglioXML(e, "indirizzo", m_IND_DIP);
    FiglioXML(e, "tipoDocumento", GetTipoDocumento()->GetDESCRIZ());
    FiglioXML(e, "numeroDocumento", m_NUM_DOC);
    FiglioXML(e, "telefono", m_TELEFON);
    FiglioXML(e, "statoCivile", GetStatoCivile()->GetDESCRIZ());
    FiglioXML(e, "contrattoLavoro", GetTipoLavoro()->GetDESCRIZ());
    FiglioXML(e, "dettaglioContrattoLavoro", GetDettaglioTipoLavoro()->GetDESCRIZ());
    FiglioXML(e, "mansione", GetMansione()->GetDESCRIZ());
    FiglioXML(e, "mansioneSec1", GetMansioneSec1()->GetDESCRIZ());
    FiglioXML(e, "mansioneSec2", GetMansioneSec2()->GetDESCRIZ());
    FiglioXML(e, "medicoCurante", m_MED_CUR);
    FiglioXML(e, "comuneMedicoCurante", m_MED_COM);
    FiglioXML(e, "provinciaMedicoCurante", m_MED_PRV);
    FiglioXML(e, "indirizzoMedicoCurante", m_MED_VIA);
    FiglioXML(e, "telefonoMedicoCurante", m_MED_TEL);
    // The employee's own e-mail, despite the element's name.
    FiglioXML(e, "emailMedicoCurante", m_EMAIL);
    FiglioXML(e, "ulterioreDescrizioneMansione", m_ULT_DES_MAN);
    FiglioXML(e, "ulterioreDescrizioneMansione2", m_ULT_DES_MAN_2);
    FiglioXML(e, "comuneDomicilio", m_COM_DOM);
    FiglioXML(e, "provinciaDomicilio", m_PRO_DOM);
    FiglioXML(e, "capDomicilio", m_CAP_DOM);
    FiglioXML(e, "indirizzoDomicilio", m_IND_DOM);
    FiglioXML(e, "docRilasciatoDa", m_DOC_RIL_DA);
    FiglioXML(e, "docDataRilascio", DataXML(m_DOC_DT_RIL));
    FiglioXML(e, "docDataScadenza", DataXML(m_DOC_DT_SCAD));
}

void TR_Dip_Storico::RiempiValori(bool)
{
    PulisciValori();
    if (GetStato() == tstrInsert || GetStato() == tstrUpdate)
        AggiungiValore(kCOD_DIP, m_COD_DIP);
    AggiungiValore(kDAT_STO, m_DAT_STO);
    AggiungiValore(u"IND_DIP"_qs, m_IND_DIP);
    AggiungiValore(u"COM_DIP"_qs, m_COM_DIP);
    AggiungiValore(u"PRO_DIP"_qs, m_PRO_DIP);
    AggiungiValore(u"CAP_DIP"_qs, m_CAP_DIP);
    AggiungiValore(u"NUM_DOC"_qs, m_NUM_DOC);
    AggiungiValore(u"TELEFON"_qs, m_TELEFON);
    AggiungiValore(u"MED_CUR"_qs, m_MED_CUR);
    AggiungiValore(u"MED_COM"_qs, m_MED_COM);
    AggiungiValore(u"MED_PRV"_qs, m_MED_PRV);
    AggiungiValore(u"MED_VIA"_qs, m_MED_VIA);
    AggiungiValore(u"MED_TEL"_qs, m_MED_TEL);
    AggiungiValore(u"TIP_DOC"_qs, m_TIP_DOC);
    AggiungiValore(u"STA_CIV"_qs, m_STA_CIV);
    AggiungiValore(u"TIP_LAV"_qs, m_TIP_LAV);
    AggiungiValore(u"DET_TIP_LAV"_qs, m_DET_TIP_LAV);
    AggiungiValore(u"MANSION"_qs, m_MANSION);
    AggiungiValore(u"MANSION1"_qs, m_MANSION1);
    AggiungiValore(u"MANSION2"_qs, m_MANSION2);
    AggiungiValore(u"EMAIL"_qs, m_EMAIL);
    AggiungiValore(u"ULT_DES_MAN"_qs, m_ULT_DES_MAN);
    AggiungiValore(u"ULT_DES_MAN_2"_qs, m_ULT_DES_MAN_2);
    AggiungiValore(u"IND_DOM"_qs, m_IND_DOM);
    AggiungiValore(u"COM_DOM"_qs, m_COM_DOM);
    AggiungiValore(u"PRO_DOM"_qs, m_PRO_DOM);
    AggiungiValore(u"CAP_DOM"_qs, m_CAP_DOM);
    AggiungiValore(u"DOC_RIL_DA"_qs, m_DOC_RIL_DA);
    AggiungiValore(kDOC_DT_RIL, m_DOC_DT_RIL);
    AggiungiValore(kDOC_DT_SCAD, m_DOC_DT_SCAD);
    AggiungiValore(kCOD_AZI, m_COD_AZI);
}

void TR_Dip_Storico::LeggiRiga(const Riga &r)
{
    m_DAT_STO = r.Data(kDAT_STO);
    m_COD_DIP = int(r.Intero(kCOD_DIP));
    m_COD_AZI = int(r.Intero(kCOD_AZI));
    m_DOC_DT_RIL = r.Data(kDOC_DT_RIL);
    m_DOC_DT_SCAD = r.Data(kDOC_DT_SCAD);
#define VORKAN_LEGGI_TESTO(nome, larghezza) Set##nome(r.Testo(QString::fromLatin1(#nome)));
    VORKAN_TESTI_STORICO(VORKAN_LEGGI_TESTO)
#undef VORKAN_LEGGI_TESTO
#define VORKAN_LEGGI_CODICE(nome) m_##nome = int(r.Intero(QString::fromLatin1(#nome)));
    VORKAN_CODICI_STORICO(VORKAN_LEGGI_CODICE)
#undef VORKAN_LEGGI_CODICE
    ImpostaChiave(kCOD_DIP, m_COD_DIP);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
    // The stored day as it is, so that update and delete find the row.
    ImpostaChiave(kDAT_STO, r.Campo(kDAT_STO));
}

void TR_Dip_Storico::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Dip_Storico *>(&sorgente);
    if (!s)
        return;
    m_DAT_STO = s->m_DAT_STO;
    m_COD_DIP = s->m_COD_DIP;
    m_COD_AZI = s->m_COD_AZI;
    m_DOC_DT_RIL = s->m_DOC_DT_RIL;
    m_DOC_DT_SCAD = s->m_DOC_DT_SCAD;
#define VORKAN_COPIA(nome, ...) m_##nome = s->m_##nome;
    VORKAN_TESTI_STORICO(VORKAN_COPIA)
    VORKAN_CODICI_STORICO(VORKAN_COPIA)
#undef VORKAN_COPIA
}

bool TRL_Dip_Storico::Carica(const TFiltroDipendente &filtro, bool unico)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Dip_Storico>(GeneraSelect(QString::fromUtf16(TR_Dip_Storico::Tabella),
                                                     CondizioneStoricoDipendente(filtro), u"DAT_STO DESC"_qs),
                                        unico);
}

bool TRL_Dip_Storico::EliminaPerFiltro(const TFiltroDipendente &filtro)
{
    // An empty filter would select the whole history of the practice.
    if (filtro.GetCodice() == 0 && filtro.GetCOD_AZI() == 0) {
        Svuota();
        return false;
    }
    return Carica(filtro, false) && EliminaRighe(*this);
}

TR_Dip_Storico *TRL_Dip_Storico::Cerca(const TFiltroDipStorico &filtro)
{
    for (Primo(); !Fine(); Successivo()) {
        TR_Dip_Storico *s = GetCorrente();
        if (s->GetCOD_AZI() == filtro.GetCOD_AZI() && s->GetCOD_DIP() == filtro.GetCOD_DIP()
            && s->GetDAT_STO() == filtro.GetDAT_STO())
            return s;
    }
    return nullptr;
}

} // namespace vorkan::records
