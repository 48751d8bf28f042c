/*
 * Defines the logging category that the services write their messages to.
 */
#include "services/registro.h"

namespace vorkan::services {

Q_LOGGING_CATEGORY(registroServizi, "vorkan.services")

} // namespace vorkan::services
