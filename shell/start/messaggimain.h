#pragma once

#include "core/base/notificatore.h"

#include <QString>

// The messages of the start-up and of the main window (main/): the information and the
// error of core, and their own texts.
namespace vorkan::shell {

using core::Errore;
using core::Informa;

inline const QString MessaggioAziendaEsportata =
    u"Impossibile accedere al record perchè l'azienda è stata esportata (PORTATILE)."_qs;

} // namespace vorkan::shell
