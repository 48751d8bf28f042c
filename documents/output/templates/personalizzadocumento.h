#pragma once

#include "core/base/esito.h"
#include "documents/output/templates/richiestaword.h"

#include <functional>

namespace vorkan::core {
class Database;
}

namespace vorkan::documents {

class TDocumentoWord;

// Fills the tables of the document types that have their own (61, 47, 56, 54, 85, 113, 116 here;
// further types register theirs); any other type passes unchanged. A template with
// fewer tables or rows than the type needs fails naming the template and the table.
[[nodiscard]] core::Esito PersonalizzaDocumento(TDocumentoWord &documento, const TRichiestaDocWord &richiesta,
                                                core::Database *db = nullptr);

using Personalizzazione =
    std::function<core::Esito(TDocumentoWord &, const TRichiestaDocWord &, core::Database *)>;
// Adds or replaces the filler of a document type.
void RegistraPersonalizzazione(int tipoDocumento, Personalizzazione personalizzazione);

} // namespace vorkan::documents
