#pragma once

#include <QLoggingCategory>

namespace vorkan::core {

// The log of the database layer ("vorkan.db"): every failure a catch here turns into a
// value, or swallows because the operation it serves must go on, with the database's
// own message.
Q_DECLARE_LOGGING_CATEGORY(registroDb)

} // namespace vorkan::core
