#pragma once

// The company's health-surveillance protocol: department by department and job role by
// job role, the risks, the health checks with their periodicity and the vaccinations,
// then the optional paragraphs, the place and date and the doctor's signature.

#include "core/base/esito.h"
#include "documents/composer/rich/lettere.h"

#include <QDate>

class QTextDocument;

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::documents {

class ContestoComposizione;
class Editor;

// The options of the protocol's print window: the site (0 for none), the period, the
// basis (exactly one), the heading's and the reference year (0 when none).
struct OpzioniProtocollo : OpzioniLettera {
    int stabilimento = 0;
    QDate da;
    QDate a;
    bool baseUltimaVisita = false;     // "Protocollo in base a Prog. Sorv. San. ultima visita"
    bool baseVisiteEffettuate = false; // "Protocollo in base a visite effettuate nel periodo"
    bool baseReparti = false;          // "Protocollo in base a Prog. Sorv. San. dei reparti"
    bool premessaSopralluogo = false;  // "Cambia premessa in "In base a sopralluogo...""
    bool attivitaAzienda = false;      // "Stampa attività azienda"
    bool annoIntestazione = false;     // "Stampa anno in intestazione"
    int annoRiferimento = 0;
    bool responsabilitaAzienda = false;        // "Stampa responsabilità azienda"
    bool promemoriaFineRapporto = false;       // "Stampa "Promemoria vis. fine rapporto per Ris.Chim.Canc.""
    bool nonStampareRepartoLicenziati = false; // "Non stampare reparto "Licenziati""
};

// Appends the protocol. The job roles come from the departments' tables, from the
// visits of the period, or from each active employee's latest medical visit in the
// period, each list sorted ignoring case. Fails on a table that cannot be read, and as
// InserisciLogo and InserisciFirmaMedicoAzienda do.
[[nodiscard]] core::Esito ScriviProtocolloSanitario(Editor &editor, records::TR_Azienda &azienda, int tipoDocumento,
                                                    const OpzioniProtocollo &opzioni);
[[nodiscard]] core::Esito ScriviProtocolloSanitario(QTextDocument &documento, records::TR_Azienda &azienda,
                                                    int tipoDocumento, const OpzioniProtocollo &opzioni,
                                                    ContestoComposizione &contesto);

} // namespace vorkan::documents
