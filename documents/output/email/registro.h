#pragma once

#include <QLoggingCategory>

namespace vorkan::documents {

// The log of the e-mail settings and sending ("vorkan.documents.email"): failed reads and
// writes of SETTING_EMAIL and failed sendings, with the database's or the server's own
// message. Passwords never reach it.
Q_DECLARE_LOGGING_CATEGORY(registroEmail)

} // namespace vorkan::documents
