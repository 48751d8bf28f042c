#pragma once

#include <QSet>
#include <QString>

namespace vorkan::core {

class Database;

// The column of TABELLE that holds the exam entries' "Radiazioni Ionizzanti" flag.
inline constexpr auto ColonnaRadiazioniIonizzanti = u"RAD_ION";

// The column names of TABELLE on the database, read once per connection and kept:
// older databases lack the later columns. Throws fb::Error.
QSet<QString> ColonneTabelle(Database *db);
// Forgets what was read for the database, after a change of TABELLE's columns.
void DimenticaColonneTabelle(Database *db);

} // namespace vorkan::core
