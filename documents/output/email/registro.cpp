/*
 * Defines the logging category through which the settings code reports its failures.
 */
#include "documents/output/email/registro.h"

namespace vorkan::documents {

Q_LOGGING_CATEGORY(registroEmail, "vorkan.documents.email")

} // namespace vorkan::documents
