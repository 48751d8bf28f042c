#pragma once

// How many statements this process has run through the client, reads apart: what a
// benchmark prints to show that a batch reads once, not once a row.

#include <cstdint>

namespace vorkan::core {

struct ContoIstruzioni {
    std::uint64_t letture = 0; // SELECTs
    std::uint64_t altre = 0;   // everything else: inserts, updates, procedures, DDL
    std::uint64_t Totale() const { return letture + altre; }
};

// The statements run so far; a benchmark takes the difference of two readings.
ContoIstruzioni IstruzioniEseguite();

// Called once for each execution of a prepared statement.
void ContaIstruzione(bool lettura);

} // namespace vorkan::core
