#pragma once

#include <QList>
#include <QString>

class QAbstractItemModel;

namespace vorkan::core {
class Database;
}

// The company lists built in a hidden grid and exported as a document.
namespace vorkan::documents {

// The companies as the caller's list shows them (its rows with any text), below its group
// title when it is a grid with one, written as "Elenco aziende" (or its PDF) into the
// temporary folder and named in destinazione.
[[nodiscard]] bool ScriviElencoAziende(const QAbstractItemModel &elenco, bool pdf, QString &destinazione);
// The active companies of the doctor (of the town when given, only the listed codes when
// the list is not empty) below the title the company grid gives them, written as
// ScriviElencoAziende writes.
[[nodiscard]] bool ScriviElencoAziendeDottore(const QString &dottore, const QString &comune, const QList<int> &aziende,
                                              bool pdf, QString &destinazione, core::Database *db = nullptr);
// Asks the output, writes the caller's list of companies and shows it.
void StampaElencoAziende(const QAbstractItemModel &elenco);
// Asks the output and the doctor, town and companies (a cancelled filter prints with what
// it held), writes the doctor's companies and shows them.
void StampaElencoAziendeDottore();

} // namespace vorkan::documents
