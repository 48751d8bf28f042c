#pragma once

#include "core/ui/esitodialogo.h"

#include <QString>

// The pick lists of places: the search edit opens with the caller's search text (in
// capitals), the list shows the entries that begin with it and nothing while it is empty.
// Confermato with the outputs written, Annullato with them untouched, Fallito when the
// list could not be read (shown to the user).
namespace vorkan::core {

// A municipality: its name, postal code and province code (SIGLA).
[[nodiscard]] EsitoDialogo SelezionaComune(const QString &titolo, const QString &ricerca, QString &nome, QString &cap,
                                           QString &provincia);
// A province: its name and code.
[[nodiscard]] EsitoDialogo SelezionaProvincia(const QString &titolo, const QString &ricerca, QString &nome,
                                              QString &codice);
// A country: its name and the citizenship of the country of that name (empty when none).
[[nodiscard]] EsitoDialogo SelezionaNazione(const QString &titolo, const QString &ricerca, QString &nome,
                                            QString &cittadinanza);

} // namespace vorkan::core
