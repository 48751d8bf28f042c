#pragma once

namespace vorkan::shell {

class ContestoAggiornamento;

// Schema step 1.2.1: settings, the doctor name of a user, risk measurements, the default
// personal anamnesis, visit deadlines and companies' last visits (computed), the wider
// code-table description and the yearly counts per site.
void Aggiornamento_1_2_1(ContestoAggiornamento &ctx);

} // namespace vorkan::shell
