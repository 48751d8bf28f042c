#pragma once

#include <QLoggingCategory>

namespace vorkan::core {

// The log of users, switches and lookups ("vorkan.identity"): what could not be read,
// with the database's own message, where the answer falls back to "none" or "no".
Q_DECLARE_LOGGING_CATEGORY(registroIdentita)

} // namespace vorkan::core
