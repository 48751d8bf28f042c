#pragma once

#include <QString>

namespace vorkan::core {

// Outcome of an operation the caller must act on: the Italian message for the user,
// the details (usually the database's own text) and the statement shown for display.
struct [[nodiscard]] Esito {
    bool ok = true;
    QString messaggio;
    QString dettagli;
    QString sql;

    static Esito riuscito() { return {}; }
    static Esito fallito(const QString &messaggio, const QString &dettagli = {}, const QString &sql = {})
    {
        return Esito{false, messaggio, dettagli, sql};
    }
    explicit operator bool() const { return ok; }
};

// The message of a read that failed: "Impossibile leggere la tabella <tabella>: " and the
// database's own text. A failed read is never an empty answer: its caller stops.
inline QString MessaggioTabellaNonLetta(const QString &tabella, const QString &errore)
{
    return QStringLiteral("Impossibile leggere la tabella ") + tabella + QStringLiteral(": ") + errore;
}

} // namespace vorkan::core
