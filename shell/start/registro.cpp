/*
 * Defines the logging category that the start-up code writes its warnings to.
 */
#include "shell/start/registro.h"

namespace vorkan::shell {

Q_LOGGING_CATEGORY(registroAvvio, "vorkan.shell.start")

} // namespace vorkan::shell
