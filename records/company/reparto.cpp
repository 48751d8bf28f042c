/*
 * Loads, stamps and deletes the departments of a company. The job-role lists are fetched through
 * one helper, with a filter made from the department's code and company. Deletion runs in one unit
 * of work: first the employees, through an implementation registered from outside, then the rows
 * of the job-role tables, then the department itself. HaDipendenti answers false for a failed
 * count too, so the deletion reads the last error before it believes that answer.
 */
#include "records/company/reparto.h"

#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/db/nomi.h"
#include "records/company/campi.h"
#include "records/company/registro.h"
#include "records/company/stabilimento.h"

namespace vorkan::records {

using namespace core;

namespace {

// Null until an implementation is registered; Cancella then refuses a department that has
// employees. The pointer is not owned here, so the registered object has to live as long as
// departments can be deleted.
EliminazioneDipendentiReparto *g_eliminazioneDipendenti = nullptr;

// The list type follows from the member passed in, so a getter only names its own pointer. Any
// list type used here needs a CaricaPerReparto that takes this filter and the single-row flag.
template<class L> L *ricarica(std::unique_ptr<L> &lista, const TMyRecord &reparto, const TFiltroReparto &filtro)
{
    return RicaricaLista(lista, reparto, filtro.GetCodice(), [&](L &l) { return l.CaricaPerReparto(filtro, false); });
}

} // namespace

void RegistraEliminazioneDipendentiReparto(EliminazioneDipendentiReparto *implementazione)
{
    g_eliminazioneDipendenti = implementazione;
}

EliminazioneDipendentiReparto *GetEliminazioneDipendentiReparto() { return g_eliminazioneDipendenti; }

const TabellaColonne<TR_Reparto> &TR_Reparto::Colonne()
{
    using T = TabellaColonne<TR_Reparto>;
    // SoloLettura keeps the two LAST_MODIFIED columns out of the values written from this table;
    // RiempiValori adds them from the write stamp. A column given a Confronto text carries the
    // wording for a change to it, and COD_REP, COD_AZI and COD_STA have none.
    static const T colonne = {
        T::Intero("COD_REP", &TR_Reparto::m_COD_REP).Numerata().Xml("codice"),
        T::Testo("DES_REP", &TR_Reparto::m_DES_REP, 58).Xml("nome").Confronto("Reparto - Nome modificato"),
        T::Intero("COD_AZI", &TR_Reparto::m_COD_AZI),
        T::Testo("MAN_REP", &TR_Reparto::m_MAN_REP, 58).Xml("mansioni").Confronto("Reparto - Mansioni modificate"),
        T::Testo("DES_MAC", &TR_Reparto::m_DES_MAC, 58).Xml("macchinari").Confronto("Reparto - Macchinari modificato"),
        T::Testo("MIS_PRE", &TR_Reparto::m_MIS_PRE, 58)
            .Xml("misureprev")
            .Confronto("Reparto - Misure Preventive modificato"),
        T::Testo("MAT_UTI", &TR_Reparto::m_MAT_UTI, 58).Xml("materiali").Confronto("Reparto - Materiali modificati"),
        T::Testo("RIS_REP", &TR_Reparto::m_RIS_REP, 120)
            .Xml("rischiAzi")
            .Confronto("Reparto - Rischi aziendali modificati"),
        T::Testo("RIS_RUM", &TR_Reparto::m_RIS_RUM, 12)
            .Xml("rischiRum")
            .Confronto("Reparto - Rischi rumore modificati"),
        T::Testo("MIS_ADO", &TR_Reparto::m_MIS_ADO, 58)
            .Xml("misureAdot")
            .Confronto("Reparto - Misure adottate modificate"),
        T::Testo("SCADENZA", &TR_Reparto::m_SCADENZA, 50)
            .Xml("freqVisMed")
            .Confronto("Reparto - Frequenza visita medica modificata"),
        T::Testo("RIL_RIS", &TR_Reparto::m_RIL_RIS, 58)
            .Xml("rischiAmb")
            .Confronto("Reparto - Rischi ambientali modificati"),
        T::Testo("DEF_VAL_RUM", &TR_Reparto::m_DEF_VAL_RUM, 10)
            .Xml("defValRumore")
            .Confronto("Reparto - Default valore rumore modificato"),
        T::Testo("DEF_VAL_VCI", &TR_Reparto::m_DEF_VAL_VCI, 10)
            .Xml("defValVCI")
            .Confronto("Reparto - Default valore VCI modificato"),
        T::Testo("DEF_VAL_VMB", &TR_Reparto::m_DEF_VAL_VMB, 10)
            .Xml("defValVMB")
            .Confronto("Reparto - Default valore VBM modificato"),
        T::Memo("REP_NOT", &TR_Reparto::m_REP_NOT).Xml("annotazioni").Confronto("Reparto - Annotazioni modificate"),
        T::Intero("COD_STA", &TR_Reparto::m_COD_STA),
        T::Data("LAST_MODIFIED", &TR_Reparto::m_LAST_MODIFIED).SoloLettura(),
        T::Testo("LAST_MODIFIED_HOUR", &TR_Reparto::m_LAST_MODIFIED_HOUR).SoloLettura(),
    };
    return colonne;
}

TR_Reparto::TR_Reparto(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    SetGeneratore(u"GEN_REPARTO"_qs);
    DichiaraChiavi();
}

TR_Reparto::~TR_Reparto() = default;

void TR_Reparto::SetCOD_REP(int v)
{
    m_COD_REP = v;
    ImpostaChiaviDaColonne();
}

// Built from the members at each call, so a code or company set later is followed by the next
// getter.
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

// Never returns null: with no row found the caller gets a blank record. The department owns the
// result and replaces it at the next call, which leaves a pointer from an earlier call dangling.
TR_Rep_Man_Des *TR_Reparto::GetUlterioreInformazioneMansione(int codiceMansione)
{
    TFiltroRepMansioni filtro;
    filtro.SetCOD_REP(m_COD_REP);
    filtro.SetCOD_MAN(codiceMansione);
    TRL_Rep_Man_Des lista(DatabaseDi(*this));
    // Code 0 means a department not yet stored, so nothing is searched and the blank record is
    // given.
    if (m_COD_REP != 0 && lista.Carica(filtro, true)) {
        // The list is local to this call, so its row is copied into a record the department keeps.
        m_descrizione = std::make_unique<TR_Rep_Man_Des>(tstrInsert, DatabaseDi(*this));
        m_descrizione->CreaCopia(*lista.Elemento(0));
    } else {
        CaricamentoFallito(lista, "description of a job role", this);
        // The blank record takes the department's own state, whereas a copied row starts as
        // tstrInsert.
        m_descrizione = std::make_unique<TR_Rep_Man_Des>(GetStato(), DatabaseDi(*this));
    }
    return m_descrizione.get();
}

// Works as GetUlterioreInformazioneMansione does, with the vaccination as a further criterion. One
// record is kept for all pairs, so asking for a second vaccination destroys the record returned
// for the first.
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
        CaricamentoFallito(lista, "vaccination of a job role", this);
        m_vaccinazione = std::make_unique<TR_Rep_Man_Vac>(GetStato(), DatabaseDi(*this));
    }
    return m_vaccinazione.get();
}

