#include "records/company/reparto.h"

#include "core/base/date.h"
#include "core/db/nomi.h"
#include "records/company/campi.h"
#include "records/company/stabilimento.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kCOD_REP = u"COD_REP"_qs;
const QString kCOD_AZI = u"COD_AZI"_qs;
const QString kDES_REP = u"DES_REP"_qs;
const QString kCOD_STA = u"COD_STA"_qs;
const QString kLAST_MODIFIED = u"LAST_MODIFIED"_qs;
const QString kLAST_MODIFIED_HOUR = u"LAST_MODIFIED_HOUR"_qs;

EliminazioneDipendentiReparto &eliminazioneDipendenti()
{
    static EliminazioneDipendentiReparto eliminazione;
    return eliminazione;
}

template<class L>
L *ricarica(std::unique_ptr<L> &lista, const TMyRecord &reparto, const TFiltroReparto &filtro)
{
    return RicaricaLista(lista, reparto, filtro.GetCodice(), [&](L &l) { return l.CaricaPerReparto(filtro, false); });
}

} // namespace

void ImpostaEliminazioneDipendentiReparto(EliminazioneDipendentiReparto eliminazione)
{
    eliminazioneDipendenti() = std::move(eliminazione);
}

TR_Reparto::TR_Reparto(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    SetGeneratore(u"GEN_REPARTO"_qs);
    ImpostaChiave(kCOD_REP, 0);
}

TR_Reparto::~TR_Reparto() = default;

void TR_Reparto::SetCOD_REP(int v)
{
    m_COD_REP = v;
    ImpostaChiave(kCOD_REP, v);
}

void TR_Reparto::SetDES_REP(const QString &v) { m_DES_REP = TagliaTesto(v, 58); }
void TR_Reparto::SetMAN_REP(const QString &v) { m_MAN_REP = TagliaTesto(v, 58); }
void TR_Reparto::SetDES_MAC(const QString &v) { m_DES_MAC = TagliaTesto(v, 58); }
void TR_Reparto::SetMIS_PRE(const QString &v) { m_MIS_PRE = TagliaTesto(v, 58); }
void TR_Reparto::SetMAT_UTI(const QString &v) { m_MAT_UTI = TagliaTesto(v, 58); }
void TR_Reparto::SetRIS_REP(const QString &v) { m_RIS_REP = TagliaTesto(v, 120); }
void TR_Reparto::SetRIS_RUM(const QString &v) { m_RIS_RUM = TagliaTesto(v, 12); }
void TR_Reparto::SetMIS_ADO(const QString &v) { m_MIS_ADO = TagliaTesto(v, 58); }
void TR_Reparto::SetSCADENZA(const QString &v) { m_SCADENZA = TagliaTesto(v, 50); }
void TR_Reparto::SetRIL_RIS(const QString &v) { m_RIL_RIS = TagliaTesto(v, 58); }
void TR_Reparto::SetDEF_VAL_RUM(const QString &v) { m_DEF_VAL_RUM = TagliaTesto(v, 10); }

TFiltroReparto TR_Reparto::filtroReparto() const
{
    TFiltroReparto filtro;
    filtro.SetCodice(m_COD_REP);
    filtro.SetCOD_AZI(m_COD_AZI);
    return filtro;
}

TRL_Rep_Mansioni *TR_Reparto::GetMansioni() { return ricarica(m_mansioni, *this, filtroReparto()); }

TRL_Rep_Man_Prg_Srv_San *TR_Reparto::GetProgrammaSorveglianza()
{
    return ricarica(m_programma, *this, filtroReparto());
}

TRL_Rep_Man_Ris *TR_Reparto::GetRischi() { return ricarica(m_rischi, *this, filtroReparto()); }

TRL_Rep_Man_Vac *TR_Reparto::GetVaccinazioni() { return ricarica(m_vaccinazioni, *this, filtroReparto()); }

TRL_Rep_Man_Des *TR_Reparto::GetUlterioriInformazioni() { return ricarica(m_descrizioni, *this, filtroReparto()); }

TR_Rep_Man_Des *TR_Reparto::GetUlterioreInformazioneMansione(int codiceMansione)
{
    TFiltroRepMansioni filtro;
    filtro.SetCOD_REP(m_COD_REP);
    filtro.SetCOD_MAN(codiceMansione);
    TRL_Rep_Man_Des lista(DatabaseDi(*this));
    if (m_COD_REP != 0 && lista.Carica(filtro, true)) {
        m_descrizione = std::make_unique<TR_Rep_Man_Des>(tstrInsert, DatabaseDi(*this));
        m_descrizione->CreaCopia(*lista.Elemento(0));
    } else {
        m_descrizione = std::make_unique<TR_Rep_Man_Des>(GetStato(), DatabaseDi(*this));
    }
    return m_descrizione.get();
}

