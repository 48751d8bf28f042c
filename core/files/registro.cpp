/*
 * Defines the one logging category object behind the header's declaration.
 */
#include "core/files/registro.h"

namespace vorkan::core {

Q_LOGGING_CATEGORY(registroFile, "vorkan.files")

} // namespace vorkan::core
