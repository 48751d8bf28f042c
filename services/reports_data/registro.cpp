/*
 * Defines the logging category registroReport, named "vorkan.services.reports".
 */
#include "services/reports_data/registro.h"

namespace vorkan::services::reports {
Q_LOGGING_CATEGORY(registroReport, "vorkan.services.reports")
}
