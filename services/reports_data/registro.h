/*
 * Declares the logging category registroReport for sources that include it.
 */
#pragma once

#include <QLoggingCategory>

namespace vorkan::services::reports {
Q_DECLARE_LOGGING_CATEGORY(registroReport)
}
