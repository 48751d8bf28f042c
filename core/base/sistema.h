#pragma once

#include <QString>

namespace vorkan::core {

// The computer's network name, as the journal and the slave log record it.
QString GetNomeComputer();

} // namespace vorkan::core
