/*
 * Defines the log category once; a second definition would not link.
 */
#include "core/codes/registro.h"

namespace vorkan::core {

Q_LOGGING_CATEGORY(registroCodici, "vorkan.codes")

} // namespace vorkan::core
