#pragma once

#include "core/base/esito.h"
#include "core/db/script.h"

#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

namespace vorkan::shell {

// Runs every "*.sql" file of the folder in name order, each statement committed at
// once: the tables of the oldest supported release. Stops at the first failure, with
// the file and the statement named.
core::Esito EseguiSchemaBase(core::Database &db, const QString &cartella);

} // namespace vorkan::shell
