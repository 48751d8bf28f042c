#pragma once

#include <QLoggingCategory>

namespace vorkan::instruments {

// The log of the instruments ("vorkan.instruments"): devices that could not be listed or
// opened, with the library's own message.
Q_DECLARE_LOGGING_CATEGORY(registroStrumenti)

} // namespace vorkan::instruments
