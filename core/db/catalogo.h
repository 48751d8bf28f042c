#pragma once

// Questions to the database's own catalogue, for code that adapts to older files and
// for the steps that bring them up to date.

#include "core/base/esito.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace vorkan::core {

class Database;

// The column names of a table (trimmed, as the catalogue stores them padded).
QSet<QString> ColonneTabella(Database &db, const QString &tabella);
// The column names of every table and view by its name, in one read of the catalogue: for
// code that looks at many tables.
QHash<QString, QSet<QString>> ColonneDelleTabelle(Database &db);
bool EsisteColonna(Database &db, const QString &tabella, const QString &colonna);
bool EsisteIndice(Database &db, const QString &indice);

bool EsisteTabella(Database &db, const QString &tabella);
bool EsisteGeneratore(Database &db, const QString &generatore);
bool EsisteTrigger(Database &db, const QString &trigger);
// True when the index exists on that table.
bool EsisteIndiceSu(Database &db, const QString &tabella, const QString &indice);

// Declared length in characters of a CHAR or VARCHAR column (RDB$CHARACTER_LENGTH,
// never the byte length, which is four times larger in a UTF8 database); 0 when the
// column is missing or not a text.
int LunghezzaColonna(Database &db, const QString &tabella, const QString &colonna);
// True when the column exists and accepts NULL.
bool ColonnaNullabile(Database &db, const QString &tabella, const QString &colonna);
// Name of the table's primary-key constraint, empty when it has none.
QString NomeChiavePrimaria(Database &db, const QString &tabella);
// Columns of the table's primary key in key order, empty when it has none.
QStringList ColonneChiavePrimaria(Database &db, const QString &tabella);
// The columns of each unique index of the table (primary key and unique constraints
// included), each in key order. Throws fb::Error.
QList<QStringList> ChiaviUnivocheTabella(Database &db, const QString &tabella);

// Widens a text column to VARCHAR(lunghezza) with ALTER ... TYPE when it is declared
// shorter; a column already as wide or wider is left as it is.
Esito AllargaColonnaSeCorta(Database &db, const QString &tabella, const QString &colonna, int lunghezza);

// Adds `colonna` of `tipo` to `tabella` unless it is there; the outcome names the column
// and holds the statement run, if any.
Esito AggiungiColonnaSeManca(Database &db, const QString &tabella, const QString &colonna, const QString &tipo);

// A key of our own on a table whose rows customers already hold: added only where no key
// value has two rows; otherwise those values are listed and every row stays, to be
// sorted out by hand.
struct ChiavePropria {
    QString tabella;
    QStringList colonne;
    // The constraint's or the index's name.
    QString nome;
    // A primary key (its columns are NOT NULL), else a unique index.
    bool primaria = false;
    // What the duplicated values are, for the message.
    QString doppi;
    // An aggregate listed in parentheses with each duplicated value; none when empty.
    QString dettaglio;
    // The rows that can collide; empty: all of them.
    QString condizione;
};
struct EsitoChiavePropria {
    // Present, or added (its sql the statement run); failed on duplicates or an error.
    Esito esito;
    // Each duplicated value as "<values> (<aggregate>)", NULL written as such; when
    // there are any, nothing was changed.
    QStringList doppi;
};
// Adds the key unless the table or the key is missing, or some key value has two rows.
// The message of a failure names the key; the details list the duplicates one a line,
// or give the database's reason.
EsitoChiavePropria CreaChiavePropria(Database &db, const ChiavePropria &chiave);

} // namespace vorkan::core
