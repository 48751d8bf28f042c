/*
 * Defines the logging category under which the reports write their warnings.
 */
#include "reports/registro.h"

namespace vorkan::reports {
Q_LOGGING_CATEGORY(registroReports, "vorkan.reports")
}
