#pragma once

#include <QString>

class QAbstractItemModel;

namespace vorkan::core {
class Database;
}

// The employee lists of a company built in a hidden grid and exported as a document.
namespace vorkan::documents {

// The employees of the company with an invalidity, numbered under "Ord.", below the title
// "Azienda: " + the company's name, written as "Elenco dipendenti" (or its PDF) into the
// temporary folder and named in destinazione. Shows "Nessun dipendente presenta
// invalidità" and returns false, writing nothing, when nobody has one.
[[nodiscard]] bool ScriviElencoInvalidi(int codiceAzienda, bool pdf, QString &destinazione,
                                        core::Database *db = nullptr);
// Asks the output, writes the list of the invalids and shows it.
void StampaElencoInvalidi(int codiceAzienda);

// The department's employees as the caller's list shows them (its rows with any text), the
// sixth column left out where IsClienteCorvasi is on, numbered in a first column "Ord."
// below the title "Azienda: " + the company's name and "Reparto: " + the department's;
// written as ScriviElencoInvalidi writes.
[[nodiscard]] bool ScriviElencoReparto(const QAbstractItemModel &elenco, int codiceAzienda, int codiceReparto, bool pdf,
                                       QString &destinazione, core::Database *db = nullptr);
// Asks the output, writes the department's list and shows it.
void StampaElencoReparto(const QAbstractItemModel &elenco, int codiceAzienda, int codiceReparto);

} // namespace vorkan::documents
