#pragma once

#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class GrigliaEsiti;
}

// The plain reading of the company exchange document: every company of the root "aziende"
// inserted as new rows, with its sites, departments, job roles and sub-records.
namespace vorkan::exchange {

class RiepilogoImportazione;

struct OpzioniImportazioneAziende {
    // The document's company, site and department keys instead of new ones.
    bool mantieniCodici = false;
    // "Elaborazione terminata" at the end.
    bool mostraMessaggio = false;
    // Each optional.
    QStringList *log = nullptr;
    records::GrigliaEsiti *griglia = nullptr;
    RiepilogoImportazione *riepilogo = nullptr;
    // The target of every lookup and save; nullptr: the data module's database.
    core::Database *db = nullptr;
};

// Inserts every `azienda` child of the root in document order, each company in one unit of
// work: a record whose save fails is undone alone and reported (log, grid and errori) with
// its subtree skipped; a code-table entry that cannot be added, or a unit that cannot be
// committed, gives up that company alone. The employees of a `dipendenti` element go in
// through ImportaDipendentiXml. The new key of the last company inserted; 0 when none. A
// file that cannot be parsed or has another root writes nothing: 0, with "Il file <name>
// non è un documento di scambio valido: <reason>" in errori.
int ImportaAziendeXml(const QString &file, QStringList &errori, const OpzioniImportazioneAziende &opzioni = {});

} // namespace vorkan::exchange
