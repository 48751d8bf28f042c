#pragma once

// Questions to the database's own catalogue, for code that adapts to older files and
// for the steps that bring them up to date.

#include "core/base/esito.h"

#include <QSet>
#include <QString>

namespace vorkan::core {

class Database;

// The column names of a table (trimmed, as the catalogue stores them padded).
QSet<QString> ColonneTabella(Database &db, const QString &tabella);
bool EsisteColonna(Database &db, const QString &tabella, const QString &colonna);
bool EsisteIndice(Database &db, const QString &indice);

// Adds `colonna` of `tipo` to `tabella` unless it is there; the outcome names the column
// and holds the statement run, if any.
Esito AggiungiColonnaSeManca(Database &db, const QString &tabella, const QString &colonna, const QString &tipo);

} // namespace vorkan::core
