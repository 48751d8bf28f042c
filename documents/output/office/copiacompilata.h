#pragma once

#include "core/documents/ufficio.h"

#include <QList>
#include <QString>

namespace vorkan::documents {

// The filled copy of a DOCX template that core::ModelliUfficio gives: the texts at their
// bookmarks, then the pictures inline at theirs, written at destinazione; the template
// is only read. The pictures are all decoded before anything is written, and go in only
// when the document has the first one's bookmark; then a missing bookmark of a later one
// fails naming it. On any failure destinazione is left as it was.
[[nodiscard]] core::Esito CompilaCopiaDocumentoWord(const QString &modello, const QString &destinazione,
                                                    const QList<core::ModelliUfficio::TestoSegnalibro> &testi,
                                                    const QList<core::ModelliUfficio::ImmagineSegnalibro> &immagini);

} // namespace vorkan::documents
