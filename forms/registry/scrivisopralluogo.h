#pragma once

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

// How the document composer writes the company information sheet of one inspection
// into the editor.
class ComposizioneSopralluogo
{
public:
    virtual ~ComposizioneSopralluogo() = default;
    virtual void Scrivi(QTextEdit &editor, const records::TR_Azi_Sopralluogo &sopralluogo, int tipoDocumento,
                        const OpzioniSopralluogo &opzioni) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraComposizioneSopralluogo(ComposizioneSopralluogo *implementazione);
// The installed implementation, or nullptr when none is: ScriviSopralluogo then uses the
// stand-in, which writes the title (the practice's inspection title, else "SCHEDA
// INFORMATIVA AZIENDALE", with the year when asked) and the inspection's notes, without
// letterhead, logo or signature.
ComposizioneSopralluogo *GetComposizioneSopralluogo();
// The sheet through the installed implementation, else through the stand-in.
void ScriviSopralluogo(QTextEdit &editor, const records::TR_Azi_Sopralluogo &sopralluogo, int tipoDocumento,
                       const OpzioniSopralluogo &opzioni);

} // namespace vorkan::forms
