#pragma once

#include <QString>

#include <optional>

namespace vorkan::core {

class Database;

// The practice settings the lower folders read, taken by column name from the one
// PERSONALIZZAZIONI row afresh on every call. The settings record itself
// (records/settings) builds on these folders, so they cannot use it; nothing above
// them reads the settings this way. A missing database, table, row or column, or more
// than one row, reads as the empty text; a database error as well, logged.
QString LeggiPersonalizzazione(const QString &colonna, Database *db = nullptr);
// A stored flag: true only for "S".
bool LeggiFlagPersonalizzazione(const QString &colonna, Database *db = nullptr);
// The same for a caller that must not take a failed read for "no": nothing, with
// MessaggioTabellaNonLetta's text in `errore` (logged), when the table cannot be read.
// A missing row or column still reads as "no".
std::optional<bool> LeggiFlagPersonalizzazione(const QString &colonna, Database *db, QString &errore);
// TIPO_OFFICE by its letter: 1 "M" (Microsoft Office), 2 "O" (OpenOffice), else 0.
int LeggiTipoOffice(Database *db = nullptr);

} // namespace vorkan::core
