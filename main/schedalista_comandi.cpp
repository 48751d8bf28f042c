// The steps the tabs' edit and delete commands share: each touches only its own tab's row.
#include "main/schedalista.h"

#include "core/base/avanzamento.h"
#include "core/base/globali.h"
#include "main/comandilivello.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "services/aziendaesportata.h"
#include "services/lock.h"
#include "shell/start/messaggimain.h"

namespace vorkan::main {

using namespace records;
using shell::Errore;
using shell::Informa;

namespace {

// The progress dialog of a deletion, closed at the end in every case.
struct AvanzamentoCancellazione : core::AvanzamentoInCorso {
    AvanzamentoCancellazione()
        : AvanzamentoInCorso(0, u"Cancellazione in corso"_qs)
    { }
};

} // namespace

// The record returned is the current one of lista, so the caller must keep its own list alive for
// as long as it uses the pointer. Null stands for both a vanished row and a failed read; here the
// user has already seen the row go or the error appear, so callers simply return.
template<class Lista>
auto SchedaLista::CaricaPerCodice(const DatiRecord<Lista> &dati, Lista &lista, int codice, int azienda)
    -> decltype(lista.GetCorrente())
{
    if (dati.carica(lista, codice, azienda))
        return lista.GetCorrente();
    // No row and no error: deleted elsewhere since the list was loaded.
    if (lista.GetUltimoErrore().isEmpty())
        RimuoviRigaCorrente();
    else
        Errore(dati.errore, lista.GetUltimoErrore());
    return nullptr;
}

// Code 0 means no current row: nothing is loaded and selezione keeps its old value.
template<class Lista>
auto SchedaLista::CaricaCorrente(const DatiRecord<Lista> &dati, Lista &lista, int &selezione, int azienda)
    -> decltype(lista.GetCorrente())
{
    const int codice = CodiceCorrente();
    if (codice == 0)
        return nullptr;
    // Written before the load, so the window's selection points at this code even when the record
    // turns out to be missing or unreadable.
    selezione = codice;
    return CaricaPerCodice(dati, lista, codice, azienda);
}

// The order of the checks matters: load, rifiutoLetto, exported company, lock, rifiuto, then the
// deletion. Each step that refuses has already told the user why. A refusal function returns the
// message to show, and an empty string lets the deletion go on. True is returned only once the
// record is deleted and its row removed.
template<class Lista, class Record>
bool SchedaLista::CancellaPerCodice(const DatiRecord<Lista> &dati, int codice, int azienda,
                                    const std::function<QString(Record &)> &rifiutoLetto,
                                    const std::function<QString(Record &)> &rifiuto)
{
    const AvanzamentoCancellazione avanzamento;
    Lista lista;
    Record *record = CaricaPerCodice(dati, lista, codice, azienda);
    if (!record)
        return false;
    // Tested before the call because an empty std::function throws when invoked; the departments
    // pass {} here and the visits pass {} for rifiuto.
    if (const QString motivo = rifiutoLetto ? rifiutoLetto(*record) : QString(); !motivo.isEmpty()) {
        Informa(motivo);
        return false;
    }
    // Checked on the company stored in the record, not on the azienda argument that was used to
    // load it.
    if (AziendaEsportata(record->GetCOD_AZI(),
                         dati.livello == kLivelloAziende ? kEsportato : services::MessaggioAziendaEsportata))
        return false;
    // No lock is taken for a deletion: a record open elsewhere only refuses it.
    if (QString utente; services::ControllaLock(dati.tabella, codice, utente)) {
        Informa(services::MessaggioRecordBloccato(utente));
        return false;
    }
    if (const QString motivo = rifiuto ? rifiuto(*record) : QString(); !motivo.isEmpty()) {
        Informa(motivo);
        return false;
    }
    record->SetStato(core::tstrDelete);
    if (!record->Cancella()) {
        Errore(u"Errore durante la cancellazione del record."_qs, record->GetUltimoErrore());
        return false;
    }
    // Reached only after Cancella succeeded, so a failed deletion leaves the row in the list.
    RimuoviRigaCorrente();
    Informa(u"Cancellazione effettuata"_qs);
    return true;
}

// True means the command must stop. A state that could not be read stops it just as an exported
// company does, but shows its own error instead of messaggio.
bool SchedaLista::AziendaEsportata(int codiceAzienda, const QString &messaggio)
{
    // The services qualifier is needed: the bare name would find this member function.
    const services::EsportazioneAzienda e = services::AziendaEsportata(codiceAzienda);
    if (e.stato == services::StatoEsportazioneAzienda::Esportata)
        Informa(messaggio);
    else if (e.stato == services::StatoEsportazioneAzienda::NonLeggibile)
        core::Errore(e.errore);
    return !e.Aperta();
}

// The result tells whether apri was run, not what the user did in the window it opened.
bool SchedaLista::ApriBloccato(int azienda, const QString &esportata, const QString &tabella, int codice,
                               const std::function<void()> &apri)
{
    if (AziendaEsportata(azienda, esportata))
        return false;
    // Stays in scope until the return, across the whole call of apri, so apri should come back
    // only when its window is closed.
    const services::BloccoRecord blocco(tabella, codice, core::UtenteCorrente);
    switch (blocco.Risultato().esito) {
    case services::EsitoLock::Occupato:
        Informa(services::MessaggioRecordBloccato(blocco.Risultato().utente));
        return false;
    case services::EsitoLock::Errore:
        Errore(u"Impossibile registrare il blocco del record: la finestra non viene aperta."_qs,
               blocco.Risultato().errore);
        return false;
    default:
        apri();
        return true;
    }
}

bool SchedaLista::ConfermaCancellazione(int codice, const QString &domanda)
{
    // With code 0 the && stops before the question, so the user is never asked about a missing
    // selection.
    return codice != 0 && core::Chiedi(domanda, {core::mbNo, core::mbSi});
}

// The template bodies live in this source file, so other sources can link only the instantiations
// listed here. A tab for a further record type needs its own line below.
#define VORKAN_COMANDI_LISTA(Lista, Record)                                                                  \
    template auto SchedaLista::CaricaPerCodice(const DatiRecord<Lista> &, Lista &, int, int)->Record *;       \
    template auto SchedaLista::CaricaCorrente(const DatiRecord<Lista> &, Lista &, int &, int)->Record *;      \
    template bool SchedaLista::CancellaPerCodice(const DatiRecord<Lista> &, int, int,                         \
                                                 const std::function<QString(Record &)> &,                    \
                                                 const std::function<QString(Record &)> &);
VORKAN_COMANDI_LISTA(TRL_Azienda, TR_Azienda)
VORKAN_COMANDI_LISTA(TRL_Reparto, TR_Reparto)
VORKAN_COMANDI_LISTA(TRL_Dipendente, TR_Dipendente)
VORKAN_COMANDI_LISTA(TRL_Visita, TR_Visita)
#undef VORKAN_COMANDI_LISTA

} // namespace vorkan::main
