#pragma once

// The one way a visit window opens: from the main window on the selected or a just-created
// visit, and from a visit for a further exam.

#include "forms/visit/f_visita.h"
#include "services/lock.h"

#include <memory>

class QWidget;

namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::forms {

// An opening prepared up to the modal loop: the lock it holds and the window loaded, ready
// to be shown; no window when the opening was refused (and told).
struct AperturaVisita {
    std::unique_ptr<services::BloccoRecord> blocco;
    std::unique_ptr<TF_Visita> finestra;
};
// The checks and the loading of ApriVisita, without showing the window.
AperturaVisita PreparaAperturaVisita(records::TR_Visita &visita, int reparto, bool documenti, bool nuovaVisita,
                                     QWidget *parent = nullptr);

// Opens the visit window modally on the stored visit (state 2, the caller's record, which it
// keeps). Before any window: a visit that is not stored or no longer found is told and not
// opened; a visit of a company exported to the portable copy is refused
// (services::MessaggioAziendaEsportata); with record locking on, a visit another user holds is
// refused (services::MessaggioRecordBloccato), while a lock this run holds already lets it
// open, and the lock this opening takes is released when the window closes. A visit whose
// lists cannot be read opens no window either. documenti opens it on the employee's
// documents; nuovaVisita tells a visit created a moment ago. True when the window was
// closed with Conferma, which stores the visit before closing. memorizzata, when given,
// receives whether the window stored anything while open (TF_Visita::MemorizzataAlmenoUnaVolta):
// Annulla after a Salva is false and leaves what the Salva wrote.
bool ApriVisita(records::TR_Visita &visita, int reparto, bool documenti, bool nuovaVisita, QWidget *parent = nullptr,
                bool *memorizzata = nullptr);

} // namespace vorkan::forms
