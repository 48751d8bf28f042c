#pragma once

// The company information sheet of one inspection: letterhead (with the year when asked),
// the inspection's notes and the optional signature picture of the company's doctor.

#include "core/base/esito.h"

class QTextDocument;

namespace vorkan::records {
class TR_Azi_Sopralluogo;
}

namespace vorkan::documents {

class ContestoComposizione;
class Editor;

struct OpzioniSopralluogo {
    bool stampaLogo = false;
    bool risparmioInchiostro = false;
    bool annoIntestazione = false; // "Stampa anno in intestazione"
    bool stampaFirmaAutografa = false;
    int anno = 0;
};

// Fails, as InserisciLogo and InserisciFirmaMedicoAzienda do, on a picture that cannot be read.
[[nodiscard]] core::Esito ScriviSopralluogo(Editor &editor, const records::TR_Azi_Sopralluogo &sopralluogo,
                                            int tipoDocumento, const OpzioniSopralluogo &opzioni);
// The same, appended to the document.
[[nodiscard]] core::Esito ScriviSopralluogo(QTextDocument &documento, const records::TR_Azi_Sopralluogo &sopralluogo,
                                            int tipoDocumento, const OpzioniSopralluogo &opzioni,
                                            ContestoComposizione &contesto);

} // namespace vorkan::documents
