/*
 * Defines the log category that the settings header declares, once.
 */
#include "records/settings/registro.h"

namespace vorkan::records {

Q_LOGGING_CATEGORY(registroImpostazioni, "vorkan.records.settings")

} // namespace vorkan::records
