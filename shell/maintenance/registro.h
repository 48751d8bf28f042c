#pragma once

#include <QLoggingCategory>

namespace vorkan::shell {

// The log of the maintenance tools ("vorkan.shell.maintenance").
Q_DECLARE_LOGGING_CATEGORY(registroManutenzione)

} // namespace vorkan::shell
