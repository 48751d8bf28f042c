#pragma once

namespace vorkan::shell {

class ContestoAggiornamento;

// Schema step 1.3.8: portal and other settings, exam flags, invoice and slave data,
// identity documents, expiry dates, invoicing of inspections, six exam tables, more
// standard-protocol slots, nullable inspection site and thirteen postal corrections.
// Writes a timing line before each item.
void Aggiornamento_1_3_8(ContestoAggiornamento &ctx);

} // namespace vorkan::shell
