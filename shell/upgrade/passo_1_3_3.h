#pragma once

namespace vorkan::shell {

class ContestoAggiornamento;

// Schema step 1.3.3: settings, three exam flags, the employee's domicile, invoice
// references of visits, vaccinations and services, four tables, the code-table index.
void Aggiornamento_1_3_3(ContestoAggiornamento &ctx);

} // namespace vorkan::shell
