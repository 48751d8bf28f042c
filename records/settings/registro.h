#pragma once

#include <QLoggingCategory>

namespace vorkan::records {

// The log of the settings record ("vorkan.records.settings"): every database failure it
// turns into a false, a last error or a missing record, with the database's own message.
// Passwords never reach it.
Q_DECLARE_LOGGING_CATEGORY(registroImpostazioni)

} // namespace vorkan::records
