#pragma once

#include "core/db/database.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vorkan::test {

// The rows an "oldest release" practice database holds in the tests. A function: other
// files' constants are built from it before main.
const QString &RigheBase();

// Creates a database file from the base schema (and the rows, when given).
void CreaDatabaseBase(const QString &percorso, const QString &righe = RigheBase());
// The same in a database of the given default character set (old customer databases
// are WIN1252).
void CreaDatabaseBase(const QString &percorso, core::fb::Charset charset, const QString &righe = RigheBase());

// A copy of a database file in a folder of its own, opened.
class CopiaDatabase
{
public:
    explicit CopiaDatabase(const QString &origine);
    ~CopiaDatabase();
    core::Database &db() { return m_db; }
    QString Percorso() const { return m_percorso; }
    void Esegui(const QString &sql);
    core::Valore Scalare(const QString &sql);

private:
    QTemporaryDir m_cartella;
    QString m_percorso;
    core::Database m_db;
};

// Points the reference lists at the repository's ATECO file and the test fixture of
// occupational diseases (or the given file).
void ImpostaElenchiDiTest(const QString &malattie = {});

// The user schema as sorted lines, for comparing two databases: every column with its
// type, character length, scale and nullability; every index with its columns and
// uniqueness; the generators; the triggers with their table, kind and state.
QStringList DescriviCatalogo(core::Database &db);

} // namespace vorkan::test
