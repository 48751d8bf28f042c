#pragma once

// The fitness certificate of a visit (document kinds 8, 38, 110, 111, 114 ...): the
// certificate options window TF_StampaIdoneita lives here, the composer that writes the
// certificate lives in documents/composer, above this layer, and installs itself here.

#include "core/base/esito.h"

#include <QStringList>

class QTextEdit;

namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::forms {

// The choices of the options window, in the order the composer takes them.
struct OpzioniCertificatoIdoneita {
    bool rischiSuUnaRiga = false;             // "Stampa Rischi su una sola riga"
    bool firmaAutografa = false;              // "Stampa immagine firma autografa"
    bool datiStabilimento = false;            // the site's data below the company's
    bool promemoriaFineRapporto = false;      // end-of-employment reminder (carcinogens)
    bool firmaDatoreLavoro = false;           // the employer's signature
    bool risparmioInchiostro = false;         // ink saving: no bold
    bool informativaAccertamentiSuccessivi = false; // periodic checks after the end of employment
    bool nonRilevabiliPatologie = false;      // no work-related pathologies found
    bool idoneitaControlliTossicologici = false; // fitness for the tasks with drug checks
    bool dataConsegna = false;                // "Data consegna"
    bool logo = false;                        // "Stampa logo"
    bool comuneEmissioneDottore = false;      // the doctor's or practice's town of issue
    bool previaEsecuzioneAccertamenti = false; // "previa esecuzione accertamenti previsti dal P.S."
    bool dataVisitaMedica = false;            // the visit's date instead of today's
    bool daSottoporreNuovaVisita = false;     // "Da sottoporre a nuova visita medica ..."
    bool contrattoLavoro = false;             // the employment contract
    bool dichiarazioniDipendente = false;     // the employee's declarations
    bool ricorsoInidoneita = false;           // the appeal against unfitness
    bool informativaPrivacy = false;          // the privacy notice
};

class CompositoreCertificatoIdoneita
{
public:
    virtual ~CompositoreCertificatoIdoneita() = default;
    // Writes the fitness certificate of the visit (a stored visit, loaded by the options
    // window) into the editor, as document kind tipoDocumento, with the options. Problems
    // the user must see but that do not stop the certificate (a missing signature picture,
    // a judgement without its date ...) are appended to avvisi, one line each: the window
    // shows them together after composing. A failure that leaves no certificate is the
    // result, with its reason; the editor's content is then undefined.
    virtual core::Esito ScriviCertificatoIdoneita(QTextEdit &editor, records::TR_Visita &visita, int tipoDocumento,
                                                  QStringList &avvisi, const OpzioniCertificatoIdoneita &opzioni) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraCompositoreCertificatoIdoneita(CompositoreCertificatoIdoneita *implementazione);
// The installed implementation, or nullptr when none is: the options window's "&Genera"
// (and Alt+G) is then disabled.
CompositoreCertificatoIdoneita *GetCompositoreCertificatoIdoneita();

} // namespace vorkan::forms
