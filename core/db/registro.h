#pragma once

#include <QLoggingCategory>
#include <QString>

namespace vorkan::core {

// The log of the database layer ("vorkan.db"): every failure a catch here turns into a
// value, or swallows because the operation it serves must go on, with the database's
// own message.
Q_DECLARE_LOGGING_CATEGORY(registroDb)

// The database's message as the log may keep it: messages, never values. Firebird quotes
// some values back (the key of a unique or foreign-key violation, the text of a failed
// conversion, the value a check refused), and any of them may be a secret.
QString SenzaValori(const QString &messaggio);

} // namespace vorkan::core
