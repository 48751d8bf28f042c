#pragma once

#include "core/base/esito.h"
#include "documents/output/templates/richiestaword.h"

namespace vorkan::core {
class Database;
}

namespace vorkan::documents {

// Turns the request's Word template into the finished document at its target: the
// replacements before and after the bookmarks, the female wording, the signature
// markers, the document's own tables, the pictures, the page numbers, then a DOCX or a
// PDF, protected when the practice protects its documents (the request then names the
// protected file). Failures are shown, leave an existing target as it was and return false.
bool GeneraDocWord_SostituisciSegnalibri(TRichiestaDocWord &richiesta, core::Database *db = nullptr);
// The same document for a caller that words the failure itself: nothing is shown and the
// reason comes back (empty only when a PDF conversion has told its own).
core::Esito GeneraDocWordSenzaMessaggi(TRichiestaDocWord &richiesta, core::Database *db = nullptr);

} // namespace vorkan::documents
