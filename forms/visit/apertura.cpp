/*
 * Takes a visit from its record to a closed window in two stages. PreparaAperturaVisita checks the
 * record, its presence in the archive and the company's export state, then takes the lock and
 * loads the window; each refusal is told and returns an empty AperturaVisita. ApriVisita runs the
 * modal loop only when a window came back. The order matters: the lock is taken before the load,
 * so the window's data is read while the record is held.
 */
#include "forms/visit/apertura.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/filters/filtri_visita.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/registro.h"
#include "records/employee_visit/visita.h"
#include "services/aziendaesportata.h"
#include "services/lock.h"

#include <QApplication>

namespace vorkan::forms {

namespace {

// Whether the stored visit is still in the archive; told when it is not.
bool VisitaPresente(const records::TR_Visita &visita)
{
    records::TRL_Visita lista(visita.GetDatabase());
    core::TFiltroVisita filtro;
    filtro.SetCodice(visita.GetCOD_VIS());
    filtro.SetCOD_AZI(visita.GetCOD_AZI());
    // Carica gives false both for a failed read and for no match; the error text tells them apart
    // below.
    if (lista.Carica(filtro, {}, false, true))
        return true;
    if (!lista.GetUltimoErrore().isEmpty())
        core::MostraMessaggio(u"Impossibile caricare la visita."_qs, {core::mbOk}, core::TipoMessaggio::Errore,
                              lista.GetUltimoErrore());
    else
        core::Informa(u"La visita non è stata trovata in archivio."_qs);
    return false;
}

} // namespace

AperturaVisita PreparaAperturaVisita(records::TR_Visita &visita, int reparto, bool documenti, bool nuovaVisita,
                                     QWidget *parent)
{
    AperturaVisita apertura;
    // Both conditions are needed: a record in another state, or one with code 0, is refused before
    // the archive is read.
    if (visita.GetStato() != core::tstrUpdate || visita.GetCOD_VIS() <= 0) {
        core::Informa(u"La visita non è memorizzata in archivio: non può essere aperta."_qs);
        return apertura;
    }
    if (!VisitaPresente(visita))
        return apertura;
    switch (const services::EsportazioneAzienda e = services::AziendaEsportata(visita.GetCOD_AZI(), visita.GetDatabase());
            e.stato) {
    case services::StatoEsportazioneAzienda::Esportata:
        core::Informa(services::MessaggioAziendaEsportata);
        return apertura;
    case services::StatoEsportazioneAzienda::NonLeggibile:
        core::Errore(e.errore);
        return apertura;
    case services::StatoEsportazioneAzienda::Aperta:
        break;
    }
    // Held in a local until the window has loaded, so a return on the way destroys it and an
    // abandoned opening keeps no lock object.
    auto blocco = std::make_unique<services::BloccoRecord>(u"VISITE"_qs, visita.GetCOD_VIS(), core::UtenteCorrente,
                                                           visita.GetDatabase());
    switch (blocco->Risultato().esito) {
    case services::EsitoLock::Occupato:
        core::Informa(services::MessaggioRecordBloccato(blocco->Risultato().utente));
        return apertura;
    case services::EsitoLock::Errore:
        core::MostraMessaggio(u"Impossibile registrare il blocco del record: la finestra non viene aperta."_qs,
                              {core::mbOk}, core::TipoMessaggio::Errore, blocco->Risultato().errore);
        return apertura;
    // Any outcome other than busy or error lets the opening go on.
    default:
        break;
    }
    auto finestra = std::make_unique<TF_Visita>(parent ? parent : QApplication::activeWindow(), visita.GetDatabase());
    if (const core::Esito e = finestra->Carica(visita, reparto, documenti, nuovaVisita); !e) {
        qCWarning(registroVisita).noquote() << "visit" << visita.GetCOD_VIS() << "not opened:" << e.dettagli;
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        return apertura;
    }
    finestra->FineCaricamento();
    // Both are handed over only now. The struct declares blocco before finestra, so on destruction
    // the window goes first and the lock last.
    apertura.blocco = std::move(blocco);
    apertura.finestra = std::move(finestra);
    return apertura;
}

bool ApriVisita(records::TR_Visita &visita, int reparto, bool documenti, bool nuovaVisita, QWidget *parent,
                bool *memorizzata)
{
    // Set before the checks, so a refused opening also leaves the caller with a definite false.
    if (memorizzata)
        *memorizzata = false;
    AperturaVisita apertura = PreparaAperturaVisita(visita, reparto, documenti, nuovaVisita, parent);
    if (!apertura.finestra)
        return false;
    const bool confermata = apertura.finestra->exec() == QDialog::Accepted;
    // Read apart from the dialog's result, since a window closed without confirming may still have
    // stored something earlier.
    if (memorizzata)
        *memorizzata = apertura.finestra->MemorizzataAlmenoUnaVolta();
    apertura.finestra->LiberaListeVisita();
    return confermata;
}

} // namespace vorkan::forms
