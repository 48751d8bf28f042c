#pragma once

namespace vorkan::core {
class Database;
}

namespace vorkan::services {

// Whether the company has been taken to the portable copy (AZIENDE.OFFLINE), so that its
// records may not be edited here. On the portable copy itself (the practice setting
// OFFLINE of records::PersonalizzazioniCorrenti) every company is open. A company that
// cannot be read counts as not exported, the reason logged: the window that opens it
// reads it again and tells the failure. nullptr is the data module's database.
bool AziendaEsportata(int codiceAzienda, core::Database *db = nullptr);

} // namespace vorkan::services
