#pragma once

#include <array>

namespace vorkan::shell {

class ContestoAggiornamento;

struct IndiceVisita {
    const char16_t *tabella;
    const char16_t *indice;
};

// One index on COD_VIS for each visit table, shared by steps 1.1.4 and 1.2.0.
extern const std::array<IndiceVisita, 22> IndiciPerVisita;

// Creates each missing index of the list on an existing table.
void CreaIndiciPerVisita(ContestoAggiornamento &ctx);

} // namespace vorkan::shell
