#pragma once

#include "core/base/esito.h"
#include "core/documents/catalogoprototipi.h"

#include <QString>

// The program's own default of each template of the catalogue: a heading and a labelled
// place for the fields its print fills, written by the office layer (DOCX, ODT, XLSX) or
// as text (HTML, EML).
namespace vorkan::documents {

// Writes the entry's default at cartella + its file name, replacing what is there.
[[nodiscard]] core::Esito ScriviPrototipoPredefinito(const core::VocePrototipo &voce, const QString &cartella);
// Every shipped default under radice, each in its catalogue folder ("prototipi/", "modulistica/").
[[nodiscard]] core::Esito ScriviPrototipiPredefiniti(const QString &radice);

} // namespace vorkan::documents
