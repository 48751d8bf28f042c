#pragma once

#include <QLoggingCategory>

namespace vorkan::exchange {

// The log of the data exchange ("vorkan.exchange").
Q_DECLARE_LOGGING_CATEGORY(registroScambio)

} // namespace vorkan::exchange
