#pragma once

namespace vorkan::core {

// How a dialog that can be cancelled ended: the user confirmed and its work was done, the
// user cancelled and nothing changed, or the work failed; a failure has been shown to the
// user and logged, and its text is the caller's last error.
enum class EsitoDialogo { Confermato, Annullato, Fallito };

} // namespace vorkan::core
