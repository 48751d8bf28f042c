#pragma once

// The save of the visit window: the commands Conferma, Salva and Stampa, and the routines
// that must store the visit before they read it back (the Access audiometry import, the
// laboratory report), all go through the one installed implementation.

#include "core/base/esito.h"

namespace vorkan::forms {

class TF_Visita;

class SalvataggioVisita
{
public:
    virtual ~SalvataggioVisita() = default;
    // Copies the window's controls into the visit and its module and sub-record records
    // (scratch copies first, so that a failed conversion changes none) and writes them
    // all in one unit of work on the visit's database. Nothing stays written on failure:
    // the result then names the table (or the field) in its message and carries the
    // database's text as details. The window stays as it is either way.
    virtual core::Esito SalvaVisita(TF_Visita &finestra) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraSalvataggioVisita(SalvataggioVisita *implementazione);
// The installed implementation, or nullptr when none is: the window then refuses every
// save with MessaggioSalvataggioNonDisponibile and writes nothing.
SalvataggioVisita *GetSalvataggioVisita();

inline const QString MessaggioSalvataggioNonDisponibile =
    u"Il salvataggio della visita non è disponibile in questa versione del programma: nessun dato è stato scritto."_qs;

} // namespace vorkan::forms
