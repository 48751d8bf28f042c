#pragma once

#include "documents/output/stampe/instradamento.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QTableView;
class QWidget;

namespace vorkan::core {
class TMyRecord;
class TMyRecordList;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Azienda;
class TR_Visita;
class TRL_Azienda;
class TRL_Visita;
} // namespace vorkan::records

namespace vorkan::documents {

// A print of a document kind for the caller's selection: the main window's lists, the
// company window's inspection print and the visit window's print command.
struct RichiestaStampaDocumento {
    QWidget *proprietario = nullptr; // parent of the prints and their windows
    QTableView *griglia = nullptr;   // the list of the main window's tab; only the list prints use it
    int tipo = 0;                    // the document kind; 0 prints nothing
    int azienda = 0;
    int reparto = 0;
    int dipendente = 0;
    int visita = 0;
    QDateTime dataSopralluogo; // null when none is given
    int stabilimento = 0;      // the inspection's site (kind 60), whose address is printed
    // Only for the privacy notice of several employees: their codes, the folder chosen and
    // whether the output chooser returned PDF.
    QList<int> dipendentiSelezionati;
    QString cartella;
    bool comePdf = false;
};

// What a print receives once the dispatcher has loaded its records.
struct DatiStampa {
    const RichiestaStampaDocumento *richiesta = nullptr;
    InstradamentoStampa instradamento;
    records::TR_Azienda *azienda = nullptr; // the company step
    records::TR_Visita *visita = nullptr;   // the visit steps
    core::TMyRecord *esame = nullptr;       // the exam row of the visit-and-exam step
};

// What the kind's step made of a request: its route and the records it loaded, which live
// as long as this does.
struct StampaCaricata {
    StampaCaricata();
    ~StampaCaricata();
    StampaCaricata(const StampaCaricata &) = delete;
    StampaCaricata &operator=(const StampaCaricata &) = delete;

    RichiestaStampaDocumento richiesta; // as the caller made it, with the inspection date asked
    DatiStampa dati;                    // what the print receives; points into this
    std::unique_ptr<records::TRL_Azienda> aziende;
    std::unique_ptr<records::TRL_Visita> visite;
    std::unique_ptr<core::TMyRecordList> esami;
};

// The kind's step up to its print: the route, the inspection's date when none is given,
// the company or the visit and its exam row. Null when there is nothing to print: a kind
// without an action, the date cancelled (both silent), a record not found (its message shown).
std::unique_ptr<StampaCaricata> CaricaStampa(const RichiestaStampaDocumento &richiesta);

// Takes the kind's step for the request and hands the print what it loaded. A kind without
// an action does nothing and shows nothing; a kind whose print is not there answers
// "Funzione non ancora disponibile" before any dialog or load; a record not found shows its
// message.
void StampaDocumento(const RichiestaStampaDocumento &richiesta);

// True when more than 5 whole seconds have passed from inizio to adesso.
bool AttesaScaduta(const QDateTime &inizio, const QDateTime &adesso);

} // namespace vorkan::documents
