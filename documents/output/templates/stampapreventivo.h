#pragma once

#include "core/base/listavalori.h"
#include "core/documents/ufficio.h"

namespace vorkan::core {
class Database;
}

namespace vorkan::documents {

// The quote's base name: "PREVENTIVO " + year + " " + number with at least four digits.
QString NomePreventivo(int numero, int anno);

// The quote numero of anno on the template "preventivo" with the quote window's bookmark
// values, in the quote's own folder as an office document (tipo Ufficio) or a PDF (Pdf);
// another kind does nothing. An existing file of that name is replaced. Word only; the
// document is previewed, naming no owner, when anteprima.
void StampaPreventivo(int numero, int anno, const core::ListaValori &segnalibri, bool anteprima,
                      core::TipoFormatoDoc tipo, core::Database *db = nullptr);

} // namespace vorkan::documents
