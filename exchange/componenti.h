#pragma once

namespace vorkan::exchange {

// Installs what the exchange needs of the records: the exam modules, the department's employee
// writer and eliminator and the practice-settings bridge. The program and the companion
// programs with a data module call it once at start; later calls change nothing.
void InstallaComponentiScambio();

} // namespace vorkan::exchange
