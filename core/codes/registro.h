#pragma once

#include <QLoggingCategory>

namespace vorkan::core {

// The log of the code tables ("vorkan.codes"): what could not be read, with the
// database's own message, where the answer falls back to a default.
Q_DECLARE_LOGGING_CATEGORY(registroCodici)

} // namespace vorkan::core
