/*
 * Defines the logging category, which the portal client uses for its warning.
 */
#include "exchange/registro.h"

namespace vorkan::exchange {

Q_LOGGING_CATEGORY(registroScambio, "vorkan.exchange")

} // namespace vorkan::exchange