QString TR_Reparto::GetDescrizioneStabilimento()
{
    return NomeStabilimento(m_COD_AZI, m_COD_STA, DatabaseDi(*this), this);
}

// False means no employees or a failed count. A successful count does not clear an older last
// error, so a caller that needs to tell the two apart clears it beforehand.
bool TR_Reparto::HaDipendenti()
{
    try {
        Database *db = GetDatabase();
        const fb::ResultSet rs = db->Seleziona(
            ComandoSql(u"SELECT COUNT(*) CONTA FROM DIPENDENTI WHERE COD_REP = "_qs).Parametro(m_COD_REP));
        return rs.ContaRighe() > 0 && rs.valore(0, 0).toInt64() > 0;
    } catch (const fb::Error &e) {
        qCWarning(registroAziende).noquote()
            << "employees of department" << m_COD_REP << "not counted:" << e.messaggio();
        SetUltimoErrore(e.messaggio());
        return false;
    }
}

// Any name containing the word counts, in upper or lower case: "Licenziati 2020" is such a
// department.
bool TR_Reparto::IsRepartoLicenziati() const { return m_DES_REP.toUpper().contains(u"LICENZIATI"_qs); }

bool TR_Reparto::ModificatoDopoEsportazione()
{
    return ModificatoDopoUltimaEsportazione(m_LAST_MODIFIED, m_LAST_MODIFIED_HOUR, DatabaseDi(*this));
}

// For a caller that already has the time of the last export; the overload without arguments finds
// it through the database.
bool TR_Reparto::ModificatoDopoEsportazione(const QDateTime &ultimaEsportazione) const
{
    return records::ModificatoDopoEsportazione(m_LAST_MODIFIED, m_LAST_MODIFIED_HOUR, ultimaEsportazione);
}

