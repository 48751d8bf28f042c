#pragma once

#include "core/base/listavalori.h"

#include <QString>

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Preventivo;
class TRL_Prev_Pres;
class TR_Personalizzazioni;
} // namespace vorkan::records

// The quote editor's writes and the bookmarks of its document.
namespace vorkan::billing {

// Inserts (state tstrInsert, numbered within its year when no number was given) or updates
// the heading, then replaces the quote's rows with `righe`, in one unit of work: a failure
// writes nothing, keeps the heading's state and gives the editor's message in `errore`.
[[nodiscard]] bool SalvaPreventivo(records::TR_Preventivo &testata, records::TRL_Prev_Pres &righe, QString &errore);

// Makes `righe` the rows every new quote starts from: the default quote's heading is
// written again and its rows replaced, in one unit of work; `righe` keeps their own quote.
[[nodiscard]] bool ImpostaPreventivoDefault(const records::TRL_Prev_Pres &righe, QString &errore,
                                            core::Database *db = nullptr);

// The bookmarks of the quote's document: the client, the date, the owner's header and,
// only when some row carries that mark, the settings' text of the first or second mark.
core::ListaValori SegnalibriPreventivo(const records::TR_Preventivo &testata, const records::TRL_Prev_Pres &righe,
                                       const records::TR_Personalizzazioni *personalizzazioni);

} // namespace vorkan::billing
