#pragma once

namespace vorkan::core {
class Database;
}

namespace vorkan::documents {

// The employee's spirometries written into the template "elenco spirometrie" and opened:
// his name, company, job role, sex and ethnic group at the top, then one row per
// spirometry visit by date from row 6 with the measured and predicted values, their
// percentages and, from the second row on, the change of FEV1, FVC and their ratio from
// the row above. A company or employee not found leaves the copy as it came.
void EsportaElencoSpirometrie(int codiceAzienda, int codiceDipendente, core::Database *db = nullptr);

} // namespace vorkan::documents