bool TR_Reparto::Cancella()
{
    // Only a record in the delete state takes the cascade below; any other state is left to the
    // base class.
    if (GetStato() != tstrDelete)
        return TMyRecord::Cancella();
    // Needed before HaDipendenti: any last error present after it is taken for a failed count, so
    // an old one would stop the deletion.
    SetUltimoErrore({});
    // The employees, the job-role rows and the department go together or not at all.
    UnitOfWork lavoro(DatabaseDi(*this));
    // A department without a code would select the rows of every department.
    if (m_COD_REP != 0) {
        // The answer is kept but not used until the error is checked, because a failed count also
        // says false and would leave employees behind without their department.
        const bool dipendenti = HaDipendenti();
        if (!GetUltimoErrore().isEmpty())
            return false;
        if (dipendenti) {
            EliminazioneDipendentiReparto *eliminazione = GetEliminazioneDipendentiReparto();
            if (!eliminazione) {
                SetUltimoErrore(u"Impossibile cancellare il reparto "_qs + m_DES_REP
                                + u": la cancellazione dei dipendenti non è disponibile."_qs);
                // Like every early return here, this leaves the unit of work unconcluded, so the
                // stored rows stay as they were.
                return false;
            }
            bool eliminati = false;
            try {
                // A failed statement of theirs also fails the unit of work.
                eliminati = eliminazione->Elimina(m_COD_REP, DatabaseDi(*this));
            } catch (const fb::Error &e) {
                qCWarning(registroAziende).noquote()
                    << "employees of department" << m_COD_REP << "not deleted:" << e.messaggio();
                SetUltimoErrore(e.messaggio());
                return false;
            }
            // A refusal without an exception gets a message of its own, since Elimina only answers
            // false.
            if (!eliminati) {
                SetUltimoErrore(u"Impossibile cancellare il reparto "_qs + m_DES_REP
                                + u": non è stato possibile cancellare i suoi dipendenti."_qs);
                return false;
            }
        }
        // The job-role rows have no journal and nothing hangs from them.
        const ComandoSql delReparto = CondizionePerReparto(filtroReparto());
        // The one condition serves all five tables, so a table added here must have the columns it
        // names. The first failure ends the deletion.
        for (const char16_t *tabella : {TR_Rep_Mansioni::Tabella, TR_Rep_Man_Prg_Srv_San::Tabella,
                                        TR_Rep_Man_Ris::Tabella, TR_Rep_Man_Vac::Tabella, TR_Rep_Man_Des::Tabella}) {
            if (!EliminaRigheTabella(*this, QString::fromUtf16(tabella), delReparto))
                return false;
        }
    }
    // Reached directly when the code is 0. The department goes last, once its employees and
    // job-role rows are gone.
    return ConcludiCancellazione(*this, lavoro);
}

void TR_Reparto::RiempiValori(bool mantieniChiave)
{
    RecordConColonne::RiempiValori(mantieniChiave);
    // When there is no stamp for this write, both columns are left out and the date and hour are
    // never written apart.
    if (const std::optional<TimbroModifiche> timbro = TimbroDiScrittura(*this)) {
        AggiungiValore(u"LAST_MODIFIED"_qs, timbro->data);
        AggiungiValore(u"LAST_MODIFIED_HOUR"_qs, timbro->ora);
    }
}

// The description is the department's name, " - " and the company's name, so equal department
// names of different companies can be told apart in the journal.
bool TR_Reparto::DatiGiornale(OperazioneGiornale &codiceInserimento, QString &descrizione)
{
    codiceInserimento = OperazioneGiornale::InserimentoReparto;
    descrizione = m_DES_REP + u" - "_qs + GetNomeAzienda(m_COD_AZI, GetDatabase());
    return true;
}

bool TRL_Reparto::Carica(const TFiltroReparto &filtro, bool unico)
{
    // Lets the caller read a false with no last error as no department found.
    SetUltimoErrore({});
    return CaricaRecord<TR_Reparto>(
        GeneraSelect(QString::fromUtf16(TR_Reparto::Tabella), CondizioneFiltro(filtro), u"DES_REP"_qs), unico);
}

// The name depends on a customer switch, so code that looks for this department by name should
// call this instead of repeating the text.
QString NomeRepartoUnico() { return core::IsClienteCorvasi() ? u"-"_qs : u"REPARTO UNICO"_qs; }

} // namespace vorkan::records
