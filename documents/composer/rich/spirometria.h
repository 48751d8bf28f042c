#pragma once

// The report of a visit's spirometry: the patient, the table of measured and predicted
// values with the percentage of predicted, the outcome, the notes, the curve picture and
// the doctor's signature.

#include "core/base/esito.h"
#include "documents/composer/rich/lettere.h"

class QTextDocument;

namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::documents {

class ContestoComposizione;
class Editor;

// The options of the spirometry report's print window.
struct OpzioniSpirometria : OpzioniLettera {
    bool stampaImmagine = false; // "Stampa immagine"
};

// Appends the report. Height, weight and smoking class come from the employee's latest
// medical visit on or before the spirometry. With stampaImmagine the curve picture of
// the employee's folder is added when it exists; a folder that cannot be made is told
// once and the report is still written. Fails as ApriLettera and InserisciFirma do.
[[nodiscard]] core::Esito ScriviSpirometria(Editor &editor, records::TR_Visita &visita, int tipoDocumento,
                                            const OpzioniSpirometria &opzioni);
[[nodiscard]] core::Esito ScriviSpirometria(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                            const OpzioniSpirometria &opzioni, ContestoComposizione &contesto);

} // namespace vorkan::documents
