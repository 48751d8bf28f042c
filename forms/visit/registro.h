#pragma once

#include <QLoggingCategory>

namespace vorkan::forms {

// The log of the visit windows ("vorkan.forms.visit").
Q_DECLARE_LOGGING_CATEGORY(registroVisita)

} // namespace vorkan::forms
