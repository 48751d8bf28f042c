#pragma once

#include "core/ui/esitodialogo.h"

#include <QDate>
#include <QString>

// A single text or date asked in the pick-list dialog, the list hidden: Confermato with
// the value written, Annullato with it untouched. The dialog refuses an empty value.
namespace vorkan::core {

// A document name, typed in capitals.
[[nodiscard]] EsitoDialogo ChiediNomeDocumento(const QString &titolo, QString &nome);
// A free text in normal case, under the caller's label.
[[nodiscard]] EsitoDialogo ChiediTesto(const QString &titolo, const QString &etichetta, QString &testo);
// A date, under the caller's label.
[[nodiscard]] EsitoDialogo ChiediData(const QString &titolo, const QString &etichetta, QDate &data);

} // namespace vorkan::core
