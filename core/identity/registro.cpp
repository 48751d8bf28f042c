/*
 * Defines the logging category that the identity code writes its warnings to.
 */
#include "core/identity/registro.h"

namespace vorkan::core {

Q_LOGGING_CATEGORY(registroIdentita, "vorkan.identity")

} // namespace vorkan::core
