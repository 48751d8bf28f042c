/*
 * Defines the logging category that registro.h declares.
 */
#include "shell/upgrade/registro.h"

namespace vorkan::shell {

Q_LOGGING_CATEGORY(registroAggiornamento, "vorkan.shell.upgrade")

} // namespace vorkan::shell
