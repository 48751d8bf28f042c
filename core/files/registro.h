#pragma once

#include <QLoggingCategory>

namespace vorkan::core {

// The log of the file services and the settings they read ("vorkan.files"): what could
// not be read or written, with the system's or the database's own message.
Q_DECLARE_LOGGING_CATEGORY(registroFile)

} // namespace vorkan::core
