/*
 * Turns a print request into loaded records and passes them to the print of its kind.
 * StampaDocumento first rules out kinds without a route or without an available print, then
 * CaricaStampa follows the route: it loads a company, a visit, or a visit with its exam row, and
 * the other steps get the request alone. The record lists stay owned by the StampaCaricata while
 * DatiStampa carries plain pointers into them, so that object must outlive the print. The loaders
 * show their own messages, and a null result tells the caller simply to stop.
 */
#include "documents/output/stampe/stampadocumento.h"

#include "documents/output/stampe/stampeprogramma.h"

#include "core/base/notificatore.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_visita.h"
#include "core/ui/richiestetesto.h"
#include "records/company/azienda.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_audit.h"
#include "records/exams/vis_covid.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_questionario_vdt.h"
#include "records/exams/vis_rachide.h"
#include "records/exams/vis_test_droghe.h"
#include "records/exams/vis_titmus.h"
#include "records/exams/vis_vestibolare.h"
#include "records/exams/vis_visiotest.h"
#include "records/exams/vis_vismed_droghe.h"

#include <memory>

namespace vorkan::documents {

namespace {

// The exam list of the visit, exactly one row required.
template<class L> std::unique_ptr<core::TMyRecordList> CaricaLista(const core::TFiltroVisita &filtro, bool &trovato)
{
    auto lista = std::make_unique<L>();
    // The choice is made at compile time for each list class: one with a CaricaPerVisita that
    // takes these arguments uses it, the others use Carica. The branch not taken is discarded, so
    // a class needs just one of the two.
    if constexpr (requires { lista->CaricaPerVisita(filtro, true); })
        trovato = lista->CaricaPerVisita(filtro, true);
    else
        trovato = lista->Carica(filtro, true);
    return lista;
}

// Maps the route's exam to its list class. A new EsameStampa value needs a case here, otherwise it
// gives a null list, which CaricaVisita reports as a visit not found.
std::unique_ptr<core::TMyRecordList> CaricaEsame(EsameStampa esame, const core::TFiltroVisita &f, bool &trovato)
{
    using namespace records;
    trovato = false;
    switch (esame) {
    case EsameStampa::Titmus: return CaricaLista<TRL_Vis_Titmus>(f, trovato);
    case EsameStampa::TestDroghe: return CaricaLista<TRL_Vis_Test_Droghe>(f, trovato);
    case EsameStampa::Audit: return CaricaLista<TRL_Vis_Audit>(f, trovato);
    case EsameStampa::VisMedDroghe: return CaricaLista<TRL_Vis_VisMed_Droghe>(f, trovato);
    case EsameStampa::DisNasali: return CaricaLista<TRL_Vis_Dis_Nasali>(f, trovato);
    case EsameStampa::Visiotest: return CaricaLista<TRL_Vis_Visiotest>(f, trovato);
    case EsameStampa::QuestionarioVdt: return CaricaLista<TRL_Vis_Questionario_VDT>(f, trovato);
    case EsameStampa::Rachide: return CaricaLista<TRL_Vis_Rachide>(f, trovato);
    case EsameStampa::ArtiSuperiori: return CaricaLista<TRL_Vis_Arti_Superiori>(f, trovato);
    case EsameStampa::QuestionarioAge: return CaricaLista<TRL_Vis_Questionario_AGE>(f, trovato);
    case EsameStampa::Vestibolare: return CaricaLista<TRL_Vis_Vestibolare>(f, trovato);
    case EsameStampa::QueLavNot: return CaricaLista<TRL_Vis_QueLavNot>(f, trovato);
    case EsameStampa::QueMusSch: return CaricaLista<TRL_Vis_QueMusSch>(f, trovato);
    case EsameStampa::Covid: return CaricaLista<TRL_Vis_Covid>(f, trovato);
    case EsameStampa::ToxAlc: return CaricaLista<TRL_Vis_Tox_Alc>(f, trovato);
    case EsameStampa::Nessuno: break;
    }
    return nullptr;
}

// The company of the request; false, its message shown, when it is not there.
bool CaricaAzienda(StampaCaricata &c)
{
    const RichiestaStampaDocumento &r = c.richiesta;
    c.aziende = std::make_unique<records::TRL_Azienda>();
    core::TFiltroAzienda filtro;
    filtro.SetCodice(r.azienda);
    // Code 0 is no company, not a filter without a code.
    if (r.azienda == 0 || !c.aziende->Carica(filtro, true)) {
        core::Errore(QString::fromUtf16(MessaggioAziendaNonTrovata(r.tipo)), c.aziende->GetUltimoErrore());
        return false;
    }
    // A pointer into the list just loaded, which c.aziende keeps alive for the print.
    c.dati.azienda = c.aziende->GetCorrente();
    return true;
}

// The visit of the request and, for the visit-and-exam step, its one exam row; false, the
// message shown, when either is not there.
bool CaricaVisita(StampaCaricata &c)
{
    const RichiestaStampaDocumento &r = c.richiesta;
    const QString nonTrovata = QString::fromUtf16(MessaggioVisitaNonTrovata(r.tipo));
    c.visite = std::make_unique<records::TRL_Visita>();
    core::TFiltroVisita filtro;
    filtro.SetCodice(r.visita);
    // The company is part of the search, so a visit code that belongs to another company counts as
    // not found.
    filtro.SetCOD_AZI(r.azienda);
    // Code 0 is refused before any query, as for the company.
    if (r.visita == 0 || !c.visite->Carica(filtro, {}, false, true)) {
        core::Errore(nonTrovata, c.visite->GetUltimoErrore());
        return false;
    }
    c.dati.visita = c.visite->GetCorrente();
    if (c.dati.instradamento.passo != PassoStampa::VisitaEsame)
        return true;
    bool trovato = false;
    // The filter that found the visit is used again, so the exam row is searched with the same
    // visit and company codes.
    c.esami = CaricaEsame(c.dati.instradamento.esame, filtro, trovato);
    // The list is null when the route names no exam, hence the check before reading its last
    // error.
    if (!c.esami || !trovato) {
        core::Errore(u"Visita non trovata in archivio"_qs, c.esami ? c.esami->GetUltimoErrore() : QString());
        return false;
    }
    c.dati.esame = dynamic_cast<core::TMyRecord *>(c.esami->Elemento(0));
    return true;
}

} // namespace

// Defined here because the header only forward-declares the list classes, and destroying the
// unique_ptr members needs their complete types.
StampaCaricata::StampaCaricata() = default;
StampaCaricata::~StampaCaricata() = default;

std::unique_ptr<StampaCaricata> CaricaStampa(const RichiestaStampaDocumento &richiesta)
{
    auto c = std::make_unique<StampaCaricata>();
    c->richiesta = richiesta;
    // Points to the copy held by the same object, not to the caller's request. The inspection date
    // filled in below is therefore seen by the print, and moving the unique_ptr does not move what
    // it points to.
    c->dati.richiesta = &c->richiesta;
    c->dati.instradamento = GetInstradamentoStampa(richiesta.tipo);
    switch (c->dati.instradamento.passo) {
    case PassoStampa::Nessuno:
        return nullptr;
    case PassoStampa::Azienda:
        // The inspection's date is asked only when the caller gives none.
        if (c->richiesta.tipo == 60 && c->richiesta.dataSopralluogo.isNull()) {
            QDate giorno;
            if (core::ChiediData(u"Data sopralluogo"_qs, u"Data sopralluogo"_qs, giorno)
                != core::EsitoDialogo::Confermato)
                return nullptr;
            // The dialog gives a day without a time, so the request receives its first moment.
            c->richiesta.dataSopralluogo = giorno.startOfDay();
        }
        return CaricaAzienda(*c) ? std::move(c) : nullptr;
    case PassoStampa::Visita:
    case PassoStampa::VisitaEsame:
        return CaricaVisita(*c) ? std::move(c) : nullptr;
    // The remaining steps load nothing: the print gets the request and the route, with null record
    // pointers.
    default:
        return c;
    }
}

void StampaDocumento(const RichiestaStampaDocumento &richiesta)
{
    // Checked before availability, so a kind without an action stays silent instead of being
    // announced as not available.
    if (GetInstradamentoStampa(richiesta.tipo).passo == PassoStampa::Nessuno)
        return;
    if (!StampaDisponibile(richiesta.tipo)) {
        core::Informa(core::MessaggioFunzioneNonDisponibile);
        return;
    }
    // Every read of the print is watched: a document is not written after one failed.
    const core::ControlloLetture letture;
    // The loaded records live until the end of this if, which covers the whole print.
    if (const std::unique_ptr<StampaCaricata> caricata = CaricaStampa(richiesta))
        StampaDatiCaricati(caricata->dati);
}

// For example, 5999 ms divide to 5 and give false, while 6000 ms give 6 and true. A start later
// than adesso gives a negative or zero value, so false.
bool AttesaScaduta(const QDateTime &inizio, const QDateTime &adesso)
{
    // Whole seconds of the whole wait, not the seconds field of a clock reading, which
    // would start again at 0 after a minute.
    return inizio.msecsTo(adesso) / 1000 > 5;
}

} // namespace vorkan::documents
