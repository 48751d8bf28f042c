#include "records/employee_visit/visita.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/db/nomi.h"
#include "records/company/azienda.h"
#include "records/employee_visit/supporto_record.h"
#include "records/settings/personalizzazioni.h"
#include "records/employee_visit/vis_anam_per.h"

#include <QDateTime>
#include <QTime>

namespace vorkan::records {

using namespace core;

namespace {

const QString kTabella = u"VISITE"_qs;
const QString kCOD_VIS = u"COD_VIS"_qs;
const QString kCOD_AZI = u"COD_AZI"_qs;

} // namespace

TR_Visita::TR_Visita(TStatoRecord stato, Database *db)
    : TR_RecordNumerato(stato, db)
    , m_FATTURA(true)
    , m_APE_CHI(2)
{
    SetTabella(kTabella);
    SetGeneratore(u"GEN_VISITA"_qs);
    ImpostaChiave(kCOD_VIS, 0);
    ImpostaChiave(kCOD_AZI, 0);
}

TR_Visita::~TR_Visita() = default;

QString TR_Visita::GetFIRMA()
{
    if (!m_FIRMA.trimmed().isEmpty())
        return m_FIRMA;
    QString nome, secondoNome, telefono;
    int sesso = 0;
    CaricaDatiDottoreAzienda(m_COD_AZI, nome, secondoNome, telefono, sesso, GetDatabase());
    return nome;
}

TR_Esame *TR_Visita::GetEsame() { return CaricaVoce(m_esame, *this, m_COD_ESA); }
TR_Mansione *TR_Visita::GetMansione() { return CaricaVoce(m_mansione, *this, m_COD_MAN); }
TR_Mansione *TR_Visita::GetMansioneS1() { return CaricaVoce(m_mansioneS1, *this, m_COD_MA1); }
TR_Mansione *TR_Visita::GetMansioneS2() { return CaricaVoce(m_mansioneS2, *this, m_COD_MA2); }
TR_Scadenza *TR_Visita::GetScadenza() { return CaricaVoce(m_scadenza, *this, m_COD_SCA); }
TR_Risultati *TR_Visita::GetRisultato() { return CaricaVoce(m_risultato, *this, m_COD_RIS); }
TR_Idoneita *TR_Visita::GetIdoneita() { return CaricaVoce(m_idoneita, *this, m_IDONEIT); }

bool TR_Visita::IsVisitaMedica() { return GetEsame()->GetDESCRIZ() == u"VISITA MEDICA"_qs; }

bool TR_Visita::IsSpirometria() { return GetEsame()->GetDESCRIZ() == u"SPIROMETRIA"_qs; }

bool TR_Visita::EsamePrevede(FlagEsame flag) { return GetEsame()->GetFlag(flag); }

namespace {

// A child list of a medical visit: kept, and reloaded by the visit's code and company
// only when the visit is a "VISITA MEDICA".
template<class L>
L *ListaVisita(std::unique_ptr<L> &lista, bool medica, int codiceVisita, int codiceAzienda, Database *db)
{
    if (!lista)
        lista = std::make_unique<L>(db);
    if (medica) {
        TFiltroVisita filtro;
        filtro.SetCodice(codiceVisita);
        filtro.SetCOD_AZI(codiceAzienda);
        (void)lista->CaricaPerVisita(filtro, false);
    }
    return lista.get();
}

} // namespace

TRL_Vis_Rischio *TR_Visita::GetRischi()
{
    return ListaVisita(m_rischi, IsVisitaMedica(), m_COD_VIS, m_COD_AZI, GetDatabase());
}

TRL_Vis_Prg_Srv_San *TR_Visita::GetPrgSrvSan()
{
    return ListaVisita(m_prgSrvSan, IsVisitaMedica(), m_COD_VIS, m_COD_AZI, GetDatabase());
}

TRL_Vis_Vaccinazione *TR_Visita::GetVaccinazioni()
{
    return ListaVisita(m_vaccinazioni, IsVisitaMedica(), m_COD_VIS, m_COD_AZI, GetDatabase());
}

TRL_Vis_Mal_Pro *TR_Visita::GetMalattieProfessionali()
{
    return ListaVisita(m_malattieProfessionali, IsVisitaMedica(), m_COD_VIS, m_COD_AZI, GetDatabase());
}

TRL_Vis_Lav_Prec *TR_Visita::GetLavoriPrecedenti()
{
    return ListaVisita(m_lavoriPrecedenti, IsVisitaMedica(), m_COD_VIS, m_COD_AZI, GetDatabase());
}

TR_Vis_Anam_Per *TR_Visita::GetAnamPer()
{
    Database *db = GetDatabase();
    m_anamPer = std::make_unique<TR_Vis_Anam_Per>(GetStato(), db);
    if (!IsVisitaMedica())
        return m_anamPer.get();
    TRL_Vis_Anam_Per lista(db);
    TFiltroVisita filtro;
    filtro.SetCodice(m_COD_VIS);
    filtro.SetCOD_AZI(m_COD_AZI);
    if (lista.CaricaPerVisita(filtro, true)) {
        const TR_Vis_Anam_Per *letta = lista.GetCorrente();
        m_anamPer = std::make_unique<TR_Vis_Anam_Per>(tstrInsert, db);
        m_anamPer->CreaCopia(*letta);
        // The copy names the stored row, so that an update of it reaches that row.
        m_anamPer->ImpostaChiave(kCOD_VIS, letta->GetCOD_VIS());
        m_anamPer->ImpostaChiave(kCOD_AZI, letta->GetCOD_AZI());
    }
    return m_anamPer.get();
}

bool TR_Visita::ModificataDopoEsportazione()
{
    return ModificatoDopoUltimaEsportazione(m_LAST_MODIFIED, m_LAST_MODIFIED_HOUR, GetDatabase());
}

void TR_Visita::RiempiValori(bool mantieniChiave)
{
    PulisciValori();
    AggiungiChiaveNumerata(kCOD_VIS, m_COD_VIS, mantieniChiave);
    AggiungiValore(u"COD_ESA"_qs, m_COD_ESA);
    AggiungiValore(u"COD_MAN"_qs, m_COD_MAN);
    AggiungiValore(u"COD_MA1"_qs, m_COD_MA1);
    AggiungiValore(u"COD_MA2"_qs, m_COD_MA2);
    AggiungiValore(u"DAT_VIS"_qs, m_DAT_VIS);
    AggiungiValore(u"COD_DIP"_qs, m_COD_DIP);
    AggiungiValore(u"COD_SCA"_qs, m_COD_SCA);
    AggiungiValore(u"COD_RIS"_qs, m_COD_RIS);
    AggiungiValore(u"COD_ESI"_qs, m_COD_ESI);
    AggiungiValore(u"VAL_RIS"_qs, m_VAL_RIS);
    AggiungiValore(u"NOTE"_qs, m_NOTE);
    AggiungiValore(u"IDONEIT"_qs, m_IDONEIT);
    AggiungiValore(u"NOT_IDO_NEW"_qs, m_NOT_IDO_NEW);
    AggiungiValore(u"PESO"_qs, m_PESO);
    AggiungiValore(u"FREQUENZA"_qs, m_FREQUENZA);
    AggiungiValore(u"PRESS_MIN"_qs, m_PRESS_MIN);
    AggiungiValore(u"PRESS_MAX"_qs, m_PRESS_MAX);
    AggiungiValore(u"PAT_ATT"_qs, m_PAT_ATT);
    AggiungiValore(u"TIP_VIS"_qs, m_TIP_VIS);
    AggiungiValore(u"TIP_PER"_qs, m_TIP_PER);
    AggiungiValore(u"MOT_PER"_qs, m_MOT_PER);
    AggiungiValore(u"VAL_CON"_qs, m_VAL_CON);
    AggiungiValore(u"DAT_TID"_qs, m_DAT_TID);
    AggiungiValore(u"TIP_TID"_qs, m_TIP_TID);
    AggiungiValore(u"ANA_INT"_qs, m_ANA_INT);
    AggiungiValore(u"CON_ESP"_qs, Valore::Flag(m_CON_ESP));
    AggiungiValore(u"NOT_COE"_qs, m_NOT_COE);
    AggiungiValore(u"GG_IDO"_qs, m_GG_IDO);
    AggiungiValore(u"ESP_PRE"_qs, Valore::Flag(m_ESP_PRE));
    AggiungiValore(u"IDO_LVN"_qs, ConvertiIdoLvnInCodice(m_IDO_LVN));
    AggiungiValore(u"FATTURA"_qs, Valore::Flag(m_FATTURA));
    AggiungiValore(u"DAT_ESP_IDO"_qs, m_DAT_ESP_IDO);
    AggiungiValore(u"DAT_TI_DIP"_qs, m_DAT_TI_DIP);
    AggiungiValore(u"TIP_TI_DIP"_qs, m_TIP_TI_DIP);
    AggiungiValore(u"ORA_VIS"_qs, m_ORA_VIS);
    AggiungiValore(u"DAT_SCAD"_qs, m_DAT_SCAD);
    AggiungiValore(u"NO_SCAD"_qs, Valore::Flag(m_NO_SCAD));
    AggiungiValore(u"IS_ALTE"_qs, Valore::Flag(m_IS_ALTE));
    AggiungiValore(u"NO_AL3B"_qs, Valore::Flag(m_NO_AL3B));
    AggiungiValore(u"NUM_FAT"_qs, m_NUM_FAT);
    AggiungiValore(u"ANN_FAT"_qs, m_ANN_FAT);
    AggiungiValore(u"FIRMA"_qs, GetFIRMA());
    AggiungiValore(u"DAT_SCA_FORCED"_qs, m_DAT_SCA_FORCED);
    AggiungiValore(u"APE_CHI"_qs, ConvertiStatoVisitaInCodice(m_APE_CHI));
    AggiungiValore(u"DES_MAC"_qs, m_DES_MAC);
    AggiungiValore(u"DAT_EXP"_qs, m_DAT_EXP);
    AggiungiUltimaModifica(m_LAST_MODIFIED, m_LAST_MODIFIED_HOUR);
    AggiungiValore(kCOD_AZI, m_COD_AZI);
}

void TR_Visita::LeggiRiga(const Riga &r)
{
    Database *db = GetDatabase();
    m_COD_VIS = int(r.Intero(u"COD_VIS"_qs));
    m_COD_ESA = int(r.Intero(u"COD_ESA"_qs));
    m_COD_MAN = int(r.Intero(u"COD_MAN"_qs));
    m_COD_MA1 = int(r.Intero(u"COD_MA1"_qs));
    m_COD_MA2 = int(r.Intero(u"COD_MA2"_qs));
    m_DAT_VIS = r.Data(u"DAT_VIS"_qs);
    m_COD_DIP = int(r.Intero(u"COD_DIP"_qs));
    m_COD_SCA = int(r.Intero(u"COD_SCA"_qs));
    m_COD_RIS = int(r.Intero(u"COD_RIS"_qs));
    m_COD_ESI = int(r.Intero(u"COD_ESI"_qs));
    SetVAL_RIS(r.Testo(u"VAL_RIS"_qs));
    m_NOTE = LeggiMemo(r, u"NOTE"_qs, db);
    m_IDONEIT = int(r.Intero(u"IDONEIT"_qs));
    SetNOT_IDO(r.Testo(u"NOT_IDO"_qs));
    SetNOT_IDO_2(r.Testo(u"NOT_IDO_2"_qs));
    m_NOT_IDO_NEW = LeggiMemo(r, u"NOT_IDO_NEW"_qs, db);
    m_PESO = int(r.Intero(u"PESO"_qs));
    m_FREQUENZA = int(r.Intero(u"FREQUENZA"_qs));
    m_PRESS_MIN = int(r.Intero(u"PRESS_MIN"_qs));
    m_PRESS_MAX = int(r.Intero(u"PRESS_MAX"_qs));
    m_PAT_ATT = LeggiMemo(r, u"PAT_ATT"_qs, db);
    m_TIP_VIS = int(r.Intero(u"TIP_VIS"_qs));
    m_TIP_PER = int(r.Intero(u"TIP_PER"_qs));
    SetMOT_PER(r.Testo(u"MOT_PER"_qs));
    m_VAL_CON = LeggiMemo(r, u"VAL_CON"_qs, db);
    m_DAT_TID = r.Data(u"DAT_TID"_qs);
    SetTIP_TID(r.Testo(u"TIP_TID"_qs));
    m_ANA_INT = LeggiMemo(r, u"ANA_INT"_qs, db);
    m_CON_ESP = r.Flag(u"CON_ESP"_qs);
    m_NOT_COE = LeggiMemo(r, u"NOT_COE"_qs, db);
    m_GG_IDO = int(r.Intero(u"GG_IDO"_qs));
    m_ESP_PRE = r.Flag(u"ESP_PRE"_qs);
    m_IDO_LVN = ConvertiCodiceInIdoLvn(int(r.Intero(u"IDO_LVN"_qs)));
    m_FATTURA = r.Flag(u"FATTURA"_qs);
    m_DAT_ESP_IDO = r.Data(u"DAT_ESP_IDO"_qs);
    m_DAT_TI_DIP = r.Data(u"DAT_TI_DIP"_qs);
    SetTIP_TI_DIP(r.Testo(u"TIP_TI_DIP"_qs));
    SetORA_VIS(r.Testo(u"ORA_VIS"_qs));
    m_DAT_SCAD = r.Data(u"DAT_SCAD"_qs);
    m_NO_SCAD = r.Flag(u"NO_SCAD"_qs);
    m_IS_ALTE = r.Flag(u"IS_ALTE"_qs);
    m_NO_AL3B = r.Flag(u"NO_AL3B"_qs);
    SetNUM_FAT(r.Testo(u"NUM_FAT"_qs));
    m_ANN_FAT = int(r.Intero(u"ANN_FAT"_qs));
    SetFIRMA(LeggiCarattere(r, u"FIRMA"_qs));
    m_DAT_SCA_FORCED = r.Data(u"DAT_SCA_FORCED"_qs);
    m_APE_CHI = ConvertiCodiceInStatoVisita(LeggiCarattere(r, u"APE_CHI"_qs));
    SetDES_MAC(r.Testo(u"DES_MAC"_qs));
    m_DAT_EXP = r.Data(u"DAT_EXP"_qs);
    m_LAST_MODIFIED = r.Data(u"LAST_MODIFIED"_qs);
    SetLAST_MODIFIED_HOUR(LeggiCarattere(r, u"LAST_MODIFIED_HOUR"_qs));
    m_COD_AZI = int(r.Intero(u"COD_AZI"_qs));
    ImpostaChiave(kCOD_VIS, m_COD_VIS);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
}

QString TR_Visita::testoGiornale()
{
    return GetEsame()->GetDESCRIZ() + u" - "_qs + GetNomeDipendenteDataNascita(m_COD_DIP, GetDatabase());
}

bool TR_Visita::DatiGiornale(int &codiceInserimento, QString &descrizione)
{
    codiceInserimento = 10;
    descrizione = testoGiornale();
    return true;
}

std::optional<QString> TR_Visita::NotaOperazioneSlave() { return testoGiornale(); }

void TR_Visita::scriviColonne(pugi::xml_node e, bool conCodici, bool offline)
{
    if (conCodici) {
        FiglioXML(e, "codiceAzienda", m_COD_AZI);
        FiglioXML(e, "codiceDipendente", m_COD_DIP);
    }
    FiglioXML(e, "codice", m_COD_VIS);
    FiglioDataXML(e, "dataVisita", m_DAT_VIS);
    FiglioXML(e, "tipoEsame", GetEsame()->GetDESCRIZ());
    FiglioXML(e, "mansione", GetMansione()->GetDESCRIZ());
    FiglioXML(e, "mansioneS1", GetMansioneS1()->GetDESCRIZ());
    FiglioXML(e, "mansioneS2", GetMansioneS2()->GetDESCRIZ());
    FiglioXML(e, "periodicita", GetScadenza()->GetDESCRIZ());
    FiglioXML(e, "risultato", GetRisultato()->GetDESCRIZ());
    FiglioXML(e, "esitoSpirometria", m_COD_ESI);
    FiglioXML(e, "valoreRisultato", m_VAL_RIS);
    FiglioXML(e, "noteVisita", m_NOTE);
    FiglioXML(e, "idoneita", GetIdoneita()->GetDESCRIZ());
    FiglioXML(e, "noteIdoneita1", m_NOT_IDO);
    FiglioXML(e, "noteIdoneita2", m_NOT_IDO_2);
    FiglioXML(e, "noteIdoneitaNew", m_NOT_IDO_NEW);
    FiglioXML(e, "peso", m_PESO);
    FiglioXML(e, "frequenza", m_FREQUENZA);
    FiglioXML(e, "pressioneMinima", m_PRESS_MIN);
    FiglioXML(e, "pressioneMassima", m_PRESS_MAX);
    FiglioXML(e, "patologieAttuali", m_PAT_ATT);
    FiglioXML(e, "tipoVisitaMedica", m_TIP_VIS);
    FiglioXML(e, "tipoPeriodicaVisitaMedica", m_TIP_PER);
    FiglioXML(e, "motivoVisitaMedicaPeriodica", m_MOT_PER);
    FiglioXML(e, "valutazioniConclusive", m_VAL_CON);
    FiglioDataXML(e, "dataTrasmissioneIdoneitaDL", m_DAT_TID);
    FiglioXML(e, "mezzoTrasmissioneIdoneitaDL", m_TIP_TID);
    FiglioXML(e, "anamnesiIntercorrente", m_ANA_INT);
    FiglioFlagXML(e, "contemporaneaEsposizione", m_CON_ESP);
    FiglioXML(e, "noteContemporaneaEsposizione", m_NOT_COE);
    FiglioXML(e, "giorniIdoneitaTemporanea", m_GG_IDO);
    FiglioFlagXML(e, "esposizioniPrecedenti", m_ESP_PRE);
    FiglioXML(e, "idoneitaLavoroNotturno", ConvertiIdoLvnInCodice(m_IDO_LVN));
    FiglioFlagXML(e, "fatturabile", m_FATTURA);
    FiglioDataXML(e, "dataEspressioneIdoneita", m_DAT_ESP_IDO);
    FiglioDataXML(e, "dataTramissioneIdoneitaDipendente", m_DAT_TI_DIP);
    FiglioXML(e, "mezzoTrasmissioneIdoneitaDipendente", m_TIP_TI_DIP);
    FiglioXML(e, "oraVisita", m_ORA_VIS);
    FiglioDataXML(e, "dataScadenza", m_DAT_SCAD);
    FiglioFlagXML(e, "noScadenziario", m_NO_SCAD);
    FiglioFlagXML(e, "IsAlterato", m_IS_ALTE);
    FiglioFlagXML(e, "NoAllegato3B", m_NO_AL3B);
    FiglioXML(e, "numeroFattura", m_NUM_FAT);
    FiglioXML(e, "annoFattura", m_ANN_FAT);
    FiglioXML(e, "firmaDottore", GetFIRMA());
    FiglioDataXML(e, "dataScadenzaForzata", m_DAT_SCA_FORCED);
    FiglioXML(e, "apertaChiusa", ConvertiStatoVisitaInCodice(m_APE_CHI));
    FiglioXML(e, "motivoApertaChiusa", m_DES_MAC);
    FiglioDataXML(e, "dataEsportazione", m_DAT_EXP);
    if (offline) {
        FiglioDataXML(e, "lastModifiedOffLine", m_LAST_MODIFIED);
        FiglioXML(e, "lastModifiedOffLineHour", m_LAST_MODIFIED_HOUR);
    }
}

namespace {

template<class L>
void ScriviRighe(pugi::xml_node esame, const char *nome, L *lista)
{
    for (int i = 0; i < lista->Conta(); ++i)
        lista->Elemento(i)->ScriviXML(esame.append_child(nome));
}

} // namespace

void TR_Visita::scriviDettagli(pugi::xml_node esame)
{
    // The sub-records of a medical visit that this layer holds, in the element's order.
    if (!IsVisitaMedica())
        return;
    GetAnamPer()->ScriviXML(esame.append_child("anamnesiPersonale"));
    ScriviRighe(esame, "anamnesiLavorativa", GetLavoriPrecedenti());
    ScriviRighe(esame, "malattieProfessionali", GetMalattieProfessionali());
    ScriviRighe(esame, "programmaSorveglianzaSanitaria", GetPrgSrvSan());
    ScriviRighe(esame, "rischio", GetRischi());
    ScriviRighe(esame, "vaccinazione", GetVaccinazioni());
}

void TR_Visita::ScriviXML(pugi::xml_node padre, QStringList &errori, bool conCodici, bool conDettagli, QStringList *log)
{
    QString descrizione;
    const QString data = DataXML(m_DAT_VIS);
    try {
        descrizione = GetEsame()->GetDESCRIZ();
        pugi::xml_node esame = padre.append_child("esame");
        scriviColonne(esame, conCodici, IsInstallazioneOffline(GetDatabase()));
        if (conDettagli)
            scriviDettagli(esame);
        AggiungiLog(log, u"Visita "_qs + descrizione + u" del "_qs + data + u" esportazione => OK"_qs);
    } catch (const std::exception &e) {
        const QString messaggio = MessaggioEccezione(e);
        errori.append(u"Visita codice \""_qs + QString::number(m_COD_VIS) + u"\" occorso il seguente errore: "_qs + messaggio);
        AggiungiLog(log, u"Visita "_qs + descrizione + u" del "_qs + data + u" esportazione => ERRORI : "_qs + messaggio);
    }
}

bool TRL_Visita::Carica(const TFiltroVisita &filtro, const QString &ordine, bool perNomeDipendente, bool esattamenteUno)
{
    SetUltimoErrore({});
    const ComandoSql condizione = CondizioneFiltro(filtro);
    if (!perNomeDipendente)
        return CaricaRecord<TR_Visita>(GeneraSelect(kTabella, condizione, ordine), esattamenteUno);
    // The visit's employee is the row of its own company.
    const QString tabelle = kTabella + u" INNER JOIN DIPENDENTI ON (DIPENDENTI.COD_DIP = VISITE.COD_DIP"
                                       " AND DIPENDENTI.COD_AZI = VISITE.COD_AZI)"_qs;
    const QString ordinePerNome = ordine.isEmpty() ? u"DIPENDENTI.NOM_DIP"_qs : u"DIPENDENTI.NOM_DIP, "_qs + ordine;
    return CaricaRecord<TR_Visita>(GeneraSelect(tabelle, condizione, ordinePerNome, u"VISITE.*, DIPENDENTI.NOM_DIP"_qs),
                                   esattamenteUno);
}

} // namespace vorkan::records
