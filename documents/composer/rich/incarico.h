#pragma once

// The letter by which the company's legal representative appoints the practice's doctor
// as the company's occupational doctor.

#include "core/base/esito.h"
#include "documents/composer/rich/lettere.h"

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::documents {

class Editor;

// The letter's options (the signature picture is not used) and the list of duties.
struct OpzioniIncaricoMedico : OpzioniLettera {
    bool elencoIncarichiAttivita = false; // "Stampa elenco incarichi e attività"
};

// The fourteen lines of the doctor's duties, as the letter lists them.
extern const char16_t *const kIncarichiMedico[14];

// Fails, writing nothing more, only on a logo that cannot be read.
[[nodiscard]] core::Esito ScriviIncaricoMedico(Editor &editor, records::TR_Azienda &azienda, int tipoDocumento,
                                               const OpzioniIncaricoMedico &opzioni);

} // namespace vorkan::documents
