#include "shell/settings/registro.h"

namespace vorkan::shell {

Q_LOGGING_CATEGORY(registroPersonalizzazioni, "vorkan.shell.settings")

} // namespace vorkan::shell
