#pragma once

// The documents the visit window prints go to the print dispatcher of the document layer,
// above this one, which installs itself here.

class QWidget;

namespace vorkan::forms {

// What the dispatcher receives from the visit window.
struct RichiestaStampaVisita {
    QWidget *finestra = nullptr; // the visit window, owner of the print windows
    int stampa = 0;              // the document kind; 0 prints nothing
    bool visitaMedica = false;   // the visit is a "VISITA MEDICA"
    int visita = 0;
    int dipendente = 0;
    int reparto = 0;
    int azienda = 0;
};

class StampaDocumentiVisita
{
public:
    virtual ~StampaDocumentiVisita() = default;
    // Prints (or opens the print-option window of) the document kind for the visit; the
    // visit is stored before the call.
    virtual void StampaDocumento(const RichiestaStampaVisita &richiesta) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraStampaDocumentiVisita(StampaDocumentiVisita *implementazione);
// The installed implementation, or nullptr when none is: the window's Stampa is then disabled.
StampaDocumentiVisita *GetStampaDocumentiVisita();

} // namespace vorkan::forms
