#pragma once

#include <QLoggingCategory>

namespace vorkan::shell {

// The log of the schema upgrade ("vorkan.shell.upgrade"): what it could not read, with
// the database's own message.
Q_DECLARE_LOGGING_CATEGORY(registroAggiornamento)

} // namespace vorkan::shell
