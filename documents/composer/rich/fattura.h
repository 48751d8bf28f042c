#pragma once

// A company's invoice (or fee notice) for a billing period: a fixed-width statement of the
// exams, services, inspections and vaccinations, the VAT summary, the totals, the notes and
// the optional detail of the visits and vaccinations invoiced.

#include "core/base/esito.h"
#include "core/base/money.h"
#include "services/reports_data/fatturazione.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::documents {

class Editor;

// The invoice print window's choices.
struct OpzioniFattura {
    int reparto = 0; // 0: every department
    int tipoDocumento = 4;
    QDate da, a;
    QString numero; // empty: not yet numbered
    int anno = 0;
    QDate dataFattura;
    bool esenteIva = false;                   // "Stampa esente IVA"
    bool bolloOriginale = false;              // "Bollo su originale in possesso emittente"
    bool dettaglioVisite = false;             // "Stampa elenco visite effettuate (per esame)"
    bool dettaglioVisitePerDipendente = false; // "Stampa elenco visite effettuate (per dipen.)"
    bool soloNomiDipendenti = false;          // "Stampa SOLO nominativi dei dip. visitati"
    bool elaboraVaccinazioni = false;         // "Elabora anche vaccinazioni"
    bool stampaLogo = false;                  // "Stampa logo"
    bool stampaModalitaPagamento = false;     // "Stampa modalità di pagamento"
    bool risparmioInchiostro = false;
    int statoFatturazione = 0; // 0 any, 1 not yet invoiced, 2 invoiced
    bool elaboraSopralluoghi = false; // "Elabora sopralluoghi"
};

// What the invoice billed, for the window to register it.
struct ElementiFattura {
    // The amount to pay; left as the caller gave it for a list of services.
    core::Money totale;
    QList<services::reports::GruppoEsameFattura> esami;
    QList<services::reports::TRecInfoVisiteFattura> visitePerEsame;
    QList<services::reports::TRecInfoVaccinazioniFattura> vaccinazioni;
    QList<services::reports::ServizioFattura> servizi;
    QList<services::reports::SopralluogoFattura> sopralluoghi;
};

// Reads the items of the period and writes the invoice. Fails, writing nothing, when a
// collector fails or the pension-fund percentage of the settings is no number. Each exam
// without a price-list row is billed at 0,00 without VAT, and named to the user afterwards
// in "Esame senza prezzo nel listino dell'azienda: <esame>".
[[nodiscard]] core::Esito ScriviFattura(Editor &editor, records::TR_Azienda &azienda, const OpzioniFattura &opzioni,
                                        ElementiFattura &elementi);

} // namespace vorkan::documents
