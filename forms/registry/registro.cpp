/*
 * Defines the category object that the header's macro only declares.
 */
#include "forms/registry/registro.h"

namespace vorkan::forms {

Q_LOGGING_CATEGORY(registroAnagrafiche, "vorkan.forms.registry")

} // namespace vorkan::forms
