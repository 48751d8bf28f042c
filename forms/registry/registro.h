#pragma once

#include <QLoggingCategory>

namespace vorkan::forms {

// The log of the registry windows ("vorkan.forms.registry").
Q_DECLARE_LOGGING_CATEGORY(registroAnagrafiche)

} // namespace vorkan::forms
