#pragma once

#include <functional>

class QTextEdit;

namespace vorkan::records {
class TR_Azi_Sopralluogo;
}

namespace vorkan::forms {

// The options the company information sheet is composed with.
struct OpzioniSopralluogo {
    bool stampaLogo = false;
    bool risparmioInchiostro = false;
    bool annoIntestazione = false;
    bool stampaFirmaAutografa = false;
    int anno = 0;
};

// Writes the company information sheet of one inspection into the editor. The document
// composer registers its routine when the program starts; an empty function restores
// the stand-in, which writes the title (the practice's inspection title, else "SCHEDA
// INFORMATIVA AZIENDALE", with the year when asked) and the inspection's notes, without
// letterhead, logo or signature.
using ComposizioneSopralluogo = std::function<void(QTextEdit &editor, const records::TR_Azi_Sopralluogo &sopralluogo,
                                                   int tipoDocumento, const OpzioniSopralluogo &opzioni)>;
void RegistraScriviSopralluogo(ComposizioneSopralluogo composizione);
// Whether the composer's routine is registered (the stand-in is not).
bool ScriviSopralluogoRegistrato();
void ScriviSopralluogo(QTextEdit &editor, const records::TR_Azi_Sopralluogo &sopralluogo, int tipoDocumento,
                       const OpzioniSopralluogo &opzioni);

} // namespace vorkan::forms
