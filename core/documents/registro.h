#pragma once

#include <QLoggingCategory>

namespace vorkan::core {

// The log of the document names, folders and exchanges ("vorkan.documents").
Q_DECLARE_LOGGING_CATEGORY(registroDocumenti)

} // namespace vorkan::core
