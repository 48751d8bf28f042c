/*
 * Fills, edits and empties the lists of protocol, risk, vaccination and description rows that a
 * department form holds for its job roles. A handler checks the selected job role, changes the
 * list in memory, then calls SegnaModificata and redraws the grid concerned. Default rows come
 * from the job-role tables, or from the department's own stored rows; either loader first removes
 * what the job role has. The search methods guard the lists against duplicates, and they depend on
 * m_codiceReparto and m_codiceAzienda matching the codes written into the rows.
 */
#include "core/base/conversioni.h"
#include "core/base/notificatore.h"
#include "core/identity/ricerche.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/dialogoconferma.h"
#include "forms/registry/f_gestioneprotocollistandard.h"
#include "forms/registry/f_gestionerepartovaccinazione.h"
#include "forms/registry/f_prgsrvsan.h"
#include "forms/registry/f_reparto.h"
#include "forms/registry/f_repartomansioni.h"
#include "forms/registry/f_visitarischi.h"
#include "forms/registry/griglieprotocollo.h"
#include "records/company/mansioni.h"
#include "records/company/mansionireparto.h"
#include "records/company/protocolli.h"
#include "records/company/reparto.h"

#include <QListWidget>
#include <QTableWidget>

namespace vorkan::forms {

using namespace records;

namespace {

// Ends the questions asked before an import or a standard protocol replaces rows; the leading
// break puts it on a line of its own.
const QString kSeguito = u"\r\nSei sicuro di voler continuare?"_qs;

// The quote opened in the fixed text is closed after `dove`, so callers pass the bare table name:
// Rischi gives "Mansione --> Rischi".
QString nessunaCorrispondenza(const QString &dove)
{
    return u"Non è stata trovata nessuna corrispondenza in Utilità -> \"Mansione --> "_qs + dove + u"\"."_qs;
}

// A text not found: shown at once, or added to the message after a line break.
void nonTrovato(const QString &testo, bool mostra, QString &messaggio)
{
    // On this path `messaggio` is left as it was, so a caller passing true has nothing more to
    // show.
    if (mostra)
        return core::Informa(testo);
    // The break goes only between texts: three misses give three lines and no blank one at the
    // top.
    if (!messaggio.isEmpty())
        messaggio += u"\r\n"_qs;
    messaggio += testo;
}

// The job-role table's rows of the job role; false after telling a failed read.
template<class L> bool caricaMansione(L &lista, int mansione)
{
    if (CaricaPerMansione(lista, mansione))
        return true;
    MostraErroreLettura(lista.GetUltimoErrore());
    return false;
}

} // namespace

// Rows of the lists, found by their stored key.

TR_Rep_Man_Prg_Srv_San *TF_Reparto::cercaProgramma(int mansione, int esame, int periodicita)
{
    // Exam and periodicity are both part of the search, so a job role may hold the same exam
    // twice: exam 5 with periodicity 1 and exam 5 with periodicity 2 are two rows. The visit type
    // is not compared. The row found still belongs to the list, and null means there is none.
    core::TFiltroRepManPrgSrvSan f;
    f.SetCOD_REP(m_codiceReparto);
    f.SetCOD_AZI(m_codiceAzienda);
    f.SetCOD_MAN(mansione);
    f.SetCOD_ESA(esame);
    f.SetCOD_SCA(periodicita);
    return m_programma->Cerca(f);
}

TR_Rep_Man_Ris *TF_Reparto::cercaRischio(int mansione, int rischio)
{
    // A risk counts once for each job role: its unit, value and notes play no part in the search.
    core::TFiltroRepManRis f;
    f.SetCOD_REP(m_codiceReparto);
    f.SetCOD_AZI(m_codiceAzienda);
    f.SetCOD_MAN(mansione);
    f.SetCOD_RIS(rischio);
    return m_rischi->Cerca(f);
}

TR_Rep_Man_Vac *TF_Reparto::cercaVaccino(int mansione, int vaccino)
{
    // The stored key holds the vaccine, not its obligation.
    core::TFiltroRepManVac f;
    f.SetCOD_REP(m_codiceReparto);
    f.SetCOD_AZI(m_codiceAzienda);
    f.SetCOD_MAN(mansione);
    f.SetCOD_VAC(vaccino);
    // The filter carries an obligation too, so the search is repeated for the values 0 to 3 and
    // the first hit is returned. A code beyond 3 would need this bound raised, or its rows would
    // not be looked for.
    for (int obbligo = 0; obbligo <= 3; ++obbligo) {
        f.SetTIP_OBB(obbligo);
        if (TR_Rep_Man_Vac *r = m_vaccinazioni->Cerca(f))
            return r;
    }
    return nullptr;
}

bool TF_Reparto::aggiungiProgramma(int mansione, int esame, int periodicita, int tipoVisita)
{
    // A pair already held is refused and the old row keeps its visit type, even when `tipoVisita`
    // differs. The loaders ignore the result, so a pair that comes twice from a source is simply
    // added once.
    if (cercaProgramma(mansione, esame, periodicita))
        return false;
    auto r = std::make_unique<TR_Rep_Man_Prg_Srv_San>(core::tstrInsert, m_reparto.GetDatabase());
    r->SetCOD_REP(m_codiceReparto);
    r->SetCOD_AZI(m_codiceAzienda);
    r->SetCOD_MAN(mansione);
    r->SetCOD_ESA(esame);
    r->SetCOD_SCA(periodicita);
    r->SetTIP_VIM(tipoVisita);
    m_programma->Aggiungi(std::move(r));
    return true;
}

// Takes the row over in either case: a refused one is destroyed on return. Callers must read what
// they still need from it before the call.
bool TF_Reparto::aggiungiRischio(std::unique_ptr<TR_Rep_Man_Ris> riga)
{
    if (cercaRischio(riga->GetCOD_MAN(), riga->GetCOD_RIS()))
        return false;
    m_rischi->Aggiungi(std::move(riga));
    return true;
}

bool TF_Reparto::aggiungiVaccinazione(int mansione, int vaccino, int obbligo)
{
    // The obligation is not compared: with vaccine 3 held at obligation 1, adding vaccine 3 at
    // obligation 2 returns false and leaves the 1.
    if (cercaVaccino(mansione, vaccino))
        return false;
    auto r = std::make_unique<TR_Rep_Man_Vac>(core::tstrInsert, m_reparto.GetDatabase());
    r->SetCOD_REP(m_codiceReparto);
    r->SetCOD_AZI(m_codiceAzienda);
    r->SetCOD_MAN(mansione);
    r->SetCOD_VAC(vaccino);
    r->SetTIP_OBB(obbligo);
    m_vaccinazioni->Aggiungi(std::move(r));
    return true;
}

// Builds the row without putting it in the list; the caller passes it on to aggiungiRischio, which
// decides whether it is kept.
std::unique_ptr<TR_Rep_Man_Ris> TF_Reparto::nuovoRischio(int mansione, int rischio)
{
    auto r = std::make_unique<TR_Rep_Man_Ris>(core::tstrInsert, m_reparto.GetDatabase());
    r->SetCOD_REP(m_codiceReparto);
    r->SetCOD_AZI(m_codiceAzienda);
    r->SetCOD_MAN(mansione);
    r->SetCOD_RIS(rischio);
    // Upper case, because the words searched for below are in capitals and contains() is case
    // sensitive. The risk code has to be set on the row before its risk is asked for.
    const QString descrizione = r->GetRischio()->GetDESCRIZ().toUpper();
    // Unit and value are written together, and only when the form's default has text and the
    // description holds the word. With 85 in the noise default, a risk described as "Rumore in
    // officina" gets 85 and the unit found for Lex dB(A). With the default blank, both stay unset.
    const auto valore = [&](core::TML_Edit *predefinito, const char16_t *parola, const char16_t *unita) {
        if (predefinito->text().isEmpty() || !descrizione.contains(QString::fromUtf16(parola)))
            return;
        r->SetUMI_RIS(core::CercaUnitaMisuraRischio(QString::fromUtf16(unita), m_reparto.GetDatabase()));
        r->SetVAL_RIS(predefinito->text());
    };
    // A description holding more than one of these phrases ends with the values of the last that
    // matches and has a default, since each call overwrites the one before.
    valore(MLE_DefValRumore, u"RUMORE", u"Lex dB(A)");
    valore(MLE_DefValVibrCI, u"VIBRAZIONI CORPO INTERO", u"m/sec2");
    valore(MLE_DefValVibrMB, u"VIBRAZIONI MANO BRACCIO", u"m/sec2");
    return r;
}

// Defaults from the job-role tables.

void TF_Reparto::CaricaProtocolloDaMansione(int mansione, bool mostra, QString &messaggio)
{
    // The old rows must go first: aggiungiProgramma skips pairs already present, so leftovers
    // would mix with the defaults and keep their old visit type.
    EliminaProtocolloMansione(mansione);
    TRL_Mansioni_Esami_Scadenza righe(m_reparto.GetDatabase());
    if (caricaMansione(righe, mansione))
        for (int i = 0; i < righe.Conta(); ++i)
            aggiungiProgramma(mansione, righe.Elemento(i)->GetCOD_ESA(), righe.Elemento(i)->GetCOD_SCA(),
                              righe.Elemento(i)->GetTIP_VIM());
    // Set even when no default was found, because removing the old rows is a change in itself.
    SegnaModificata();
    MostraProtocollo();
    if (righe.Conta() == 0)
        nonTrovato(nessunaCorrispondenza(u"Prog. Sorv. Sanitaria"_qs), mostra, messaggio);
}

void TF_Reparto::CaricaRischiDaMansione(int mansione, bool mostra, QString &messaggio)
{
    EliminaRischiMansione(mansione);
    TRL_Mansioni_Rischi righe(m_reparto.GetDatabase());
    // Only the risk code is taken from the job-role table. Unit and value come from the form's own
    // defaults inside nuovoRischio, so the same job role can start with different values in two
    // departments.
    if (caricaMansione(righe, mansione))
        for (int i = 0; i < righe.Conta(); ++i)
            aggiungiRischio(nuovoRischio(mansione, righe.Elemento(i)->GetCOD_RIS()));
    SegnaModificata();
    MostraRischi();
    if (righe.Conta() == 0)
        nonTrovato(nessunaCorrispondenza(u"Rischi"_qs), mostra, messaggio);
}

void TF_Reparto::CaricaVaccinazioniDaMansione(int mansione, bool mostra, QString &messaggio)
{
    EliminaVaccinazioniMansione(mansione);
    TRL_Mansioni_Vaccinazioni righe(m_reparto.GetDatabase());
    // The obligation is taken from the table as well. If the table lists a vaccine twice for the
    // job role, the first row read is the one kept.
    if (caricaMansione(righe, mansione))
        for (int i = 0; i < righe.Conta(); ++i)
            aggiungiVaccinazione(mansione, righe.Elemento(i)->GetCOD_VAC(), righe.Elemento(i)->GetTIP_OBB());
    SegnaModificata();
    MostraVaccinazioni();
    if (righe.Conta() == 0)
        nonTrovato(nessunaCorrispondenza(u"Vaccinazioni"_qs), mostra, messaggio);
}

// Again from the department's stored rows.

namespace {

// The department's stored rows of the job role; empty when it has none or no code yet.
template<class L> bool caricaReparto(L &lista, int reparto, int azienda, int mansione)
{
    if (reparto <= 0)
        return false;
    // Elemento returns a pointer to the row, so stripping the pointer gives the row type and with
    // it the matching filter type. decltype does not run the call, which makes index 0 harmless on
    // the empty list.
    typename std::remove_pointer_t<decltype(lista.Elemento(0))>::Filtro filtro;
    filtro.SetCOD_REP(reparto);
    filtro.SetCOD_MAN(mansione);
    filtro.SetCOD_AZI(azienda);
    // A false result has two meanings here: with an error text it is a failed read and is shown,
    // without one it just means no rows. Callers get false for both.
    if (lista.Carica(filtro, false))
        return lista.Conta() > 0;
    if (!lista.GetUltimoErrore().isEmpty())
        MostraErroreLettura(lista.GetUltimoErrore());
    return false;
}

} // namespace

// The result tells whether stored rows were found; completaMansioni falls back on the job-role
// tables when it is false. The job role's rows in the form are removed in either case.
bool TF_Reparto::CaricaProtocolloDaReparto(int mansione)
{
    EliminaProtocolloMansione(mansione);
    TRL_Rep_Man_Prg_Srv_San righe(m_reparto.GetDatabase());
    const bool trovate = caricaReparto(righe, m_codiceReparto, m_codiceAzienda, mansione);
    // `trovate` is part of the condition, so nothing is added when the helper reported no usable
    // rows.
    for (int i = 0; trovate && i < righe.Conta(); ++i)
        aggiungiProgramma(mansione, righe.Elemento(i)->GetCOD_ESA(), righe.Elemento(i)->GetCOD_SCA(),
                          righe.Elemento(i)->GetTIP_VIM());
    SegnaModificata();
    MostraProtocollo();
    return trovate;
}

bool TF_Reparto::CaricaRischiDaReparto(int mansione)
{
    EliminaRischiMansione(mansione);
    TRL_Rep_Man_Ris righe(m_reparto.GetDatabase());
    const bool trovate = caricaReparto(righe, m_codiceReparto, m_codiceAzienda, mansione);
    // The stored exposure stays: it was measured for this department.
    for (int i = 0; trovate && i < righe.Conta(); ++i) {
        const TR_Rep_Man_Ris *s = righe.Elemento(i);
        // Built by hand and not through nuovoRischio, which would put the form's default noise and
        // vibration values in place of the stored ones. A new row is needed because the one read
        // belongs to `righe` and ends with it.
        auto r = std::make_unique<TR_Rep_Man_Ris>(core::tstrInsert, m_reparto.GetDatabase());
        r->SetCOD_REP(m_codiceReparto);
        r->SetCOD_AZI(m_codiceAzienda);
        r->SetCOD_MAN(mansione);
        r->SetCOD_RIS(s->GetCOD_RIS());
        r->SetUMI_RIS(s->GetUMI_RIS());
        r->SetVAL_RIS(s->GetVAL_RIS());
        r->SetUMI_TEM(s->GetUMI_TEM());
        r->SetVAL_TEM(s->GetVAL_TEM());
        r->SetNOT_RIS(s->GetNOT_RIS());
        aggiungiRischio(std::move(r));
    }
    SegnaModificata();
    MostraRischi();
    return trovate;
}

bool TF_Reparto::CaricaVaccinazioniDaReparto(int mansione)
{
    EliminaVaccinazioniMansione(mansione);
    TRL_Rep_Man_Vac righe(m_reparto.GetDatabase());
    // Same pattern as for the protocol: false lets the caller go on to the job-role defaults, and
    // a repeated vaccine is added once.
    const bool trovate = caricaReparto(righe, m_codiceReparto, m_codiceAzienda, mansione);
    for (int i = 0; trovate && i < righe.Conta(); ++i)
        aggiungiVaccinazione(mansione, righe.Elemento(i)->GetCOD_VAC(), righe.Elemento(i)->GetTIP_OBB());
    SegnaModificata();
    MostraVaccinazioni();
    return trovate;
}

void TF_Reparto::CaricaDescrizioniReparto(int mansione)
{
    // Descriptions are added below without any search for duplicates, so this removal is what
    // prevents a second copy. They have no job-role table to fall back on: without a stored row
    // the job role ends up with no description.
    EliminaDescrizioniMansione(mansione);
    TRL_Rep_Man_Des righe(m_reparto.GetDatabase());
    if (m_codiceReparto > 0 && caricaReparto(righe, m_codiceReparto, m_codiceAzienda, mansione))
        for (int i = 0; i < righe.Conta(); ++i) {
            auto r = std::make_unique<TR_Rep_Man_Des>(core::tstrInsert, m_reparto.GetDatabase());
            r->SetCOD_REP(m_codiceReparto);
            r->SetCOD_AZI(m_codiceAzienda);
            r->SetCOD_MAN(mansione);
            r->SetDES_MAN(righe.Elemento(i)->GetDES_MAN());
            m_descrizioni->Aggiungi(std::move(r));
        }
    SegnaModificata();
    MostraDescrizioni();
}

void TF_Reparto::ApplicaProtocolloStandard(int mansione, const TR_Protocolli_Standard &protocollo)
{
    // The standard protocol replaces the job role's rows and does not merge with them. Pairs are
    // numbered from 1, and exam 0 marks an empty slot that is skipped without ending the loop:
    // exams 4, 0, 7 give two rows. Each row gets visit type 0, and a pair repeated in the protocol
    // is added once.
    EliminaProtocolloMansione(mansione);
    // Every pair that holds an exam: the last five hold stored exams too.
    for (int n = 1; n <= TR_Protocolli_Standard::Coppie; ++n)
        if (protocollo.GetEsame(n) != 0)
            aggiungiProgramma(mansione, protocollo.GetEsame(n), protocollo.GetPeriodicita(n), 0);
    SegnaModificata();
    MostraProtocollo();
}

// Job roles.

bool TF_Reparto::richiediMansione(const QString &messaggio, bool positiva) const
{
    // With `positiva` the selected item must also carry a code above zero, as the handlers that
    // write the code into a new row need; without it a selected item is enough. The message is
    // shown here, so callers only have to return on false.
    const int mansione = MansioneSelezionata();
    if (LB_Mansioni->currentItem() && (!positiva || mansione > 0))
        return true;
    core::Informa(messaggio);
    return false;
}

void TF_Reparto::SB_AddMansioneClick()
{
    // The row stays outside the list until the dialog is confirmed and the job role is known to be
    // new. On either early return the unique_ptr simply frees it.
    auto riga = std::make_unique<TR_Rep_Mansioni>(core::tstrInsert, m_reparto.GetDatabase());
    riga->SetCOD_REP(m_codiceReparto);
    riga->SetCOD_AZI(m_codiceAzienda);
    if (!ApriRepartoMansioneSingola(*riga, this))
        return;
    // Copied now because `riga` is empty once it has been moved into the list, and the code is
    // needed down to the last loader.
    const int mansione = riga->GetCOD_MAN();
    // The stored key allows a job role once in the department.
    core::TFiltroRepMansioni filtro;
    filtro.SetCOD_REP(m_codiceReparto);
    filtro.SetCOD_AZI(m_codiceAzienda);
    filtro.SetCOD_MAN(mansione);
    if (m_mansioni->Cerca(filtro))
        return core::Informa(u"Mansione già presente nel reparto."_qs);
    m_mansioni->Aggiungi(std::move(riga));
    SegnaModificata();
    MostraMansioni(mansione);
    // The loaders collect their misses here and do not show them, so a job role with no defaults
    // at all gives one dialog of three lines and not three dialogs.
    QString messaggio;
    CaricaProtocolloDaMansione(mansione, false, messaggio);
    CaricaRischiDaMansione(mansione, false, messaggio);
    CaricaVaccinazioniDaMansione(mansione, false, messaggio);
    // Unlike the three kinds above, descriptions are looked for in the department's own stored
    // rows, and a miss adds nothing to the message.
    CaricaDescrizioniReparto(mansione);
    if (!messaggio.isEmpty())
        core::Informa(messaggio);
}

void TF_Reparto::SB_DelMansioneClick()
{
    if (!LB_Mansioni->currentItem())
        return core::Informa(u"Nessuna mansione selezionata."_qs);
    if (!core::Chiedi(u"Sei sicuro di voler cancellare la mansione selezionata?"_qs, {core::mbNo, core::mbSi}))
        return;
    // The selection is read before MostraMansioni redraws the list, while it still points at the
    // job role the user confirmed.
    EliminaMansione(MansioneSelezionata());
    SegnaModificata();
    MostraMansioni();
    // All four kinds go with it: rows of a job role no longer listed would be saved orphans.
    EliminaMansioniNonElencate();
    SegnaModificata();
    MostraProtocollo();
    MostraRischi();
    MostraVaccinazioni();
    MostraDescrizioni();
}

// Fills the gaps of the listed job roles, one kind at a time. A job role with risks but no
// vaccinations keeps its risks as they are and gets only vaccinations. Stored rows of the
// department come first, the job-role tables second.
void TF_Reparto::completaMansioni()
{
    // Receives the no-match texts only because the loaders need a place for them; it is dropped at
    // the end, so missing defaults are passed over in silence.
    QString nonMostrato;
    for (int i = 0; i < m_mansioni->Conta(); ++i) {
        const int mansione = m_mansioni->Elemento(i)->GetCOD_MAN();
        // Generic because the three lists hold different row types; it is true when no row of the
        // list belongs to this job role.
        const auto senza = [&](auto &lista) {
            for (int k = 0; k < lista.Conta(); ++k)
                if (lista.Elemento(k)->GetCOD_MAN() == mansione)
                    return false;
            return true;
        };
        // The order of the tests matters. Rows already present stop everything, since the loaders
        // begin by removing them. Code 0 means a department without stored rows, so it goes
        // straight to the defaults. Otherwise the stored rows are tried and the defaults load only
        // if that returns false.
        if (senza(*m_programma) && (m_codiceReparto == 0 || !CaricaProtocolloDaReparto(mansione)))
            CaricaProtocolloDaMansione(mansione, false, nonMostrato);
        if (senza(*m_rischi) && (m_codiceReparto == 0 || !CaricaRischiDaReparto(mansione)))
            CaricaRischiDaMansione(mansione, false, nonMostrato);
        if (senza(*m_vaccinazioni) && (m_codiceReparto == 0 || !CaricaVaccinazioniDaReparto(mansione)))
            CaricaVaccinazioniDaMansione(mansione, false, nonMostrato);
    }
}

void TF_Reparto::SB_GesMansioniClick()
{
    // With the focus still in the description box its exit step has not run yet, so it is called
    // by hand before the dialog and the redraw change the lists.
    if (MLM_DesMan->hasFocus())
        MLM_DesManUscita();
    if (!ApriRepartoMansioniMultipla(*m_mansioni, m_codiceAzienda, m_codiceReparto, this))
        return;
    SegnaModificata();
    MostraMansioni();
    // Rows of job roles taken off go first, then the remaining and new ones are completed, and the
    // grids are drawn once both steps are done.
    EliminaMansioniNonElencate();
    completaMansioni();
    SegnaModificata();
    MostraProtocollo();
    MostraRischi();
    MostraVaccinazioni();
    MostraDescrizioni();
}

// Protocol rows.

void TF_Reparto::SB_AddPrgSrvSanClick()
{
    if (!richiediMansione(u"E' necessario impostare la Mansione."_qs, true))
        return;
    const int mansione = MansioneSelezionata();
    // Only company, department and job role are set beforehand; exam and periodicity are filled in
    // by the dialog, and the row is discarded if it is cancelled.
    auto r = std::make_unique<TR_Rep_Man_Prg_Srv_San>(core::tstrInsert, m_reparto.GetDatabase());
    r->SetCOD_REP(m_codiceReparto);
    r->SetCOD_AZI(m_codiceAzienda);
    r->SetCOD_MAN(mansione);
    if (!ApriPrgSrvSanReparto(*r, this))
        return;
    // Needed after the row has been moved away, to find its line in the redrawn grid.
    const int esame = r->GetCOD_ESA();
    // A pair the job role has already stays as it is.
    if (!cercaProgramma(mansione, esame, r->GetCOD_SCA()))
        m_programma->Aggiungi(std::move(r));
    SegnaModificata();
    MostraProtocollo();
    // Selects the first line with this exam, also when the pair was already there and nothing was
    // added. With two periodicities of one exam, that is the one drawn higher. Cells without an
    // item return null in Qt, hence the check.
    for (int g = 0; g < ASG_PrgSrvSan->rowCount(); ++g)
        if (ASG_PrgSrvSan->item(g, 0) && ASG_PrgSrvSan->item(g, 0)->data(Qt::UserRole).toInt() == esame) {
            ASG_PrgSrvSan->selectRow(g);
            break;
        }
}

void TF_Reparto::SB_EditPrgSrvSanClick()
{
    // The codes come from the current grid line: exam in column 0, periodicity in column 1. Zero
    // or less means there is no exam to edit.
    const int esame = CodiceCorrente(ASG_PrgSrvSan, 0);
    if (esame <= 0)
        return core::Informa(u"Nessun esame selezionato."_qs);
    const int mansione = MansioneSelezionata();
    // Kept because `r` may be gone after the duplicate check below; the selection is restored by
    // line number and not through the row.
    const int riga = ASG_PrgSrvSan->currentRow();
    TR_Rep_Man_Prg_Srv_San *r = cercaProgramma(mansione, esame, CodiceCorrente(ASG_PrgSrvSan, 1));
    if (!r)
        return;
    // The row is marked as an update only while the dialog is open. Its own state is put back
    // whether or not the user confirms, so a row not saved yet remains an insert.
    const core::TStatoRecord stato = r->GetStato();
    r->SetStato(core::tstrUpdate);
    const bool confermato = ApriPrgSrvSanReparto(*r, this);
    r->SetStato(stato);
    if (!confermato)
        return;
    // Changed into a pair the job role has already: the first row stays.
    if (cercaProgramma(mansione, r->GetCOD_ESA(), r->GetCOD_SCA()) != r)
        RimuoviRigheSe(*m_programma, [r](const TR_Rep_Man_Prg_Srv_San &x) { return &x == r; });
    SegnaModificata();
    MostraProtocollo();
    ASG_PrgSrvSan->selectRow(riga);
}

void TF_Reparto::SB_DelPrgSrvSanClick()
{
    const int esame = CodiceCorrente(ASG_PrgSrvSan, 0);
    if (esame <= 0)
        return core::Informa(u"Nessun esame selezionato."_qs);
    if (!core::Chiedi(u"Sei sicuro di voler cancellare l'esame selezionato?"_qs, {core::mbNo, core::mbSi}))
        return;
    EliminaProtocolloMansione(MansioneSelezionata(), esame);
    SegnaModificata();
    MostraProtocollo();
}

void TF_Reparto::SB_ImportaProgSorvSanDaUtilitaClick()
{
    if (!richiediMansione(u"E' necessario selezionare una Mansione."_qs, false))
        return;
    // The first cell shows whether the grid holds anything: it can be missing or blank, and then
    // there is nothing to lose and no question is asked.
    if (ASG_PrgSrvSan->item(0, 0) && !ASG_PrgSrvSan->item(0, 0)->text().isEmpty())
        if (!core::Chiedi(u"Sono impostati degli esami / periodicità per la mansione corrente che continuando "
                          u"verranno sostituite con quelle impostate in Utilità -> \"Mansione --> Prog. Sorv. "
                          u"Sanitaria.\""_qs
                              + kSeguito,
                          {core::mbNo, core::mbSi}))
            return;
    // Required by the signature only: with `mostra` true a miss is shown at once and this stays
    // empty.
    QString messaggio;
    CaricaProtocolloDaMansione(MansioneSelezionata(), true, messaggio);
}

void TF_Reparto::SB_ProStdClick()
{
    if (!richiediMansione(u"E' necessario selezionare una Mansione."_qs, false))
        return;
    // The question comes before the protocol is chosen, so refusing it leaves the rows alone and
    // skips the choice.
    if (ASG_PrgSrvSan->item(0, 0) && !ASG_PrgSrvSan->item(0, 0)->text().isEmpty()
        && !core::Chiedi(u"Sono impostati degli esami / periodicità per la mansione corrente che continuando "
                         u"verranno sostituite con quelle impostate in Utilità -> \"Mansione --> Prog. Sorv. "
                         u"Sanitaria.\""_qs
                             + kSeguito,
                         {core::mbNo, core::mbSi}))
        return;
    // The chosen protocol lives only for this statement. That is enough, because its codes are
    // copied into new rows.
    if (const std::unique_ptr<TR_Protocolli_Standard> p = ScegliProtocolloStandard(this))
        ApplicaProtocolloStandard(MansioneSelezionata(), *p);
}

void TF_Reparto::SpeedButton1Click()
{
    if (!richiediMansione(u"Selezionare una mansione"_qs, false))
        return;
    // The dialog works on the form's own list, limited by the job role passed with it, so after a
    // confirmation only the mark and the redraw remain.
    if (ApriRepartoPSSMultipla(*m_programma, m_codiceAzienda, m_codiceReparto, MansioneSelezionata(), this)) {
        SegnaModificata();
        MostraProtocollo();
    }
}

// Risks.

void TF_Reparto::SB_AddRischioClick()
{
    if (!richiediMansione(u"E' necessario impostare la Mansione."_qs, true))
        return;
    const int mansione = MansioneSelezionata();
    auto r = std::make_unique<TR_Rep_Man_Ris>(core::tstrInsert, m_reparto.GetDatabase());
    r->SetCOD_REP(m_codiceReparto);
    r->SetCOD_AZI(m_codiceAzienda);
    r->SetCOD_MAN(mansione);
    if (!ApriRischioReparto(*r, MLE_DefValRumore->text(), this))
        return;
    // Read before the move, which leaves `r` empty. If the job role already has this risk, the new
    // row is dropped and the line selected below is the existing one.
    const QString descrizione = r->GetRischio()->GetDESCRIZ();
    aggiungiRischio(std::move(r));
    SegnaModificata();
    MostraRischi();
    SelezionaRigaTesto(ASG_Rischi, 0, descrizione);
}

void TF_Reparto::SB_EditRischioClick()
{
    const int rischio = CodiceCorrente(ASG_Rischi, 0);
    // Text and code are both tested, so a blank grid line counts as no selection.
    if (TestoCorrente(ASG_Rischi, 0).isEmpty() || rischio <= 0)
        return core::Informa(u"Nessun rischio selezionato."_qs);
    const int mansione = MansioneSelezionata();
    TR_Rep_Man_Ris *r = cercaRischio(mansione, rischio);
    if (!r)
        return;
    // As for the protocol, the update state is lent to the row for the dialog only.
    const core::TStatoRecord stato = r->GetStato();
    r->SetStato(core::tstrUpdate);
    const bool confermato = ApriRischioReparto(*r, MLE_DefValRumore->text(), this);
    r->SetStato(stato);
    if (!confermato)
        return;
    // Taken now, because the next step may destroy the row: when its risk was changed into one the
    // job role already has, the other row stays and this one is removed. The text then selects the
    // survivor.
    const QString descrizione = r->GetRischio()->GetDESCRIZ();
    if (cercaRischio(mansione, r->GetCOD_RIS()) != r)
        RimuoviRigheSe(*m_rischi, [r](const TR_Rep_Man_Ris &x) { return &x == r; });
    SegnaModificata();
    MostraRischi();
    SelezionaRigaTesto(ASG_Rischi, 0, descrizione);
}

void TF_Reparto::SB_DelRischioClick()
{
    const int rischio = CodiceCorrente(ASG_Rischi, 0);
    if (TestoCorrente(ASG_Rischi, 0).isEmpty() || rischio <= 0)
        return core::Informa(u"Nessun rischio selezionato."_qs);
    if (!core::Chiedi(u"Sei sicuro di voler cancellare il rischio selezionato?"_qs, {core::mbNo, core::mbSi}))
        return;
    // The risk code is enough to pick the row, since aggiungiRischio admits a risk once for each
    // job role.
    EliminaRischiMansione(MansioneSelezionata(), rischio);
    SegnaModificata();
    MostraRischi();
}

void TF_Reparto::SB_ImportaRischiDaUtilitaClick()
{
    if (!richiediMansione(u"E' necessario selezionare una Mansione."_qs, false))
        return;
    // Asked only when the first cell has text, that is when the import would replace something.
    if (ASG_Rischi->item(0, 0) && !ASG_Rischi->item(0, 0)->text().isEmpty()
        && !core::Chiedi(u"Sono impostati rischi per la mansione corrente che continuando verranno sostituite con "
                         u"quelli impostati in Utilità -> \"Mansione --> Rischi.\""_qs
                             + kSeguito,
                         {core::mbNo, core::mbSi}))
        return;
    QString messaggio;
    CaricaRischiDaMansione(MansioneSelezionata(), true, messaggio);
}

void TF_Reparto::SB_GesRisRepClick()
{
    if (!richiediMansione(u"Selezionare una mansione"_qs, false))
        return;
    if (ApriRepartoRischiMultipla(*m_rischi, m_codiceAzienda, m_codiceReparto, MansioneSelezionata(), this)) {
        SegnaModificata();
        MostraRischi();
    }
}

// Vaccinations.

void TF_Reparto::SB_AddVaccinazioneClick()
{
    if (!richiediMansione(u"E' necessario impostare la Mansione."_qs, true))
        return;
    const int mansione = MansioneSelezionata();
    // This row only carries the dialog's answer. aggiungiVaccinazione builds the one that enters
    // the list from its codes, so `r` can still be read and is freed at the end.
    auto r = std::make_unique<TR_Rep_Man_Vac>(core::tstrInsert, m_reparto.GetDatabase());
    r->SetCOD_REP(m_codiceReparto);
    r->SetCOD_AZI(m_codiceAzienda);
    r->SetCOD_MAN(mansione);
    if (!ApriVaccinazioneReparto(*r, this))
        return;
    const QString nome = core::GetDescrizioneVaccinazione(r->GetCOD_VAC());
    aggiungiVaccinazione(mansione, r->GetCOD_VAC(), r->GetTIP_OBB());
    SegnaModificata();
    MostraVaccinazioni();
    SelezionaRigaTesto(ASG_Vaccinazioni, 0, nome);
}

void TF_Reparto::SB_EditVaccinazioneClick()
{
    // The code is worked back from the name in the grid, so the text drawn in column 0 must stay
    // one that the conversion recognises.
    const int vaccino = core::ConvertiDescrizioneVaccinazione(TestoCorrente(ASG_Vaccinazioni, 0));
    if (vaccino <= 0)
        return core::Informa(u"Nessuna Vaccinazione selezionata."_qs);
    const int mansione = MansioneSelezionata();
    // The obligation shown in column 1 is part of this search, unlike in cercaVaccino, so the row
    // opened is the one on the selected line.
    core::TFiltroRepManVac f;
    f.SetCOD_REP(m_codiceReparto);
    f.SetCOD_AZI(m_codiceAzienda);
    f.SetCOD_MAN(mansione);
    f.SetCOD_VAC(vaccino);
    f.SetTIP_OBB(core::ConvertiDescrizioneObbligoVaccinale(TestoCorrente(ASG_Vaccinazioni, 1)));
    TR_Rep_Man_Vac *r = m_vaccinazioni->Cerca(f);
    if (!r)
        return;
    const core::TStatoRecord stato = r->GetStato();
    r->SetStato(core::tstrUpdate);
    const bool confermato = ApriVaccinazioneReparto(*r, this);
    r->SetStato(stato);
    if (!confermato)
        return;
    // Read before the duplicate check, which may remove the row and leave `r` pointing at nothing.
    const QString nome = core::GetDescrizioneVaccinazione(r->GetCOD_VAC());
    if (cercaVaccino(mansione, r->GetCOD_VAC()) != r)
        RimuoviRigheSe(*m_vaccinazioni, [r](const TR_Rep_Man_Vac &x) { return &x == r; });
    SegnaModificata();
    MostraVaccinazioni();
    SelezionaRigaTesto(ASG_Vaccinazioni, 0, nome);
}

void TF_Reparto::SB_DelVaccinazioneClick()
{
    const QString nome = TestoCorrente(ASG_Vaccinazioni, 0);
    if (nome.isEmpty())
        return core::Informa(u"Nessuna vaccinazione selezionata."_qs);
    if (!core::Chiedi(u"Sei sicuro di voler cancellare la vaccinazione selezionata?"_qs, {core::mbNo, core::mbSi}))
        return;
    // Vaccine and obligation are both turned back from the grid's texts into codes, so the removal
    // is aimed at the selected line.
    EliminaVaccinazioniMansione(MansioneSelezionata(), core::ConvertiDescrizioneVaccinazione(nome),
                                core::ConvertiDescrizioneObbligoVaccinale(TestoCorrente(ASG_Vaccinazioni, 1)));
    SegnaModificata();
    MostraVaccinazioni();
}

void TF_Reparto::SB_ImportaVaccinazioniDaUtilitaClick()
{
    if (!richiediMansione(u"E' necessario selezionare una Mansione."_qs, false))
        return;
    if (ASG_Vaccinazioni->item(0, 0) && !ASG_Vaccinazioni->item(0, 0)->text().isEmpty()
        && !core::Chiedi(u"Sono impostate vaccinazioni per la mansione corrente che continuando verranno "
                         u"sostituite con quelle impostate in Utilità -> \"Mansione --> Vaccinazioni.\""_qs
                             + kSeguito,
                         {core::mbNo, core::mbSi}))
        return;
    QString messaggio;
    CaricaVaccinazioniDaMansione(MansioneSelezionata(), true, messaggio);
}

} // namespace vorkan::forms
