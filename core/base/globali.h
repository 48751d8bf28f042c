#pragma once

#include <QString>

namespace vorkan::core {

// Global state of the run that the record layer reads. The shell sets both at start-up.

// On when the installation settings file marks this installation as a slave.
inline bool ModalitaSlave = false;
// NOM_UTE of the logged-in user.
inline QString UtenteCorrente;

} // namespace vorkan::core
