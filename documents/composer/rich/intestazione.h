#pragma once

#include <QString>

namespace vorkan::documents {

class Editor;

// What a document asks of its letterhead.
struct OpzioniIntestazione {
    bool stampaDatiMedico = false;  // the owner's name and data lines
    int sottoTipo = 0;              // kinds 10 and 37: the visit kind
    QString testoPeriodo;           // kind 10: added in parentheses
    bool riferimentoDLgs31 = false; // kinds 9 and 14: the San Marino decree
    QString testoRelazione;         // kind 2: added in parentheses
    bool righeVuoteFinali = false;  // the closing blank lines
    bool cessazioneAttivita = false;  // kind 24's reasons
    bool risoluzioneRapporto = false;
    bool stampaIndirizzo = false;
    bool stampaCodiceFiscale = false;
    bool stampaPartitaIva = false;
    bool stampaAnno = false; // kinds 3 and 5: " (ANNO " + anno + ")"
    int anno = 0;
    bool espostoAmianto = false; // "Lavoratore esposto a rischio amianto"
};

// The top of a document of that kind: the owner's letterhead, the title (on silver with
// SFONDO_TITOLO), the reference or reason line of the kind and the closing blank lines
// (two more with DEF_FIN_IDONEITA). Fixed styles: ink saving does not touch it.
void ScriviIntestazione(Editor &editor, int tipoDocumento, const OpzioniIntestazione &opzioni);

} // namespace vorkan::documents
