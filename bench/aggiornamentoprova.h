#pragma once

// Shared by the schema-upgrade benchmarks: the oldest-release database they start from.

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "shell/upgrade/elenchi_riferimento.h"
#include "shell/upgrade/schemabase.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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

// The benchmark's own installation in dir, with the repository's ATECO list and no disease
// list for the steps that read them.
inline void IsolaPerAggiornamento(const QTemporaryDir &dir)
{
    IsolaCartelleUtente(dir);
    shell::ImpostaPercorsiElenchi(QString::fromUtf8(VORKAN_DATA_DIR "/ateco2007.csv"),
                                  dir.filePath(u"nessuna_malattia.csv"_qs));
}

// The statements the raw side replays: passi(db, statementi) run once on a copy of base
// in dir, the COMMITs between them left out.
template<class Passi> QStringList StatementiRegistrati(const QTemporaryDir &dir, const QString &base, Passi &&passi)
{
    const QString prova = dir.filePath(u"prova.fdb"_qs);
    QFile::copy(base, prova);
    core::Database db;
    ApriDatabase(db, prova);
    QStringList statementi;
    passi(db, statementi);
    statementi.removeAll(u"COMMIT"_qs);
    db.Close();
    return statementi;
}

// One statement in a transaction of its own, as the upgrade runs them.
inline void EseguiGrezzo(grezzo::Connessione &c, const QString &sql)
{
    const QByteArray testo = sql.toUtf8();
    grezzo::Transazione tr(c, true);
    ISC_STATUS_ARRAY st;
    isc_dsql_execute_immediate(st, c.handle(), tr.handle(), 0, testo.constData(), 1, nullptr);
    grezzo::Verifica(st, testo.constData());
    tr.Conferma();
}

// The benchmark loop of a schema step: each iteration runs the raw side and ours on two
// fresh copies of `base`; the iteration's time is ours.
template<class Grezzo, class Nostro>
void MisuraSuCopie(benchmark::State &state, const QString &base, Misura &misura, Grezzo &&grezzo, Nostro &&nostro)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString copiaGrezzo = dir.filePath(u"grezzo.fdb"_qs), copiaNostra = dir.filePath(u"layer.fdb"_qs);
        QFile::copy(base, copiaGrezzo);
        QFile::copy(base, copiaNostra);
        {
            grezzo::Connessione c(copiaGrezzo);
            Cronometro t;
            grezzo(c);
            misura.Aggiungi(false, t);
        }
        {
            core::Database db;
            ApriDatabase(db, copiaNostra);
            Cronometro t;
            nostro(db);
            misura.Aggiungi(true, t);
            state.SetIterationTime(misura.UltimoRecord());
            db.Close();
        }
    }
    misura.Riporta(state, 1e3, "fbclient_ms");
}

} // namespace vorkan::bench
