#pragma once

namespace vorkan::app {

// The layers above the shell (office, e-mail, instruments, exchange, the record windows and
// the control panel's windows) handed to the code below them, once before the program runs.
void InstallaComponenti();

} // namespace vorkan::app
