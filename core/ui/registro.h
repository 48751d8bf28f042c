#pragma once

#include <QLoggingCategory>

namespace vorkan::core {

// The log of the shared dialogs and controls: every failure they report to the user, and
// every read they answer "no" to because it failed.
Q_DECLARE_LOGGING_CATEGORY(registroUi)

} // namespace vorkan::core
