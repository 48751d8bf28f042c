#pragma once

#include <QLoggingCategory>

namespace vorkan::documents {

// The log of the document composer ("vorkan.documents.composer"): the records it could not
// load, which the documents then write as missing values.
Q_DECLARE_LOGGING_CATEGORY(registroComposizione)

} // namespace vorkan::documents
