#pragma once

#include <QList>
#include <QStringList>

namespace vorkan::core {
class Database;
}

// The copy of companies from one practice database file into another, through the
// exchange documents: each company without its employees, then each employee on his own.
namespace vorkan::exchange {

// For each company key of the source, in the order given: the company (sub-records, sites,
// departments, job roles; no employees) exported into GetCartellaTemp() + "azienda.xml" and
// imported into the destination with new keys; then, department by department and
// employee by employee in name order, each employee exported into "dipendenti.xml" and
// imported into the new company's department of the same name (0 when it has none). Both
// files are deleted after use. Each step shows its own closing message; a company whose
// document is missing or could not be inserted is skipped with its employees. The source
// is only read. Source and destination may be the same file. The companies' new keys, 0
// for one that was not copied; the import's error lines in errori.
QList<int> CopiaAziendeTraDatabase(const QList<int> &aziende, core::Database &sorgente, core::Database &destinazione,
                                   QStringList &errori);

} // namespace vorkan::exchange