TR_Rep_Man_Vac *TR_Reparto::GetVaccinazioneMansione(int codiceMansione, int codiceVaccinazione)
{
    TFiltroRepManVac filtro;
    filtro.SetCOD_REP(m_COD_REP);
    filtro.SetCOD_MAN(codiceMansione);
    filtro.SetCOD_VAC(codiceVaccinazione);
    TRL_Rep_Man_Vac lista(DatabaseDi(*this));
    if (m_COD_REP != 0 && lista.Carica(filtro, true)) {
        m_vaccinazione = std::make_unique<TR_Rep_Man_Vac>(tstrInsert, DatabaseDi(*this));
        m_vaccinazione->CreaCopia(*lista.Elemento(0));
    } else {
        m_vaccinazione = std::make_unique<TR_Rep_Man_Vac>(GetStato(), DatabaseDi(*this));
    }
    return m_vaccinazione.get();
}

QString TR_Reparto::GetDescrizioneStabilimento()
{
    TFiltroAziendaStabilimento filtro;
    filtro.SetCOD_AZI(m_COD_AZI);
    filtro.SetCOD_STA(m_COD_STA);
    TRL_Azi_Stabilimento lista(DatabaseDi(*this));
    if (m_COD_STA == 0 || !lista.Carica(filtro, true))
        return {};
    return lista.Elemento(0)->GetDES_STA();
}

bool TR_Reparto::HaDipendenti()
{
    try {
        Database *db = GetDatabase();
        const fb::ResultSet rs =
            db->Seleziona(ComandoSql(u"SELECT COUNT(*) CONTA FROM DIPENDENTI WHERE COD_REP = "_qs).Parametro(m_COD_REP));
        return rs.ContaRighe() > 0 && rs.valore(0, 0).toInt64() > 0;
    } catch (const fb::Error &e) {
        SetUltimoErrore(e.messaggio());
        return false;
    }
}

bool TR_Reparto::IsRepartoLicenziati() const { return m_DES_REP.toUpper().contains(u"LICENZIATI"_qs); }

bool TR_Reparto::ModificatoDopoEsportazione()
{
    return ModificatoDopoUltimaEsportazione(m_LAST_MODIFIED, m_LAST_MODIFIED_HOUR, DatabaseDi(*this));
}

bool TR_Reparto::Cancella()
{
    if (GetStato() != tstrDelete)
        return false;
    // A department without a code would select the rows of every department.
    if (m_COD_REP != 0) {
        if (HaDipendenti()) {
            if (!eliminazioneDipendenti()) {
                SetUltimoErrore(u"Impossibile cancellare il reparto "_qs + m_DES_REP
                                + u": la cancellazione dei dipendenti non è disponibile."_qs);
                return false;
            }
            eliminazioneDipendenti()(m_COD_REP, DatabaseDi(*this));
        }
        (void)EliminaRighe(*GetMansioni());
        (void)EliminaRighe(*GetProgrammaSorveglianza());
        (void)EliminaRighe(*GetRischi());
        (void)EliminaRighe(*GetVaccinazioni());
        (void)EliminaRighe(*GetUlterioriInformazioni());
    }
    return TMyRecord::Cancella();
}

void TR_Reparto::RiempiValori(bool mantieniChiave)
{
    PulisciValori();
    const TStatoRecord stato = GetStato();
    if (stato == tstrInsert || stato == tstrUpdate)
        AggiungiValore(kCOD_REP, ValoreChiavePerStato(m_COD_REP, mantieniChiave));
    AggiungiValore(kDES_REP, m_DES_REP);
    AggiungiValore(kCOD_AZI, m_COD_AZI);
    AggiungiValore(u"MAN_REP"_qs, m_MAN_REP);
    AggiungiValore(u"DES_MAC"_qs, m_DES_MAC);
    AggiungiValore(u"MIS_PRE"_qs, m_MIS_PRE);
    AggiungiValore(u"MAT_UTI"_qs, m_MAT_UTI);
    AggiungiValore(u"RIS_REP"_qs, m_RIS_REP);
    AggiungiValore(u"RIS_RUM"_qs, m_RIS_RUM);
    AggiungiValore(u"MIS_ADO"_qs, m_MIS_ADO);
    AggiungiValore(u"SCADENZA"_qs, m_SCADENZA);
    AggiungiValore(u"RIL_RIS"_qs, m_RIL_RIS);
    AggiungiValore(u"DEF_VAL_RUM"_qs, m_DEF_VAL_RUM);
    AggiungiValore(u"DEF_VAL_VCI"_qs, m_DEF_VAL_VCI);
    AggiungiValore(u"DEF_VAL_VMB"_qs, m_DEF_VAL_VMB);
    AggiungiValore(u"REP_NOT"_qs, m_REP_NOT);
    AggiungiValore(kCOD_STA, m_COD_STA);
    if ((stato == tstrInsert || stato == tstrUpdate) && TimbroModificheAttivo(DatabaseDi(*this))) {
        const QDateTime adesso = QDateTime::currentDateTime();
        AggiungiValore(kLAST_MODIFIED, adesso.date());
        AggiungiValore(kLAST_MODIFIED_HOUR, FormattaOraMillisecondi(adesso.time()));
    }
}

