/*
 * Defines the registroUi logging category, whose messages appear under vorkan.ui.
 */
#include "core/ui/registro.h"

namespace vorkan::core {

Q_LOGGING_CATEGORY(registroUi, "vorkan.ui")

} // namespace vorkan::core
