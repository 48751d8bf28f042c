#pragma once

#include <QString>

namespace vorkan::core {
class Database;
}
namespace vorkan::services {
class TModelloGriglia;
}

// The list of a company's employees with the columns and groupings its filter asks for.
namespace vorkan::documents {

struct FiltroElencoDipendenti;

// Writes the company's employee list as the filter asks, as "Elenco dipendenti" (or its
// PDF) into the temporary folder, and names the file in destinazione: numbered under
// "Ord.", the employee code left out, the risks, the surveillance programme with the date
// of each exam's latest visit, the visits of the period (with the invalidities) over the
// periodicity and next-visit columns and the last visit's notes or prescriptions in place
// of their columns, the further job-role text and the contract type of the history valid
// at the last medical visit after the job role when asked, grouped by site and department
// when asked, below the title "Azienda: ", "Data: " and, with the whole period, "Visite
// dal ... al ..." (a title row three rows high). Accented letters are written as a letter
// and an apostrophe, as the list always printed them.
// The list's grid as ScriviElencoDipendentiAzienda exports it; false, the grid unfilled,
// after any failed read, shown as "Documento non generato. " and the table's message.
[[nodiscard]] bool CompilaElencoDipendentiAzienda(int codiceAzienda, const FiltroElencoDipendenti &filtro,
                                                  services::TModelloGriglia &griglia, core::Database *db = nullptr);
[[nodiscard]] bool ScriviElencoDipendentiAzienda(int codiceAzienda, const FiltroElencoDipendenti &filtro, bool pdf,
                                                 QString &destinazione, core::Database *db = nullptr);
// Asks the output, then the filter (a cancelled filter prints with the stored choices),
// writes the list and shows it.
void StampaElencoDipendentiAzienda(int codiceAzienda);

} // namespace vorkan::documents
