#pragma once

#include "core/base/notificatore.h"

#include <QString>

// The messages of the start-up and of the main window (main/): the information and the
// error of core.
namespace vorkan::shell {

using core::Errore;
using core::Informa;

} // namespace vorkan::shell
