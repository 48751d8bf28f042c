#pragma once

#include "core/base/notificatore.h"

#include <QString>

// The main window's messages: the information and the error of core, and its own texts.
namespace vorkan::shell {

using core::Errore;
using core::Informa;

inline const QString MessaggioAziendaEsportata =
    u"Impossibile accedere al record perchè l'azienda è stata esportata (PORTATILE)."_qs;

} // namespace vorkan::shell
