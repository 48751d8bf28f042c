#pragma once

#include <QString>

namespace vorkan::shell {

class ContestoAggiornamento;

// Schema step 1.2.0: instrument settings, the vision-test table, bank and Allegato 3B
// names, the per-visit indexes, the postal codes of the 2009 provinces and the default
// inspection letter.
void Aggiornamento_1_2_0(ContestoAggiornamento &ctx);

// The text of the default inspection letter "SOPRALLUOGO 4" (CR LF line breaks).
QString TestoSopralluogo4();

} // namespace vorkan::shell
