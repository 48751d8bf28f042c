#pragma once

#include "core/base/esito.h"

namespace vorkan::core {

class Database;

// Items of the start-up schema step for the code tables. Each probes the database and
// changes only what is missing, so it can run again; the message says what was done.

// The name of the unique index on TABELLE (TABELLA, CODICE).
inline constexpr auto IndiceUnivocoTabelle = u"UNQ_TABELLE_TABELLA_CODICE";

// Makes the unique index on TABELLE (TABELLA, CODICE) when no kind holds a code twice.
// Otherwise changes nothing and fails, listing each duplicated code in the details.
Esito CreaIndiceUnivocoTabelle(Database &db);

// The column of TABELLE that holds the exam entries' "Radiazioni Ionizzanti" flag.
inline constexpr auto ColonnaRadiazioniIonizzanti = u"RAD_ION";
// Adds the column of the exam entries' "Radiazioni Ionizzanti" flag (VARCHAR(1)).
Esito AggiungiColonnaRadiazioniIonizzanti(Database &db);

} // namespace vorkan::core
