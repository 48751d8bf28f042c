#pragma once

// What the benchmarks on a copy of the template database share: a code-table entry added
// with its values bound, and the raw side's SELECTs prepared once with their row count.

#include "bench/tabellaprova.h"
#include "core/db/database.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace vorkan::bench {

// Adds the entry with the next ID after `id`, which it advances.
inline void VoceTabella(core::Database &db, int &id, const QString &tabella, int codice, const QString &descrizione)
{
    (void)db.Esegui(core::ComandoSql(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES ("_qs)
                        .Parametro(++id)
                        .Testo(u", "_qs)
                        .Parametro(tabella)
                        .Testo(u", "_qs)
                        .Parametro(codice)
                        .Testo(u", "_qs)
                        .Parametro(descrizione)
                        .Testo(u", 'S')"_qs));
}

// The SELECTs prepared on a raw connection to the file, and how many rows they give now
// on db (the figure the raw pass checks).
struct LettureSelect {
    LettureSelect(core::Database &db, const QString &percorso, const QStringList &select)
        : conn(percorso)
    {
        for (const QString &s : select) {
            letture.push_back(std::make_unique<grezzo::Lettura>(conn, s));
            righe += int(
                db.Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM ("_qs + s + u')')).valore(0, 0).toInt64());
        }
    }
    grezzo::Connessione conn;
    std::vector<std::unique_ptr<grezzo::Lettura>> letture;
    int righe = 0;
};

} // namespace vorkan::bench
