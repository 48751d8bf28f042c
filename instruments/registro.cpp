/*
 * Defines, once for the program, the logging category the instruments share.
 */
#include "instruments/registro.h"

namespace vorkan::instruments {

Q_LOGGING_CATEGORY(registroStrumenti, "vorkan.instruments")

} // namespace vorkan::instruments
