/*
 * Defines the logging category that the document code's warnings go to.
 */
#include "core/documents/registro.h"

namespace vorkan::core {

Q_LOGGING_CATEGORY(registroDocumenti, "vorkan.documents")

} // namespace vorkan::core
