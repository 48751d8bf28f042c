/*
 * Defines the one log category shared by the visit code.
 */
#include "forms/visit/registro.h"

namespace vorkan::forms {

Q_LOGGING_CATEGORY(registroVisita, "vorkan.forms.visit")

} // namespace vorkan::forms
