#pragma once

// The report of a urine sample taken for the drug and alcohol checks of a worker in a
// risky job role: the doctor's declarations, the signatures, the sample form line and the
// worker's delegation to the doctor.

#include "core/base/esito.h"
#include "documents/composer/rich/lettere.h"

class QTextDocument;

namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::documents {

class ContestoComposizione;
class Editor;

// Appends the report; fails as ApriLettera and InserisciFirma do.
[[nodiscard]] core::Esito ScriviVerbalePrelievo(Editor &editor, records::TR_Visita &visita, int tipoDocumento,
                                                const OpzioniLettera &opzioni);
[[nodiscard]] core::Esito ScriviVerbalePrelievo(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                                const OpzioniLettera &opzioni, ContestoComposizione &contesto);

} // namespace vorkan::documents
