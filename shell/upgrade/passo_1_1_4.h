#pragma once

namespace vorkan::shell {

class ContestoAggiornamento;

// Schema step 1.1.4, the first of the chain; its items run in this order.
void Aggiornamento_1_1_4(ContestoAggiornamento &ctx);

// Settings of the instrument programs, exam flags, job-role and lock tables, units.
void Aggiornamento_1_1_4_Impostazioni(ContestoAggiornamento &ctx);
// Visit anamnesis columns, company sites, employee names, public bodies, visit keys.
void Aggiornamento_1_1_4_Stabilimenti(ContestoAggiornamento &ctx);
// Further settings, employee risks, places, per-visit indexes, practice data.
void Aggiornamento_1_1_4_RischiLuoghi(ContestoAggiornamento &ctx);
// Entries from the settings, exam tables, reference lists and the version column.
void Aggiornamento_1_1_4_Elenchi(ContestoAggiornamento &ctx);

} // namespace vorkan::shell
