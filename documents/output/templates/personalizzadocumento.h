#pragma once

#include "core/base/esito.h"
#include "documents/output/templates/richiestaword.h"

namespace vorkan::core {
class Database;
}

namespace vorkan::documents {

class TDocumentoWord;

// Fills the tables of the document types that have their own (61, 47, 56, 54, 85, 113, 116);
// any other type passes unchanged. A template with fewer tables or rows than the type needs
// fails naming the template and the table.
[[nodiscard]] core::Esito PersonalizzaDocumento(TDocumentoWord &documento, const TRichiestaDocWord &richiesta,
                                                core::Database *db = nullptr);

} // namespace vorkan::documents
