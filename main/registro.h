#pragma once

#include <QLoggingCategory>

namespace vorkan::main {

// The log of the main window and the control panel ("vorkan.main"): every failure they
// report or read as "nothing", with the database's own message.
Q_DECLARE_LOGGING_CATEGORY(registroMain)

} // namespace vorkan::main
