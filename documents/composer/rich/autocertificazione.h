#pragma once

// The doctor's self-certification of the titles and requirements for acting as
// occupational doctor.

#include "core/base/esito.h"
#include "documents/composer/rich/lettere.h"

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::documents {

class Editor;

// The letter's options and the title claimed (the window keeps the two exclusive).
struct OpzioniAutocertificazioneTitoli : OpzioniLettera {
    bool medicoSpecialista = false; // "Medico spec. in Med. Lav. (ex art. 5 D.Lgs. 277/91)"
    bool medicoCompetente = false;  // "Med. Comp. (ex art. 55 D.Lgs. 277/91)"
};

inline const QString kAutocertificazioneSenzaAzienda = u"Selezionare un'azienda per il medico firmatario."_qs;

// The owner's data with one doctor, the company's signing doctor's with several; azienda
// may be nullptr with one doctor only, else the Esito is kAutocertificazioneSenzaAzienda
// and nothing is written. Fails also on a picture that cannot be read.
[[nodiscard]] core::Esito ScriviAutocertificazioneTitoli(Editor &editor, int tipoDocumento,
                                                         const OpzioniAutocertificazioneTitoli &opzioni,
                                                         records::TR_Azienda *azienda);

} // namespace vorkan::documents
