#pragma once

#include <QLoggingCategory>

namespace vorkan::services {

// The log of the services over the records ("vorkan.services").
Q_DECLARE_LOGGING_CATEGORY(registroServizi)

} // namespace vorkan::services