void TR_Reparto::LeggiRiga(const Riga &r)
{
    m_COD_REP = int(r.Intero(kCOD_REP));
    SetDES_REP(r.Testo(kDES_REP));
    m_COD_AZI = int(r.Intero(kCOD_AZI));
    SetMAN_REP(r.Testo(u"MAN_REP"_qs));
    SetDES_MAC(r.Testo(u"DES_MAC"_qs));
    SetMIS_PRE(r.Testo(u"MIS_PRE"_qs));
    SetMAT_UTI(r.Testo(u"MAT_UTI"_qs));
    SetRIS_REP(r.Testo(u"RIS_REP"_qs));
    SetRIS_RUM(r.Testo(u"RIS_RUM"_qs));
    SetMIS_ADO(r.Testo(u"MIS_ADO"_qs));
    SetSCADENZA(r.Testo(u"SCADENZA"_qs));
    SetRIL_RIS(r.Testo(u"RIL_RIS"_qs));
    SetDEF_VAL_RUM(r.Testo(u"DEF_VAL_RUM"_qs));
    m_REP_NOT = r.Testo(u"REP_NOT"_qs);
    m_COD_STA = int(r.Intero(kCOD_STA));
    m_DEF_VAL_VCI = r.Testo(u"DEF_VAL_VCI"_qs);
    m_DEF_VAL_VMB = r.Testo(u"DEF_VAL_VMB"_qs);
    m_LAST_MODIFIED = r.Data(kLAST_MODIFIED);
    m_LAST_MODIFIED_HOUR = r.Testo(kLAST_MODIFIED_HOUR);
    ImpostaChiave(kCOD_REP, m_COD_REP);
}

void TR_Reparto::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Reparto *>(&sorgente);
    if (!s)
        return;
    m_COD_REP = s->m_COD_REP;
    m_DES_REP = s->m_DES_REP;
    m_COD_AZI = s->m_COD_AZI;
    m_MAN_REP = s->m_MAN_REP;
    m_DES_MAC = s->m_DES_MAC;
    m_MIS_PRE = s->m_MIS_PRE;
    m_MAT_UTI = s->m_MAT_UTI;
    m_RIS_REP = s->m_RIS_REP;
    m_RIS_RUM = s->m_RIS_RUM;
    m_MIS_ADO = s->m_MIS_ADO;
    m_SCADENZA = s->m_SCADENZA;
    m_RIL_RIS = s->m_RIL_RIS;
    m_DEF_VAL_RUM = s->m_DEF_VAL_RUM;
    m_REP_NOT = s->m_REP_NOT;
    m_COD_STA = s->m_COD_STA;
    m_DEF_VAL_VCI = s->m_DEF_VAL_VCI;
    m_DEF_VAL_VMB = s->m_DEF_VAL_VMB;
    m_LAST_MODIFIED = s->m_LAST_MODIFIED;
    m_LAST_MODIFIED_HOUR = s->m_LAST_MODIFIED_HOUR;
}

bool TR_Reparto::DatiGiornale(int &codiceInserimento, QString &descrizione)
{
    codiceInserimento = 4;
    descrizione = m_DES_REP + u" - "_qs + GetNomeAzienda(m_COD_AZI, GetDatabase());
    return true;
}

bool TRL_Reparto::Carica(const TFiltroReparto &filtro, bool unico)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Reparto>(
        GeneraSelect(QString::fromUtf16(TR_Reparto::Tabella), CondizioneFiltro(filtro), kDES_REP), unico);
}

} // namespace vorkan::records
