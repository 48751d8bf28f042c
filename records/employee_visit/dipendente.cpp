#include "records/employee_visit/dipendente.h"

#include "core/base/conversioni.h"
#include "core/base/costanti.h"
#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/filters/termini.h"
#include "core/identity/ricerche.h"
#include "records/employee_visit/supporto_record.h"
#include "records/settings/personalizzazioni.h"
#include "records/employee_visit/visita.h"


namespace vorkan::records {

using namespace core;

namespace {

const QString kTabella = u"DIPENDENTI"_qs;
const QString kCOD_DIP = u"COD_DIP"_qs;
const QString kCOD_AZI = u"COD_AZI"_qs;
const QString kNOM_DIP = u"NOM_DIP"_qs;

bool IsData(const QDate &d) { return !IsDataZero(d); }

qint64 Conta(Database *db, const ComandoSql &comando)
{
    const fb::ResultSet rs = db->Seleziona(comando);
    return rs.ContaRighe() ? rs.valore(0, 0).toInt64() : 0;
}

} // namespace

TR_Dipendente::TR_Dipendente(TStatoRecord stato, Database *db)
    : TR_RecordNumerato(stato, db)
    , m_SOR_SAN(true)
{
    SetTabella(kTabella);
    SetGeneratore(u"GEN_DIPENDENTE"_qs);
    ImpostaChiave(kCOD_DIP, 0);
    ImpostaChiave(kCOD_AZI, 0);
}

TR_Dipendente::~TR_Dipendente() = default;

TR_Sesso *TR_Dipendente::GetSesso() { return CaricaVoce(m_sesso, *this, m_SESSO); }

TR_StatoDipendente *TR_Dipendente::GetStatoDipendente()
{
    return CaricaVoce(m_statoDipendente, *this, m_STATO);
}

TR_Razza *TR_Dipendente::GetRazza() { return CaricaVoce(m_razza, *this, m_RAZZA); }

TR_ServizioMilitare *TR_Dipendente::GetServizioMilitare()
{
    return CaricaVoce(m_servizioMilitare, *this, m_SER_MIL);
}

int TR_Dipendente::GetSessoMF()
{
    const QString descrizione = GetSesso()->GetDESCRIZ().toUpper();
    if (descrizione.startsWith(u'M'))
        return 1;
    if (descrizione.startsWith(u'F'))
        return 2;
    return 0;
}

bool TR_Dipendente::IsAttivoAllaData(const QDate &data, bool seSospeso)
{
    const QString stato = GetStatoDipendente()->GetDESCRIZ();
    if (stato.contains(u"SOSPES"_qs))
        return seSospeso;
    bool attivo = true;
    for (const char16_t *parola : StatiDipendenteEsclusi) {
        if (stato.contains(QString::fromUtf16(parola))) {
            if (!IsData(m_DAT_LIC) || m_DAT_LIC <= data)
                return false;
        } else if (IsData(m_DAT_ASS) && m_DAT_ASS > data) {
            attivo = false;
        }
    }
    return attivo;
}

bool TR_Dipendente::IsAttivoNellAnno(int anno, bool seSospeso)
{
    if (HaVisitaNellAnno(anno))
        return true;
    if (GetStatoDipendente()->GetDESCRIZ().contains(u"SOSPES"_qs))
        return seSospeso;
    if (!IsData(m_DAT_LIC) && !IsData(m_DAT_ASS))
        return true;
    if (IsData(m_DAT_LIC) && m_DAT_LIC < QDate(anno, 1, 1))
        return false;
    if (IsData(m_DAT_ASS) && m_DAT_ASS > QDate(anno, 12, 31))
        return false;
    return true;
}

bool TR_Dipendente::HaVisitaNellAnno(int anno)
{
    Database *db = GetDatabase();
    ComandoSql c(u"SELECT COUNT(*) CONTA FROM VISITE WHERE COD_DIP = "_qs);
    c.Parametro(m_COD_DIP).Testo(u" AND COD_ESA = "_qs).Parametro(GetCodiceEsameVisitaMedica(db));
    // Whole days: a stored date may carry a time of day.
    c.Testo(u" AND DAT_VIS BETWEEN "_qs).Parametro(termini::InizioGiorno(QDate(anno, 1, 1)));
    c.Testo(u" AND "_qs).Parametro(termini::FineGiorno(QDate(anno, 12, 31)));
    return Conta(db, c) > 0;
}

bool TR_Dipendente::HaVisite()
{
    ComandoSql c(u"SELECT COUNT(*) CONTA FROM VISITE WHERE COD_DIP = "_qs);
    c.Parametro(m_COD_DIP);
    return Conta(GetDatabase(), c) > 0;
}

TR_Dip_Storico *TR_Dipendente::GetStoricoAllaData(const QDate &data)
{
    Database *db = GetDatabase();
    m_storicoAllaData = std::make_unique<TR_Dip_Storico>(GetStato(), db);
    TFiltroDipendente filtro;
    filtro.SetCodice(m_COD_DIP);
    filtro.SetCOD_AZI(m_COD_AZI);
    filtro.SetDataValidita(data);
    TRL_Dip_Storico lista(db);
    if (lista.Carica(filtro, true)) {
        const TR_Dip_Storico *letto = lista.GetCorrente();
        m_storicoAllaData = std::make_unique<TR_Dip_Storico>(tstrUpdate, db);
        m_storicoAllaData->CreaCopia(*letto);
        for (const Campo &chiave : letto->GetChiavi())
            m_storicoAllaData->ImpostaChiave(chiave.nome, chiave.valore);
    }
    return m_storicoAllaData.get();
}

TRL_Dip_Storico *TR_Dipendente::GetStorico()
{
    if (!m_storico)
        m_storico = std::make_unique<TRL_Dip_Storico>(GetDatabase());
    TFiltroDipendente filtro;
    filtro.SetCodice(m_COD_DIP);
    (void)m_storico->Carica(filtro, false);
    return m_storico.get();
}

TRL_Visita *TR_Dipendente::GetVisite(bool decrescente)
{
    if (!m_visite)
        m_visite = std::make_unique<TRL_Visita>(GetDatabase());
    TFiltroVisita filtro;
    filtro.SetCOD_DIP(m_COD_DIP);
    (void)m_visite->Carica(filtro, decrescente ? u"DAT_VIS DESC"_qs : u"DAT_VIS"_qs, false, false);
    return m_visite.get();
}

namespace {

// One of the employee's own lists, reloaded by COD_DIP.
template<class L>
L *CaricaLista(std::unique_ptr<L> &lista, int codiceDipendente, Database *db)
{
    if (!lista)
        lista = std::make_unique<L>(db);
    TFiltroDipendente filtro;
    filtro.SetCodice(codiceDipendente);
    (void)lista->CaricaPerDipendente(filtro, false);
    return lista.get();
}

} // namespace

TRL_Dip_Prg_Srv_San *TR_Dipendente::GetPrgSrvSan() { return CaricaLista(m_prgSrvSan, m_COD_DIP, GetDatabase()); }

TRL_Dip_Ris *TR_Dipendente::GetRischi() { return CaricaLista(m_rischi, m_COD_DIP, GetDatabase()); }

TRL_Dip_Vaccinazioni *TR_Dipendente::GetVaccinazioni() { return CaricaLista(m_vaccinazioni, m_COD_DIP, GetDatabase()); }

void TR_Dipendente::RiempiValori(bool mantieniChiave)
{
    PulisciValori();
    AggiungiChiaveNumerata(kCOD_DIP, m_COD_DIP, mantieniChiave);
    AggiungiValore(u"NOM_DIP"_qs, m_NOM_DIP);
    AggiungiValore(u"COGNOME"_qs, m_COGNOME);
    AggiungiValore(u"NOME"_qs, m_NOME);
    AggiungiValore(u"COD_REP"_qs, m_COD_REP);
    AggiungiValore(u"SESSO"_qs, m_SESSO);
    AggiungiValore(u"COM_NAS"_qs, m_COM_NAS);
    AggiungiValore(u"PRO_NAS"_qs, m_PRO_NAS);
    AggiungiValore(u"DAT_NAS"_qs, m_DAT_NAS);
    AggiungiValore(u"COD_FIS"_qs, m_COD_FIS);
    AggiungiValore(u"RAZZA"_qs, m_RAZZA);
    AggiungiValore(u"STATO"_qs, m_STATO);
    AggiungiValore(u"DAT_ASS"_qs, m_DAT_ASS);
    AggiungiValore(u"ASS_INV"_qs, Valore::Flag(m_ASS_INV));
    AggiungiValore(u"DAT_LIC"_qs, m_DAT_LIC);
    AggiungiValore(u"NOT_DIP"_qs, m_NOT_DIP);
    AggiungiValore(u"SER_MIL"_qs, m_SER_MIL);
    AggiungiValore(u"SOR_SAN"_qs, Valore::Flag(m_SOR_SAN));
    AggiungiValore(u"NAZIONALITA"_qs, m_NAZIONALITA);
    AggiungiValore(u"DA_RIVIS"_qs, Valore::Flag(m_DA_RIVIS));
    AggiungiValore(u"DAT_SCAD_1V"_qs, m_DAT_SCAD_1V);
    AggiungiValore(u"DAT_COC"_qs, m_DAT_COC);
    AggiungiValore(u"CON_PRI"_qs, Valore::Flag(m_CON_PRI));
    AggiungiUltimaModifica(m_LAST_MODIFIED, m_LAST_MODIFIED_HOUR);
    AggiungiValore(kCOD_AZI, m_COD_AZI);
}

void TR_Dipendente::LeggiRiga(const Riga &r)
{
    Database *db = GetDatabase();
    m_COD_DIP = int(r.Intero(u"COD_DIP"_qs));
    SetNOM_DIP(r.Testo(u"NOM_DIP"_qs));
    SetCOGNOME(r.Testo(u"COGNOME"_qs));
    SetNOME(r.Testo(u"NOME"_qs));
    m_COD_REP = int(r.Intero(u"COD_REP"_qs));
    m_SESSO = int(r.Intero(u"SESSO"_qs));
    SetCOM_NAS(r.Testo(u"COM_NAS"_qs));
    SetPRO_NAS(r.Testo(u"PRO_NAS"_qs));
    m_DAT_NAS = r.Data(u"DAT_NAS"_qs);
    SetCOD_FIS(r.Testo(u"COD_FIS"_qs));
    m_RAZZA = int(r.Intero(u"RAZZA"_qs));
    m_STATO = int(r.Intero(u"STATO"_qs));
    m_DAT_ASS = r.Data(u"DAT_ASS"_qs);
    m_ASS_INV = r.Flag(u"ASS_INV"_qs);
    m_DAT_LIC = r.Data(u"DAT_LIC"_qs);
    m_NOT_DIP = LeggiMemo(r, u"NOT_DIP"_qs, db);
    m_SER_MIL = int(r.Intero(u"SER_MIL"_qs));
    m_SOR_SAN = r.Flag(u"SOR_SAN"_qs);
    m_NAZIONALITA = r.Testo(u"NAZIONALITA"_qs);
    m_DA_RIVIS = r.Flag(u"DA_RIVIS"_qs);
    m_DAT_SCAD_1V = r.Data(u"DAT_SCAD_1V"_qs);
    m_DAT_COC = r.Data(u"DAT_COC"_qs);
    m_CON_PRI = r.Flag(u"CON_PRI"_qs);
    m_LAST_MODIFIED = r.Data(u"LAST_MODIFIED"_qs);
    m_LAST_MODIFIED_HOUR = r.Testo(u"LAST_MODIFIED_HOUR"_qs);
    m_COD_AZI = int(r.Intero(u"COD_AZI"_qs));
    ImpostaChiave(kCOD_DIP, m_COD_DIP);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
}

bool TR_Dipendente::DatiGiornale(int &codiceInserimento, QString &descrizione)
{
    codiceInserimento = 7;
    descrizione = m_NOM_DIP;
    return true;
}

std::optional<QString> TR_Dipendente::NotaOperazioneSlave() { return m_NOM_DIP; }

void TR_Dipendente::scriviElementi(pugi::xml_node nodo, bool offline)
{
    FiglioXML(nodo, "codice", m_COD_DIP);
    FiglioXML(nodo, "nominativo", m_NOM_DIP);
    FiglioXML(nodo, "cognome", m_COGNOME);
    FiglioXML(nodo, "nome", m_NOME);
    FiglioXML(nodo, "sesso", ConvertiSessoInCodice(m_SESSO));
    FiglioXML(nodo, "comuneNascita", m_COM_NAS);
    FiglioXML(nodo, "provinciaNascita", m_PRO_NAS);
    FiglioDataXML(nodo, "dataNascita", m_DAT_NAS);
    FiglioXML(nodo, "codiceFiscale", m_COD_FIS);
    FiglioXML(nodo, "razza", m_RAZZA);
    FiglioXML(nodo, "statoDipendente", GetStatoDipendente()->GetDESCRIZ());
    FiglioDataXML(nodo, "dataAssunzione", m_DAT_ASS);
    FiglioFlagXML(nodo, "assuntoInvalido", m_ASS_INV);
    FiglioDataXML(nodo, "dataLicenziamento", m_DAT_LIC);
    FiglioXML(nodo, "noteDipendente", m_NOT_DIP);
    FiglioXML(nodo, "servizioMilitare", GetServizioMilitare()->GetDESCRIZ());
    FiglioFlagXML(nodo, "sorveglianzaSanitaria", m_SOR_SAN);
    FiglioXML(nodo, "nazionalita", m_NAZIONALITA);
    FiglioFlagXML(nodo, "daRivisitare", m_DA_RIVIS);
    FiglioDataXML(nodo, "dataScadenza1Visita", m_DAT_SCAD_1V);
    FiglioDataXML(nodo, "dataConsegnaCartella", m_DAT_COC);
    FiglioFlagXML(nodo, "consegnataPrivacy", m_CON_PRI);
    if (offline) {
        FiglioDataXML(nodo, "lastModifiedOffLine", m_LAST_MODIFIED);
        FiglioXML(nodo, "lastModifiedOffLineHour", m_LAST_MODIFIED_HOUR);
    }
}

void TR_Dipendente::ScriviXML(pugi::xml_node nodo, bool conDettagli, bool conVisite, bool conAllegati,
                              QStringList &errori, QStringList *log)
{
    // Attached files need the employee's document folder, which this layer does not
    // know; every export of the system asks for none.
    (void)conAllegati;
    try {
        Database *db = GetDatabase();
        const bool offline = IsInstallazioneOffline(db);
        scriviElementi(nodo, offline);
        if (conDettagli) {
            TRL_Dip_Storico *storico = GetStorico();
            for (int i = 0; i < storico->Conta(); ++i)
                storico->Elemento(i)->EsportaXML(nodo.append_child("dipendenteStorico"));
            TRL_Dip_Ris *rischi = GetRischi();
            for (int i = 0; i < rischi->Conta(); ++i)
                rischi->Elemento(i)->ScriviXML(nodo.append_child("dipendenteRischio"));
            TRL_Dip_Prg_Srv_San *programma = GetPrgSrvSan();
            for (int i = 0; i < programma->Conta(); ++i)
                programma->Elemento(i)->ScriviXML(nodo.append_child("dipendentePSS"));
            TRL_Dip_Vaccinazioni *vaccinazioni = GetVaccinazioni();
            for (int i = 0; i < vaccinazioni->Conta(); ++i)
                vaccinazioni->Elemento(i)->ScriviXML(nodo.append_child("dipendenteVac"));
        }
        AggiungiLog(log, u"Dipendente "_qs + m_NOM_DIP + u" esportazione => OK"_qs);
        if (conVisite) {
            const bool soloModificate = offline || IsClienteVerdesca();
            TRL_Visita *visite = GetVisite(false);
            for (int i = 0; i < visite->Conta(); ++i) {
                TR_Visita *visita = visite->Elemento(i);
                if (soloModificate && !visita->ModificataDopoEsportazione())
                    continue;
                visita->ScriviXML(nodo, errori, false, true, log);
            }
        }
    } catch (const std::exception &e) {
        const QString messaggio = MessaggioEccezione(e);
        errori.append(u"Dipendente \""_qs + m_NOM_DIP + u"\" occorso il seguente errore: "_qs + messaggio);
        AggiungiLog(log, u"Dipendente "_qs + m_NOM_DIP + u" esportazione => ERRORI : "_qs + messaggio);
    }
}

bool TRL_Dipendente::Carica(const TFiltroDipendente &filtro, const QString &ordine, bool esattamenteUno)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Dipendente>(GeneraSelect(kTabella, CondizioneFiltro(filtro), ordine.isEmpty() ? kNOM_DIP : ordine),
                                       esattamenteUno);
}

} // namespace vorkan::records
