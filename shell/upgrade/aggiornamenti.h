#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

#include <compare>

namespace vorkan::core {
class Database;
}

namespace vorkan::shell {

class ContestoAggiornamento;

// A schema version: three whole numbers, compared first to last.
struct VersioneDB {
    int a = 0;
    int b = 0;
    int c = 0;

    // "a.b.c"; a missing point gives an empty part before it, so "1.2" reads 1.0.2 and
    // the empty text 0.0.0; a part that is not a number reads 0.
    static VersioneDB DaTesto(const QString &testo);
    QString Testo() const;
    auto operator<=>(const VersioneDB &) const = default;
};

// The stored version, from the one FILEUTEN row; 0.0.0 when the column is missing or
// empty, or when the table holds no row or several. A failed read throws core::fb::Error.
VersioneDB LeggiVersioneDB(core::Database &db);

// Runs one version step between its timing lines and writes its version when none of its
// items failed. A database error that escapes the step (a failed catalogue read) stops
// it: the error line names the step with the engine's message, no version is written,
// and false tells the chain to stop.
bool EseguiPassoVersione(ContestoAggiornamento &ctx, const QString &etichetta, const QString &versione,
                         void (*esegui)(ContestoAggiornamento &));

// The version the last step of the chain writes.
VersioneDB VersioneProgramma();

// Brings the practice database up to the schema of this program, step by step from its
// stored version, then runs the start-up step. Failures are collected and shown once in
// the end; a read-only database is refused before any change. Appends its timing lines
// (elapsed time since `inizio`). nullptr is the data module's database.
// With `registro`, the statements run are kept there.
void EseguiAggiornamenti(QStringList &tempi, const QDateTime &inizio, core::Database *db = nullptr,
                         QStringList *registro = nullptr);
// The same up to the step that writes `fino`, without the start-up step: a database as
// that release left it (nothing stops at all without `fino`).
void EseguiAggiornamentiFinoA(const std::optional<VersioneDB> &fino, QStringList &tempi, const QDateTime &inizio,
                              core::Database *db = nullptr, QStringList *registro = nullptr);

// The start-up step, run at every start after the version steps.
void AggiornamentoAvvio(ContestoAggiornamento &ctx);

} // namespace vorkan::shell
