#pragma once

// The doctor's self-certification of the titles and requirements for acting as
// occupational doctor.

#include "core/base/esito.h"

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::documents {

class Editor;

struct OpzioniAutocertificazione {
    bool specialista = false; // "Medico spec. in Med. Lav. (ex art. 5 D.Lgs. 277/91)"
    bool autorizzato = false; // "Med. Comp. (ex art. 55 D.Lgs. 277/91)"
    bool comuneEmissioneDottoreStudio = false;
    bool stampaLogo = false;
    bool risparmioInchiostro = false;
    bool stampaFirmaAutografa = false;
};

inline const QString kAutocertificazioneSenzaAzienda = u"Selezionare un'azienda per il medico firmatario."_qs;

// The owner's data with one doctor, the company's signing doctor's with several; azienda
// may be nullptr with one doctor only, else the Esito is kAutocertificazioneSenzaAzienda
// and nothing is written. Fails also on a picture that cannot be read.
[[nodiscard]] core::Esito ScriviAutocertificazioneTitoli(Editor &editor, int tipoDocumento,
                                                         const OpzioniAutocertificazione &opzioni,
                                                         records::TR_Azienda *azienda);

} // namespace vorkan::documents
