/*
 * Defines the one logging category that the composer's sources share.
 */
#include "documents/composer/registro.h"

namespace vorkan::documents {

Q_LOGGING_CATEGORY(registroComposizione, "vorkan.documents.composer")

} // namespace vorkan::documents
