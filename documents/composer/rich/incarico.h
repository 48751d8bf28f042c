#pragma once

// The letter by which the company's legal representative appoints the practice's doctor
// as the company's occupational doctor.

#include "core/base/esito.h"

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::documents {

class Editor;

struct OpzioniIncaricoMedico {
    bool attivita = false; // "Stampa elenco incarichi e attività"
    bool comuneEmissioneDottoreStudio = false;
    bool stampaLogo = false;
    bool risparmioInchiostro = false;
};

// The fourteen lines of the doctor's duties, as the letter lists them.
extern const char16_t *const kIncarichiMedico[14];

// Fails, writing nothing more, only on a logo that cannot be read.
[[nodiscard]] core::Esito ScriviIncaricoMedico(Editor &editor, records::TR_Azienda &azienda, int tipoDocumento,
                                               const OpzioniIncaricoMedico &opzioni);

} // namespace vorkan::documents
