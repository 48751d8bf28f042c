/*
 * Describes the DIPENDENTI row through one column table and answers questions about an employee by
 * querying the database at the moment of the call. Accessors refill lists that the employee owns,
 * while searches for a single visit, vaccination or history row build separate copies. A failed
 * read is logged and left as the last error, and the yes/no questions that depend on it then
 * answer yes. The list class loads the employees, gives each a pointer back to itself, and picks
 * the history rows of all of them in a few queries by the same rule as the lookup for one
 * employee.
 */
#include "records/employee_visit/dipendente.h"

#include "core/base/conversioni.h"
#include "core/base/costanti.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/filters/termini.h"
#include "core/identity/ricerche.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/employee_visit/caricamentiinblocco.h"
#include "records/employee_visit/colonnexml.h"
#include "records/employee_visit/letturainsieme.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/visita.h"

#include <map>
#include <set>
#include <utility>

namespace vorkan::records {

using namespace core;

namespace {

const QString kTabellaDipendenti = u"DIPENDENTI"_qs;
const QString kNOM_DIP = u"NOM_DIP"_qs;

// Dates must pass this test before they are compared: QDate orders an unset date before every
// valid one, so an empty leaving date would otherwise read as an employee who left long ago.
bool IsData(const QDate &d) { return !IsDataZero(d); }

// The columns and the key lines of the stored row: the copy names that row.
template<class R> void CopiaConChiavi(R &copia, const R &letto)
{
    // Through the base: a class may hide the column copy behind a copy of its own.
    static_cast<TMyRecord &>(copia).CreaCopia(letto);
    // The keys are set one by one after the columns, so that a later save or delete of the copy
    // addresses the stored row it came from.
    for (const TMyRecord::Campo &chiave : letto.GetChiavi())
        copia.ImpostaChiave(chiave.nome, chiave.valore);
}

} // namespace

// A column with Confronto takes part in the import comparison, and its text is the line written to
// the log when the values differ. Columns without it, such as COD_REP and the two keys, are left
// alone by an import. The lengths given here are the ones the setters cut to, so a column without
// a length, such as NAZIONALITA, has a setter that stores the text whole.
const TabellaColonne<TR_Dipendente> &TR_Dipendente::Colonne()
{
    using T = TabellaColonne<TR_Dipendente>;
    using D = TR_Dipendente;
    // Built on the first call and shared by every employee after that, so nothing specific to one
    // record or database may go into it.
    static const T colonne = {
        T::Intero("COD_DIP", &D::m_COD_DIP).Numerata(),
        T::Testo("NOM_DIP", &D::m_NOM_DIP, LunghezzaNOM_DIP).Confronto("Dipendente - Nominativo modificato"),
        T::Testo("COGNOME", &D::m_COGNOME, LunghezzaCOGNOME).Confronto("Dipendente - Cognome modificato"),
        T::Testo("NOME", &D::m_NOME, LunghezzaNOME).Confronto("Dipendente - Nome modificato"),
        T::Intero("COD_REP", &D::m_COD_REP),
        T::Intero("SESSO", &D::m_SESSO).Confronto("Dipendente - Sesso modificato"),
        T::Testo("COM_NAS", &D::m_COM_NAS, 60).Confronto("Dipendente - Comune di Nascita modificato"),
        T::Testo("PRO_NAS", &D::m_PRO_NAS, 2).Confronto("Dipendente - Provinvia di Nascita modificata"),
        T::Data("DAT_NAS", &D::m_DAT_NAS).Confronto("Dipendente - Data nascita modificata"),
        T::Testo("COD_FIS", &D::m_COD_FIS, 16).Confronto("Dipendente - Codice fiscale modificato"),
        T::Intero("RAZZA", &D::m_RAZZA).Confronto("Dipendente - Razza modificata"),
        T::Intero("STATO", &D::m_STATO).Confronto("Dipendente - Stato del dipendente modificato"),
        T::Data("DAT_ASS", &D::m_DAT_ASS).Confronto("Dipendente - Data assunzione modificata"),
        T::Flag("ASS_INV", &D::m_ASS_INV).Confronto("Dipendente - Assicurazione invalidità modificata"),
        T::Data("DAT_LIC", &D::m_DAT_LIC).Confronto("Dipendente - Data licenziamento modificato"),
        T::Memo("NOT_DIP", &D::m_NOT_DIP).Confronto("Dipendente - Note modificato"),
        T::Intero("SER_MIL", &D::m_SER_MIL).Confronto("Dipendente - Servizio militare modificato"),
        T::Flag("SOR_SAN", &D::m_SOR_SAN).Confronto("Dipendente - Soggetto a sorveglianza sanitaria modificato"),
        T::Testo("NAZIONALITA", &D::m_NAZIONALITA).Confronto("Dipendente - Nazionalità modificata"),
        T::Flag("DA_RIVIS", &D::m_DA_RIVIS).Confronto("Dipendente - Da rivisitare modificato"),
        T::Data("DAT_SCAD_1V", &D::m_DAT_SCAD_1V).Confronto("Dipendente - Data scadenza 1^ modificata"),
        T::Data("DAT_COC", &D::m_DAT_COC).Confronto("Dipendente - Data consegna cartella modificata"),
        T::Flag("CON_PRI", &D::m_CON_PRI).Confronto("Dipendente - Consegnata Privacy modificata"),
        T::Intero("COD_AZI", &D::m_COD_AZI).Chiave(),
        T::Data("LAST_MODIFIED", &D::m_LAST_MODIFIED).SoloLettura(),
        T::Testo("LAST_MODIFIED_HOUR", &D::m_LAST_MODIFIED_HOUR).SoloLettura(),
    };
    return colonne;
}

// SOR_SAN is switched on here because the member's own initialiser in the class is false; the
// constructor's value wins, and a new employee starts under health surveillance.
TR_Dipendente::TR_Dipendente(TStatoRecord stato, Database *db)
    : TR_RecordNumerato(stato, db)
    , m_SOR_SAN(true)
{
    SetTabella(kTabellaDipendenti);
    SetGeneratore(u"GEN_DIPENDENTE"_qs);
    DichiaraChiavi();
}

// Defined here, where visita.h is included, because the class holds unique_ptr members to types
// that its header only declares; destroying them needs the complete types.
TR_Dipendente::~TR_Dipendente() = default;

TR_Sesso *TR_Dipendente::GetSesso() { return CaricaVoce(m_sesso, *this, m_SESSO); }

TR_StatoDipendente *TR_Dipendente::GetStatoDipendente() { return CaricaVoce(m_statoDipendente, *this, m_STATO); }

TR_Razza *TR_Dipendente::GetRazza() { return CaricaVoce(m_razza, *this, m_RAZZA); }

TR_ServizioMilitare *TR_Dipendente::GetServizioMilitare() { return CaricaVoce(m_servizioMilitare, *this, m_SER_MIL); }

int TR_Dipendente::GetSessoMF() { return SessoMF(GetSesso()->GetDESCRIZ()); }

// Only the first letter counts, in either case: "Maschio" gives 1, "femmina" gives 2, and an empty
// description or one with another initial gives 0.
int TR_Dipendente::SessoMF(const QString &descrizioneSesso)
{
    const QString descrizione = descrizioneSesso.toUpper();
    if (descrizione.startsWith(u'M'))
        return 1;
    if (descrizione.startsWith(u'F'))
        return 2;
    return 0;
}

bool TR_Dipendente::IsAttivoAllaData(const QDate &data, bool seSospeso)
{
    return IsAttivoAllaData(data, seSospeso, GetStatoDipendente()->GetDESCRIZ());
}

// The state's description is matched by the words it contains, with case as given, so the caller
// must pass it as the code table stores it.
bool TR_Dipendente::IsAttivoAllaData(const QDate &data, bool seSospeso, const QString &stato) const
{
    // Suspension is decided before any date is looked at: the caller's choice stands even when the
    // hiring or leaving date would say otherwise.
    if (stato.contains(u"SOSPES"_qs))
        return seSospeso;
    bool attivo = true;
    for (const char16_t *parola : StatiDipendenteEsclusi) {
        if (stato.contains(QString::fromUtf16(parola))) {
            // A leaving word alone is enough when no leaving date is known. With one, the last day
            // is already out: leaving on 30/06/2023 gives false for 30/06/2023, while for
            // 29/06/2023 this word does not exclude the employee.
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
    // A medical visit in the year outweighs state and dates, so it is asked first and the code
    // table is read only without one. HaVisitaNellAnno also says yes when its query fails, so such
    // an employee counts as active.
    if (HaVisitaNellAnno(anno))
        return true;
    return IsAttivoNellAnno(anno, seSospeso, false, GetStatoDipendente()->GetDESCRIZ());
}

// Works only on its arguments and the loaded dates, without a query, so that a caller can run it
// over many employees. The order of the tests is the rule: visit, suspension, then dates.
bool TR_Dipendente::IsAttivoNellAnno(int anno, bool seSospeso, bool visitaNellAnno, const QString &stato) const
{
    if (visitaNellAnno)
        return true;
    if (stato.contains(u"SOSPES"_qs))
        return seSospeso;
    // With neither date known nothing can place the employee outside the year, so the answer is
    // yes whatever the state says.
    if (!IsData(m_DAT_LIC) && !IsData(m_DAT_ASS))
        return true;
    // One day of service inside the year is enough. For 2023, leaving on 31/12/2022 gives false
    // but leaving on 01/01/2023 does not; likewise being hired on 31/12/2023 still counts and on
    // 01/01/2024 no longer does.
    if (IsData(m_DAT_LIC) && m_DAT_LIC < QDate(anno, 1, 1))
        return false;
    if (IsData(m_DAT_ASS) && m_DAT_ASS > QDate(anno, 12, 31))
        return false;
    return true;
}

// The statement must return its count in the first column of the first row. A result without rows
// counts as no, but a database error counts as yes, so callers that must tell a real yes from a
// failed read have to look at the last error.
bool TR_Dipendente::haRighe(const ComandoSql &conteggio, const char *cosa)
{
    try {
        const fb::ResultSet rs = GetDatabase()->Seleziona(conteggio);
        return rs.ContaRighe() && rs.valore(0, 0).toInt64() > 0;
    } catch (const fb::Error &e) {
        qCWarning(registroDipendentiVisite).noquote()
            << cosa << "of employee" << m_COD_DIP << "not read:" << e.messaggio();
        SetUltimoErrore(e.messaggio());
        return true;
    }
}

bool TR_Dipendente::HaVisitaNellAnno(int anno)
{
    ComandoSql c(u"SELECT COUNT(*) CONTA FROM VISITE WHERE COD_DIP = "_qs);
    // The exam code is looked up on the record's own database, the one the count runs on, since
    // codes belong to the database they are stored in.
    c.Parametro(m_COD_DIP).Testo(u" AND COD_ESA = "_qs).Parametro(GetCodiceEsameVisitaMedica(DatabaseDi(*this)));
    // Whole days: a stored date may carry a time of day.
    c.Testo(u" AND DAT_VIS BETWEEN "_qs).Parametro(termini::InizioGiorno(QDate(anno, 1, 1)));
    // The upper bound is the end of 31 December; with its midnight instead, a visit stored as
    // 31/12 at 10:00 would fall outside the year.
    c.Testo(u" AND "_qs).Parametro(termini::FineGiorno(QDate(anno, 12, 31)));
    return haRighe(c, "medical visits of the year");
}

bool TR_Dipendente::HaVisite()
{
    ComandoSql c(u"SELECT COUNT(*) CONTA FROM VISITE WHERE COD_DIP = "_qs);
    c.Parametro(m_COD_DIP);
    return haRighe(c, "visits");
}

// Returns a row owned by the caller and leaves m_storicoAllaData untouched, so internal callers
// can use it without invalidating the pointer GetStoricoAllaData last handed out.
std::unique_ptr<TR_Dip_Storico> TR_Dipendente::storicoAllaData(const QDate &data)
{
    Database *db = GetDatabase();
    TRL_Dip_Storico lista(db);
    // In a run of documents the company's history is read once, not once a visit.
    if (!CaricaStoricoAllaDataInBlocco(lista, m_COD_DIP, m_COD_AZI, data)) {
        (void)LetturaFallita(lista, "history of the employee", *this);
        // Reached for no row, for several and for a failed read alike. Only the failed read leaves
        // a last error, which is how IsVaccinazionePrevista tells them apart.
        return std::make_unique<TR_Dip_Storico>(GetStato(), db);
    }
    // State tstrUpdate goes with the keys copied on the next line: the copy stands for a row that
    // already exists.
    auto storico = std::make_unique<TR_Dip_Storico>(tstrUpdate, db);
    CopiaConChiavi(*storico, *lista.GetCorrente());
    return storico;
}

TR_Dip_Storico *TR_Dipendente::GetStoricoAllaData(const QDate &data)
{
    // The assignment destroys the row of the previous call, so a pointer kept from an earlier date
    // is no longer valid after this.
    m_storicoAllaData = storicoAllaData(data);
    return m_storicoAllaData.get();
}

namespace {

// One of the employee's lists, made on the first call and reloaded by `carica` on every
// call; a failed load is logged and becomes the employee's last error too.
template<class L, class Carica>
L *CaricaLista(std::unique_ptr<L> &lista, TR_Dipendente &dipendente, const char *cosa, Carica carica)
{
    // The list object is made once and kept, so repeated calls return the same pointer with fresh
    // contents. Pointers to its elements should not be kept across calls.
    if (!lista)
        lista = std::make_unique<L>(dipendente.GetDatabase());
    if (!carica(*lista))
        (void)LetturaFallita(*lista, cosa, dipendente);
    return lista.get();
}

// For the lists that share CaricaPerDipendente with a filter on the employee's code alone. The
// second argument false accepts any number of rows, where true elsewhere asks for exactly one.
template<class L> L *CaricaListaPropria(std::unique_ptr<L> &lista, TR_Dipendente &dipendente, const char *cosa)
{
    return CaricaLista(lista, dipendente, cosa, [&](L &l) {
        TFiltroDipendente filtro;
        filtro.SetCodice(dipendente.GetCOD_DIP());
        return l.CaricaPerDipendente(filtro, false);
    });
}

} // namespace

TRL_Dip_Storico *TR_Dipendente::GetStorico()
{
    return CaricaLista(m_storico, *this, "history of the employee", [&](TRL_Dip_Storico &l) {
        TFiltroDipendente filtro;
        filtro.SetCodice(m_COD_DIP);
        return l.Carica(filtro, false);
    });
}

TRL_Visita *TR_Dipendente::GetVisite(bool decrescente, const VisibilitaVisite &visibilita)
{
    // Chosen by visibility only, not by order: asking for the same visits first ascending and then
    // descending reloads one list, and the pointer from the first call then shows the new order.
    std::unique_ptr<TRL_Visita> &lista = visibilita.IsTutte() ? m_tutteLeVisite : m_visite;
    return CaricaLista(lista, *this, "visits of the employee", [&](TRL_Visita &l) {
        TFiltroVisita filtro;
        filtro.SetVisibilita(visibilita);
        filtro.SetCOD_DIP(m_COD_DIP);
        return l.Carica(filtro, decrescente ? u"DAT_VIS DESC"_qs : u"DAT_VIS"_qs, false, false);
    });
}

TRL_Dip_Prg_Srv_San *TR_Dipendente::GetPrgSrvSan()
{
    return CaricaListaPropria(m_prgSrvSan, *this, "programme of the employee");
}

TRL_Dip_Ris *TR_Dipendente::GetRischi() { return CaricaListaPropria(m_rischi, *this, "risks of the employee"); }

TRL_Dip_Vaccinazioni *TR_Dipendente::GetVaccinazioni()
{
    return CaricaListaPropria(m_vaccinazioni, *this, "vaccinations of the employee");
}

TRL_Dip_Legacy *TR_Dipendente::GetDipLegacy() { return CaricaListaPropria(m_legacy, *this, "legacy data"); }

TRL_Dip_Allergia_Legacy *TR_Dipendente::GetAllergieLegacy()
{
    return CaricaListaPropria(m_allergieLegacy, *this, "legacy allergies");
}

TRL_Dip_Cancerogeni_Legacy *TR_Dipendente::GetCancerogeniLegacy()
{
    return CaricaListaPropria(m_cancerogeniLegacy, *this, "legacy carcinogens");
}

TRL_Dip_Infortunio_Legacy *TR_Dipendente::GetInfortuniLegacy()
{
    return CaricaListaPropria(m_infortuniLegacy, *this, "legacy accidents");
}

TRL_Dip_Lav_Prec_Legacy *TR_Dipendente::GetLavoriPrecedentiLegacy()
{
    return CaricaListaPropria(m_lavoriPrecedentiLegacy, *this, "legacy previous jobs");
}

TRL_Dip_Mal_Pro_Legacy *TR_Dipendente::GetMalattieProfessionaliLegacy()
{
    return CaricaListaPropria(m_malattieProfessionaliLegacy, *this, "legacy occupational diseases");
}

TRL_Dip_Prg_Srv_San_Legacy *TR_Dipendente::GetPrgSrvSanLegacy()
{
    return CaricaListaPropria(m_prgSrvSanLegacy, *this, "legacy programme");
}

TRL_Dip_Protezione_Legacy *TR_Dipendente::GetProtezioniLegacy()
{
    return CaricaListaPropria(m_protezioniLegacy, *this, "legacy protections");
}

TRL_Dip_Rischio_Legacy *TR_Dipendente::GetRischiLegacy()
{
    return CaricaListaPropria(m_rischiLegacy, *this, "legacy risks");
}

TRL_Dip_Sostanza_Stupefacente_Legacy *TR_Dipendente::GetSostanzeStupefacentiLegacy()
{
    return CaricaListaPropria(m_sostanzeStupefacentiLegacy, *this, "legacy drug substances");
}

TRL_Dip_Vaccinazione_Legacy *TR_Dipendente::GetVaccinazioniLegacy()
{
    return CaricaListaPropria(m_vaccinazioniLegacy, *this, "legacy vaccinations");
}

TRL_Dip_Normopatologia_Legacy *TR_Dipendente::GetNormopatologieLegacy()
{
    return CaricaListaPropria(m_normopatologieLegacy, *this, "legacy chronic conditions");
}

// Walks the employee's visits in load order and stops at the first one that fits, so the sort
// direction decides whether that is the earliest or the latest. With visits on 10/05/2023 and
// 02/03/2022, descending order and a limit of 31/12/2022, the first is passed over and the second
// returned.
std::unique_ptr<TR_Visita> TR_Dipendente::visitaDiEsame(const QString &descrizioneEsame, bool decrescente,
                                                        const QDate &limite, const VisibilitaVisite &visibilita)
{
    Database *db = GetDatabase();
    // A local list: the visits GetVisite handed out stay as they are.
    TR_Esame esame(tstrUpdate, db);
    // The exam is found by description first, because visits carry only its code; without a
    // matching entry the visits are not loaded at all.
    TFiltroTabelle perDescrizione;
    perDescrizione.SetDESCRIZ(descrizioneEsame);
    TRL_Visita visite(db);
    if (esame.Cerca(perDescrizione, true, u"DESCRIZ"_qs)) {
        TFiltroVisita filtro;
        filtro.SetVisibilita(visibilita);
        filtro.SetCOD_DIP(m_COD_DIP);
        if (visite.Carica(filtro, decrescente ? u"DAT_VIS DESC"_qs : u"DAT_VIS"_qs, false, false)) {
            for (int i = 0; i < visite.Conta(); ++i) {
                const TR_Visita *v = visite.Elemento(i);
                // An unset limit lets every date through. A visit dated on the limit itself is
                // accepted.
                if (v->GetCOD_ESA() != esame.GetCODICE() || (IsData(limite) && v->GetDAT_VIS() > limite))
                    continue;
                // The visit found belongs to the local list and goes away with it, so the caller
                // receives a copy with the keys of the stored row.
                auto trovata = std::make_unique<TR_Visita>(tstrUpdate, db);
                CopiaConChiavi(*trovata, *v);
                return trovata;
            }
        } else {
            (void)LetturaFallita(visite, "visits of the employee", *this);
        }
    } else if (!esame.GetUltimoErrore().isEmpty()) {
        // An exam description that simply has no entry is not a failure: the log and the last
        // error are touched only when the search itself left an error.
        qCWarning(registroDipendentiVisite).noquote() << "exam type not read:" << esame.GetUltimoErrore();
        SetUltimoErrore(esame.GetUltimoErrore());
    }
    return std::make_unique<TR_Visita>(GetStato(), db);
}

std::unique_ptr<TR_Visita> TR_Dipendente::GetUltimaVisita(const QString &descrizioneEsame, const QDate &data,
                                                          const VisibilitaVisite &visibilita)
{
    // Newest first with the date as limit, so the first match is the latest visit up to that day;
    // an unset date gives the latest of all.
    return visitaDiEsame(descrizioneEsame, true, data, visibilita);
}

std::unique_ptr<TR_Visita> TR_Dipendente::GetPrimaVisita(const QString &descrizioneEsame,
                                                         const VisibilitaVisite &visibilita)
{
    // Oldest first and with no limit, so the first match is the earliest visit of that exam.
    return visitaDiEsame(descrizioneEsame, false, {}, visibilita);
}

std::unique_ptr<TR_Dip_Vaccinazioni> TR_Dipendente::GetVaccinazione(int tipo)
{
    Database *db = GetDatabase();
    TFiltroDipendenteVaccinazione filtro;
    filtro.SetCodice(m_COD_DIP);
    filtro.SetCOD_VAC(tipo);
    TRL_Dip_Vaccinazioni lista(db);
    // The true asks for exactly one row, so two vaccinations of the same kind give the empty row
    // just as none does.
    if (!lista.CaricaPerFiltro(filtro, true)) {
        (void)LetturaFallita(lista, "vaccination of the employee", *this);
        return std::make_unique<TR_Dip_Vaccinazioni>(GetStato(), db);
    }
    auto vaccinazione = std::make_unique<TR_Dip_Vaccinazioni>(tstrInsert, db);
    // Unlike the history and visit copies, the keys are not carried over here, because this copy
    // is in state tstrInsert and does not stand for the stored row.
    vaccinazione->CreaCopia(*lista.GetCorrente());
    return vaccinazione;
}

// Looks at the employee's own vaccinations first and at the job role only when none is of this
// kind. Each of the three reads answers yes when it fails.
bool TR_Dipendente::IsVaccinazionePrevista(int tipo)
{
    // Cleared first because the last error is tested further down; an error left by an earlier
    // call would otherwise be taken for a failed history read and force a yes.
    SetUltimoErrore({});
    TRL_Dip_Vaccinazioni proprie(GetDatabase());
    TFiltroDipendente filtro;
    filtro.SetCodice(m_COD_DIP);
    if (proprie.CaricaPerDipendente(filtro, false)) {
        for (int i = 0; i < proprie.Conta(); ++i)
            if (proprie.Elemento(i)->GetCOD_VAC() == tipo)
                return true;
    } else if (LetturaFallita(proprie, "vaccinations of the employee", *this)) {
        return true;
    }
    // The job role comes from the history row valid today. A failed read returns an empty row that
    // looks like a missing one, so the last error has to be checked before its MANSION is used.
    const int mansione = storicoAllaData(core::Oggi())->GetMANSION();
    if (!GetUltimoErrore().isEmpty())
        return true;
    ComandoSql c(u"SELECT COUNT(*) CONTA FROM REP_MAN_VAC WHERE COD_REP = "_qs);
    c.Parametro(m_COD_REP).Testo(u" AND COD_MAN = "_qs).Parametro(mansione);
    // REP_MAN_VAC is asked with the converted code, while the employee's own rows above are
    // compared with the kind directly; the two numbers must not be swapped.
    c.Testo(u" AND COD_VAC = "_qs).Parametro(ConvertiVaccinazioneInCodice(tipo));
    return haRighe(c, "vaccinations of the job role");
}

// The years are subtracted first, and month and day matter only when the difference is exactly 18.
// Born on 15/03/2000, the answer for 14/03/2018 is no and for 15/03/2018 yes. Someone born on
// 29/02/2000 is still a minor on 28/02/2018 and of age on 01/03/2018.
bool TR_Dipendente::IsMaggiorenne(const QDate &data) const
{
    if (!IsData(m_DAT_NAS))
        return true;
    const int anni = data.year() - m_DAT_NAS.year();
    if (anni != 18)
        return anni > 18;
    if (m_DAT_NAS.month() != data.month())
        return m_DAT_NAS.month() < data.month();
    return m_DAT_NAS.day() <= data.day();
}

bool TR_Dipendente::ModificatoDopoEsportazione()
{
    return ModificatoDopoUltimaEsportazione(m_LAST_MODIFIED, m_LAST_MODIFIED_HOUR, GetDatabase());
}

QString TR_Dipendente::GetComuneSede()
{
    const QString segnaposto(22, u'_');
    Database *db = GetDatabase();
    TFiltroAzienda perAzienda;
    perAzienda.SetCodice(m_COD_AZI);
    TRL_Azienda aziende(db);
    // A company code of 0 stops before the query; the list then holds no error, so the placeholder
    // is returned without a failure being reported.
    if (m_COD_AZI == 0 || !aziende.Carica(perAzienda, true)) {
        (void)LetturaFallita(aziende, "company of the employee", *this);
        return segnaposto;
    }
    return GetComuneSede(*aziende.GetCorrente());
}

// The number of sites decides how far it must look: none or one settles the town without the
// department, and only several need the department's site to choose between them.
QString TR_Dipendente::GetComuneSede(TR_Azienda &azienda)
{
    const QString segnaposto(22, u'_');
    Database *db = GetDatabase();
    TRL_Azi_Stabilimento *siti = azienda.GetStabilimenti();
    // A failed read has to be caught before counting: the list would be empty and the company
    // would pass for one without sites, giving its registered town.
    if (LetturaFallita(*siti, "sites of the employee's company", *this))
        return segnaposto;
    if (siti->Conta() == 0)
        return azienda.GetCOM_LEG();
    if (siti->Conta() == 1)
        return siti->Elemento(0)->GetCOM_STA();
    TFiltroReparto perReparto;
    perReparto.SetCodice(m_COD_REP);
    TRL_Reparto reparti(db);
    if (m_COD_REP == 0 || !reparti.Carica(perReparto, true)) {
        (void)LetturaFallita(reparti, "department of the employee", *this);
        return segnaposto;
    }
    const int sito = reparti.GetCorrente()->GetCOD_STA();
    const TR_Azi_Stabilimento *trovato = nullptr;
    for (int i = 0; i < siti->Conta(); ++i) {
        if (siti->Elemento(i)->GetCOD_STA() != sito)
            continue;
        // The site code must identify one site of the company. A second match makes the town
        // ambiguous, so the placeholder is returned instead of whichever came first.
        if (trovato)
            return segnaposto;
        trovato = siti->Elemento(i);
    }
    return trovato ? trovato->GetCOM_STA() : segnaposto;
}

// A code of 0 gives an empty name without a query. Otherwise the list must hold exactly one
// employee, and only a read error, not an unknown code, is logged.
QString TR_Dipendente::GetNominativoDaCodice(int codice, Database *db)
{
    TRL_Dipendente lista(db);
    TFiltroDipendente filtro;
    filtro.SetCodice(codice);
    if (codice != 0 && lista.Carica(filtro, {}, true))
        return lista.GetCorrente()->GetNOM_DIP();
    if (!lista.GetUltimoErrore().isEmpty())
        qCWarning(registroDipendentiVisite).noquote()
            << "name of employee" << codice << "not read:" << lista.GetUltimoErrore();
    return {};
}

// Which columns are compared, and with which log line, is decided by the Confronto entries in
// Colonne; a new column joins the comparison there.
int TR_Dipendente::ConfrontaImportazione(const TR_Dipendente &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

bool TR_Dipendente::DatiGiornale(OperazioneGiornale &codiceInserimento, QString &descrizione)
{
    codiceInserimento = OperazioneGiornale::InserimentoDipendente;
    descrizione = m_NOM_DIP;
    return true;
}

std::optional<QString> TR_Dipendente::NotaOperazioneSlave() { return m_NOM_DIP; }

bool TRL_Dipendente::Carica(const TFiltroDipendente &filtro, const QString &ordine, bool esattamenteUno)
{
    SetUltimoErrore({});
    // Rows read together for an export belong to the employees of the previous load, so they are
    // dropped before the list is refilled.
    m_insieme.reset();
    const bool caricata = CaricaRecord<TR_Dipendente>(
        GeneraSelect(kTabellaDipendenti, CondizioneFiltro(filtro), ordine.isEmpty() ? kNOM_DIP : ordine),
        esattamenteUno);
    // Done after every load so that an employee can reach the rows its list reads for several at
    // once. The pointer does not own the list, which must therefore stay alive while it is used.
    for (int i = 0; i < Conta(); ++i)
        Elemento(i)->m_elenco = this;
    return caricata;
}

bool TRL_Dipendente::CaricaStoriciAllaData(const QDate &data, std::vector<std::unique_ptr<TR_Dip_Storico>> &storici)
{
    SetUltimoErrore({});
    storici.clear();
    Database *db = GetDatabase();
    // Per company the rows valid at the date, by employee and company: one row is the
    // answer, two (a tie on the latest day) none.
    std::map<std::pair<int, int>, std::vector<std::unique_ptr<TR_Dip_Storico>>> righe;
    std::set<int> aziende;
    try {
        for (int i = 0; i < Conta(); ++i) {
            const int azienda = Elemento(i)->GetCOD_AZI();
            // Only the first employee of each company starts a query: 300 employees of two
            // companies cost two reads.
            if (!aziende.insert(azienda).second)
                continue;
            TFiltroDipendente filtro;
            // The filter names the company and the day but not the employees, so rows of people
            // outside this list may arrive too; they stay unused in the map.
            filtro.SetCOD_AZI(azienda);
            filtro.SetDataValidita(data);
            const ComandoSql select = GeneraSelect(QString::fromUtf16(TR_Dip_Storico::Tabella),
                                                   CondizioneStoricoDipendente(filtro), {});
            db->SelezionaPerRiga(select, [&](const fb::ResultSet &rs) {
                auto storico = std::make_unique<TR_Dip_Storico>(tstrUpdate, db);
                storico->LeggiRiga(Riga(&rs, 0));
                // The key is company first, then employee, in the same order as the lookup below;
                // both are plain integers, so a swap would compile and silently find nothing.
                righe[{storico->GetCOD_AZI(), storico->GetCOD_DIP()}].push_back(std::move(storico));
            });
        }
    } catch (const fb::Error &e) {
        // The output is filled only after every query has succeeded, so on this path it is still
        // empty.
        SetUltimoErrore(e.messaggio());
        qCWarning(registroDipendentiVisite).noquote() << "history of the employees not read:" << e.messaggio();
        return false;
    }
    storici.reserve(size_t(Conta()));
    std::map<std::pair<int, int>, const TR_Dip_Storico *> consegnati;
    for (int i = 0; i < Conta(); ++i) {
        const TR_Dipendente *d = Elemento(i);
        const std::pair<int, int> chiave{d->GetCOD_AZI(), d->GetCOD_DIP()};
        const auto trovate = righe.find(chiave);
        // Moving a row out leaves a null pointer in its vector but does not shrink it. The size
        // therefore stays 1 when the same employee comes up again, and the null pointer tells that
        // the row was already handed over.
        if (trovate == righe.end() || trovate->second.size() != 1) {
            storici.push_back(std::make_unique<TR_Dip_Storico>(d->GetStato(), db));
        } else if (trovate->second.front()) {
            storici.push_back(std::move(trovate->second.front()));
            // Points at the record itself, not at its slot in the vector, so it stays valid while
            // more rows are appended.
            consegnati[chiave] = storici.back().get();
        } else {
            // The employee once more in the list: a row of its own.
            auto copia = std::make_unique<TR_Dip_Storico>(tstrUpdate, db);
            CopiaConChiavi(*copia, *consegnati.at(chiave));
            storici.push_back(std::move(copia));
        }
    }
    return true;
}

// Reads the complete history of the listed employees and makes the choice in memory, because each
// employee may have a different day and a filter on one validity day would not serve them all.
bool TRL_Dipendente::CaricaStoriciAlleDate(const std::vector<QDate> &date,
                                           std::vector<std::unique_ptr<TR_Dip_Storico>> &storici)
{
    SetUltimoErrore({});
    storici.clear();
    Database *db = GetDatabase();
    constexpr qsizetype kCodiciPerLettura = 250;
    QList<int> codici;
    // Each code is read once even when an employee is listed twice. A repeated code in two batches
    // would load its rows twice, and the tie count below would then turn a good answer into an
    // empty row.
    std::set<int> visti;
    for (int i = 0; i < Conta(); ++i)
        if (visti.insert(Elemento(i)->GetCOD_DIP()).second)
            codici << Elemento(i)->GetCOD_DIP();
    // Every row by employee and company, with the instant it starts.
    using Riga = std::pair<std::pair<QDate, QTime>, std::unique_ptr<TR_Dip_Storico>>;
    std::map<std::pair<int, int>, std::vector<Riga>> righe;
    try {
        // The codes go out in slices to bound the length of one statement: 600 different codes
        // make three queries, of 250, 250 and 100.
        for (qsizetype da = 0; da < codici.size(); da += kCodiciPerLettura) {
            ComandoSql condizione;
            termini::AggiungiLista(condizione, u"DIP_STORICO.COD_DIP"_qs, codici.mid(da, kCodiciPerLettura));
            const ComandoSql select = GeneraSelect(QString::fromUtf16(TR_Dip_Storico::Tabella), condizione, {});
            int inizio = -1;
            db->SelezionaPerRiga(select, [&](const fb::ResultSet &rs) {
                // The column position is looked up on the first row of each query and reused for
                // the rest. The start is read from the raw value because day and time are both
                // needed for the comparison.
                if (inizio < 0)
                    inizio = rs.IndiceColonna(u"DAT_STO"_qs);
                auto storico = std::make_unique<TR_Dip_Storico>(tstrUpdate, db);
                // The core prefix is needed because the local alias Riga hides the row reader of
                // the same name.
                storico->LeggiRiga(core::Riga(&rs, 0));
                righe[{storico->GetCOD_AZI(), storico->GetCOD_DIP()}].emplace_back(
                    termini::GiornoEOra(rs.valore(0, inizio)), std::move(storico));
            });
        }
    } catch (const fb::Error &e) {
        SetUltimoErrore(e.messaggio());
        qCWarning(registroDipendentiVisite).noquote() << "history of the employees not read:" << e.messaggio();
        return false;
    }
    storici.reserve(size_t(Conta()));
    for (int i = 0; i < Conta(); ++i) {
        const TR_Dipendente *d = Elemento(i);
        // A date vector shorter than the list is accepted: the employees beyond its end are
        // treated as having no day.
        const QDate giorno = size_t(i) < date.size() ? date[size_t(i)] : QDate();
        // As the filter's validity day picks them: the rows with the latest start by the
        // end of the day; without a day every row. Exactly one is the answer.
        const std::pair<QDate, QTime> fine{giorno, QTime(23, 59, 59, 999)};
        const bool conGiorno = termini::IsData(giorno);
        const Riga *scelta = nullptr;
        int pari = 0;
        if (const auto trovate = righe.find({d->GetCOD_AZI(), d->GetCOD_DIP()}); trovate != righe.end())
            for (const Riga &r : trovate->second) {
                // The comparison runs on day and time together up to the last millisecond, so a
                // row that starts at 14:30 on the requested day is still valid for it.
                if (conGiorno && r.first > fine)
                    continue;
                // A later start replaces the choice and resets the count, an equal one only adds
                // to it. Starts on 01/01, 01/03 and 01/03 asked for 01/04 end with a count of 2,
                // hence no answer. Without a day the first row is taken and each further one
                // counts as a tie, so only a single row passes.
                if (!scelta || (conGiorno && r.first > scelta->first)) {
                    scelta = &r;
                    pari = 1;
                } else if (!conGiorno || r.first == scelta->first) {
                    ++pari;
                }
            }
        if (!scelta || pari != 1) {
            // One entry is added even when there is no answer, which keeps storici[i] paired with
            // Elemento(i).
            storici.push_back(std::make_unique<TR_Dip_Storico>(d->GetStato(), db));
            continue;
        }
        // A copy: the same row may be the answer for the employee once more in the list.
        auto copia = std::make_unique<TR_Dip_Storico>(tstrUpdate, db);
        CopiaConChiavi(*copia, *scelta->second);
        storici.push_back(std::move(copia));
    }
    return true;
}

} // namespace vorkan::records
