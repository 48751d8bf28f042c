#pragma once

#include "core/base/esito.h"

namespace vorkan::records {
class TR_Reparto;
class TRL_Rep_Mansioni;
class TRL_Rep_Man_Des;
class TRL_Rep_Man_Prg_Srv_San;
class TRL_Rep_Man_Ris;
class TRL_Rep_Man_Vac;
} // namespace vorkan::records

namespace vorkan::services {

// The lists of a department that the department window edits in memory; the caller keeps them.
struct ListeReparto {
    records::TRL_Rep_Mansioni *mansioni = nullptr;
    records::TRL_Rep_Man_Prg_Srv_San *programma = nullptr;
    records::TRL_Rep_Man_Ris *rischi = nullptr;
    records::TRL_Rep_Man_Vac *vaccinazioni = nullptr;
    records::TRL_Rep_Man_Des *descrizioni = nullptr;
};

// The department and its job roles with their protocol rows, risks, vaccinations and
// further descriptions in one unit of work: the department row, then per list the rows
// stored under `codiceMemorizzato` (the department's code when it was loaded; 0 for a new
// one) deleted and every row of the list inserted with the department's code. On a
// failure nothing is written, the record and the rows are as they were, and the rows keep
// `codiceMemorizzato` as their department.
[[nodiscard]] core::Esito SalvaRepartoConListe(records::TR_Reparto &reparto, const ListeReparto &liste,
                                               int codiceMemorizzato);

} // namespace vorkan::services
