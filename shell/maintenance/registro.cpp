#include "shell/maintenance/registro.h"

namespace vorkan::shell {

Q_LOGGING_CATEGORY(registroManutenzione, "vorkan.shell.maintenance")

} // namespace vorkan::shell
