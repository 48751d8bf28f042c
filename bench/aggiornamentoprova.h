#pragma once

// Shared by the schema-upgrade benchmarks: the oldest-release database they start from.

#include "core/db/database.h"
#include "shell/upgrade/schemabase.h"

#include <QString>

#include <stdexcept>

namespace vorkan::bench {

inline void ApriDatabase(core::Database &db, const QString &percorso)
{
    core::fb::ParametriConnessione p;
    p.database = percorso;
    db.SetParametri(p);
    if (!db.Open().ok)
        throw std::runtime_error("open");
}

// A new file with the base schema and the one FILEUTEN and PERSONALIZZAZIONI row every
// practice database holds, left open in `db`.
inline void CreaDatabaseBase(core::Database &db, const QString &percorso, bool forcedWrites)
{
    core::fb::ParametriConnessione p;
    p.database = percorso;
    p.forcedWrites = forcedWrites;
    db.SetParametri(p);
    if (!db.Create().ok)
        throw std::runtime_error("create");
    const core::Esito schema = shell::EseguiSchemaBase(db, QString::fromUtf8(VORKAN_SCHEMA_BASE));
    if (!schema.ok)
        throw std::runtime_error(schema.dettagli.toStdString());
    (void)db.Esegui(u"INSERT INTO FILEUTEN (NOM_UTE) VALUES ('Studio')"_qs);
    (void)db.Esegui(u"INSERT INTO PERSONALIZZAZIONI (IS_RSM) VALUES ('N')"_qs);
}

} // namespace vorkan::bench
