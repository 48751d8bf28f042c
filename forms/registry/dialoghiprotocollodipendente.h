#pragma once

#include <functional>
#include <memory>

namespace vorkan::records {
class TR_Dip_Prg_Srv_San;
class TR_Dip_Ris;
class TR_Dip_Vaccinazioni;
class TRL_Dip_Prg_Srv_San;
class TRL_Dip_Ris;
class TR_Protocolli_Standard;
} // namespace vorkan::records

namespace vorkan::forms {

// The dialogs the employee's protocol tab opens, one member each (tests put doubles there).
struct DialoghiProtocolloDipendente {
    // One row of the employee's own programme, risks or vaccinations, edited in place;
    // true when confirmed.
    std::function<bool(records::TR_Dip_Prg_Srv_San &riga)> programma;
    std::function<bool(records::TR_Dip_Ris &riga)> rischio;
    std::function<bool(records::TR_Dip_Vaccinazioni &riga)> vaccinazione;
    // The whole programme or risk list of the employee (company, employee code); true
    // when confirmed, with the list changed.
    std::function<bool(records::TRL_Dip_Prg_Srv_San &lista, int azienda, int dipendente)> programmaMultiplo;
    std::function<bool(records::TRL_Dip_Ris &lista, int azienda, int dipendente)> rischiMultipli;
    // A copy of the standard protocol chosen; nullptr when none was.
    std::function<std::unique_ptr<records::TR_Protocolli_Standard>()> protocolloStandard;
};

// Every member set to the real dialog.
DialoghiProtocolloDipendente DialoghiProtocolloPredefiniti();

} // namespace vorkan::forms
