/*
 * Declares the logging category that the report sources share.
 */
#pragma once

#include <QLoggingCategory>

namespace vorkan::reports {
Q_DECLARE_LOGGING_CATEGORY(registroReports)
}
