#pragma once

#include "core/base/esito.h"

#include <QDate>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TR_Dipendente;
class TRL_Dip_Prg_Srv_San;
class TRL_Dip_Ris;
class TRL_Dip_Storico;
class TRL_Dip_Vaccinazioni;
} // namespace vorkan::records

namespace vorkan::services {

// The lists of an employee that the employee window edits in memory; the caller keeps them.
struct ListeDipendente {
    records::TRL_Dip_Storico *storico = nullptr;
    records::TRL_Dip_Prg_Srv_San *programma = nullptr;
    records::TRL_Dip_Ris *rischi = nullptr;
    records::TRL_Dip_Vaccinazioni *vaccinazioni = nullptr;
};

// The employee and his history, own programme, risks and vaccinations in one unit of
// work: the employee row, then (for an employee with stored rows, `sostituisci`) his
// stored rows of the four tables deleted, then every row of the lists inserted with his
// code. On a failure nothing is written and the record and the lists are as they were.
[[nodiscard]] core::Esito SalvaDipendenteConListe(records::TR_Dipendente &dipendente, const ListeDipendente &liste,
                                                  bool sostituisci);

// The employee's health-record delivery date (DAT_COC) written alone, without a journal
// row, so that the rest of his stored row stays as it is. The failure gives the reason.
[[nodiscard]] core::Esito AggiornaDataConsegnaCartella(int codiceDipendente, const QDate &data,
                                                       core::Database *db = nullptr);

} // namespace vorkan::services
