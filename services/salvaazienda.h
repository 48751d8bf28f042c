#pragma once

#include "core/base/esito.h"

#include <array>

namespace vorkan::records {
class TR_Azienda;
class TRL_Azi_Fattura;
class TRL_Azi_Nr_Dip;
class TRL_Azi_Persone;
class TRL_Azi_Servizi;
class TRL_Azi_Sopralluogo;
class TRL_Azi_Stabilimento;
} // namespace vorkan::records

namespace vorkan::services {

// The lists of a company that its window edits in memory; the caller keeps them.
struct ListeAzienda {
    records::TRL_Azi_Stabilimento *stabilimenti = nullptr;
    records::TRL_Azi_Sopralluogo *sopralluoghi = nullptr;
    records::TRL_Azi_Servizi *servizi = nullptr;
    records::TRL_Azi_Nr_Dip *numeroDipendenti = nullptr;
    records::TRL_Azi_Fattura *fatture = nullptr;
    // By person kind, TipoPersonaAzienda 1 to 7.
    std::array<records::TRL_Azi_Persone *, 7> persone{};
};

// The lists a save rewrites: those the user's kind may change. A list left out keeps its
// stored rows (the sites of a new company are written all the same).
struct ListeDaSalvare {
    bool sopralluoghi = true;
    bool stabilimenti = true;
    bool servizi = true;
    bool persone = true;
    bool numeroDipendenti = true;
    bool fatture = true;
};

// The company and its lists in one unit of work: the company row, its inspections with the
// company's dates of the last inspection and of its deadline recomputed, the new and
// changed sites, the services, and the persons, head counts and invoices rewritten as a
// whole. A company with no site gets its registered office as main site; a new company
// with one site gets its one department. On a failure nothing is written and the record
// and the lists are as they were (the main site added is taken away again).
[[nodiscard]] core::Esito SalvaAziendaConListe(records::TR_Azienda &azienda, const ListeAzienda &liste,
                                               const ListeDaSalvare &salva = {});

} // namespace vorkan::services
