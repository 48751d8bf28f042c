#include "core/db/registro.h"

namespace vorkan::core {

Q_LOGGING_CATEGORY(registroDb, "vorkan.db")

} // namespace vorkan::core
