#pragma once

#include "core/db/database.h"
#include "core/db/dm_ostrel.h"
#include "core/db/script.h"
#include "tests/support/stampaqt.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace vorkan::test {

using core::DividiScript;

// A fresh embedded Firebird database (dialect 1, UTF8) in a temporary folder, made
// from SQL text. Forced writes are off: the tests do not need the disk flushed.
class DatabaseTemporaneo
{
public:
    explicit DatabaseTemporaneo(const QString &script = {});
    // A copy of an existing database file, opened.
    struct CopiaDi {
        QString origine;
    };
    explicit DatabaseTemporaneo(const CopiaDi &copia);
    ~DatabaseTemporaneo();

    core::Database &db() { return m_db; }
    QString Percorso() const { return m_percorso; }
    QString Cartella() const { return m_cartella.path(); }
    // Runs every statement of the script, each committed at once; fails the test on error.
    void Esegui(const QString &script);
    // First column of the first row of a query.
    core::Valore Scalare(const QString &sql);
    qint64 Conta(const QString &tabella);

private:
    QTemporaryDir m_cartella;
    QString m_percorso;
    core::Database m_db;
};

// The template database of the tests: the base schema, the whole upgrade chain and the
// seed rows of a new archive, built once by the build (tests/support/archiviomodello.cpp).
QString PercorsoArchivioModello();
// A path inside the source tree (relative to its root), for the files tests read.
QString PercorsoSorgente(const QString &relativo);

// A copy of the template database for one test, opened: a practice database as every
// user has it (the place lists, one FILEUTEN row, the settings row with its initial
// values, the code-table entries the upgrade writes).
class ArchivioDiTest : public DatabaseTemporaneo
{
public:
    ArchivioDiTest()
        : DatabaseTemporaneo(CopiaDi{PercorsoArchivioModello()})
    { }
};

// A data module whose connection is the fixture's file, installed as DM_Ostrel for
// the test's lifetime.
class ModuloDatiDiTest
{
public:
    explicit ModuloDatiDiTest(const QString &percorso);
    ~ModuloDatiDiTest();
    core::TDM_Ostrel &dm() { return *m_dm; }
    core::Database &db() { return m_dm->IBDB_Ostrel; }

private:
    std::unique_ptr<core::TDM_Ostrel> m_dm;
    core::TDM_Ostrel *m_precedente;
};

// A test on its own copy of the template database, with the data module on it: what
// record, service and start-up tests derive from.
class ProvaSuArchivio : public ::testing::Test
{
protected:
    ArchivioDiTest t;
    ModuloDatiDiTest modulo{t.Percorso()};
    core::Database *db() { return &modulo.db(); }
};

} // namespace vorkan::test
