#pragma once

#include <QLoggingCategory>

namespace vorkan::shell {

// The log of the practice settings ("vorkan.shell.settings"): failed saves, reads of the
// e-mail settings file and mail connections, with the database's or the server's own
// message. Passwords never reach it.
Q_DECLARE_LOGGING_CATEGORY(registroPersonalizzazioni)

} // namespace vorkan::shell
