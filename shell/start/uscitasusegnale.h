#pragma once

#include <functional>

namespace vorkan::shell {

// Ctrl+C (SIGINT) and SIGTERM (a logout, `kill`) end the program as "Esci" does, without
// its questions: `prima` runs (the exit time is recorded), then every event loop ends, so
// that open dialogs return, their record locks are released, the windows are freed and
// the connection is closed as at the normal end. The embedded database engine installs
// handlers of its own that keep the program running: this is installed after it has been
// loaded and replaces them. The handler only writes to a pipe; the rest runs in the event
// loop. False, logged, when the pipe or the handlers cannot be set up.
[[nodiscard]] bool InstallaUscitaSuSegnale(std::function<void()> prima = {});

} // namespace vorkan::shell
