#pragma once

#include <QLoggingCategory>

namespace vorkan::shell {

// The log of the start-up and shut-down ("vorkan.shell.start"): every failure they report
// or read as "nothing", with the database's own message.
Q_DECLARE_LOGGING_CATEGORY(registroAvvio)

} // namespace vorkan::shell
