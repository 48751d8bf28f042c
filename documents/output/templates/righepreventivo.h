#pragma once

#include "core/base/esito.h"

#include <QString>

#include <optional>

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Prev_Pres;
}

// The rows of a quote in its document.
namespace vorkan::documents {

class TDocumentoWord;
struct TRichiestaDocWord;

// A quote row's text: the visit for the job role, or the extended text of the service or
// exam (the activity itself when it has none), then its marks after a blank: "*", "**" or
// both as "*/**". Another kind of row gives no text but its marks. nullopt, with the
// reason in errore, when the extended text cannot be read.
std::optional<QString> TestoRigaPreventivo(const records::TR_Prev_Pres &riga, QString &errore,
                                           core::Database *db = nullptr);

// The request's quote rows in stored order in the first table of the template, from its
// first row: text, amount "1.234,50 €", pricing mode; the two spare rows removed after
// them. A quote without rows leaves the template's rows and the spare one; a document
// without tables passes unchanged.
[[nodiscard]] core::Esito RighePreventivo(TDocumentoWord &documento, const TRichiestaDocWord &richiesta,
                                          core::Database *db);

} // namespace vorkan::documents
