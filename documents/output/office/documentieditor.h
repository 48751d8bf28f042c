#pragma once

#include "core/base/esito.h"
#include "core/db/database.h"
#include "core/documents/ufficio.h"

#include <QString>
#include <QStringList>

// The print-option windows' rich text on the base template, and the OpenOffice template
// print.
namespace vorkan::documents {

// The editor's document at "Bookmark1" of a copy of the template (or of a blank document),
// written under folder + name as DOCX, or as its PDF; the letterhead margins from
// MARG_SUP and DIS_BOR_INT, the footer emptied when asked. percorso names the file.
[[nodiscard]] core::Esito GeneraDocWord_Da_JVRE(const core::DocumentoEditor &richiesta, QString &percorso);
// The same at the start of the OpenOffice base template, as ODT or its PDF; the file's
// name loses its apostrophes.
[[nodiscard]] core::Esito GeneraDocOpenOffice_Da_JVRE(const core::DocumentoEditor &richiesta, QString &percorso);

// Fills the ODT template's bookmarks from name=value lines (empty values are skipped) and
// writes it to destinazione, its folder made when missing; nothing after a failed read
// of the scope open on db. Errors are shown; false when nothing was written.
[[nodiscard]] bool GeneraDocOpenOffice_SostituisciSegnalibri(const QString &modello, const QString &cartella,
                                                             const QString &destinazione,
                                                             const QStringList &segnalibri,
                                                             core::Database *db = nullptr);

} // namespace vorkan::documents
