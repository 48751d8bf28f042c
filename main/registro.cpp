/*
 * Defines the logging category that the header declares, under the name vorkan.main.
 */
#include "main/registro.h"

namespace vorkan::main {

Q_LOGGING_CATEGORY(registroMain, "vorkan.main")

} // namespace vorkan::main
