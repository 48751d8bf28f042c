#pragma once

#include "documents/output/stampe/instradamento.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QTableView;
class QWidget;

namespace vorkan::core {
class TMyRecord;
}

namespace vorkan::records {
class TR_Azienda;
class TR_Visita;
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

// The prints, windows and batches the dispatcher ends in. The program installs those of
// this version; tests install recorders.
class StampeDocumento
{
public:
    virtual ~StampeDocumento() = default;
    // Whether the print of the kind's route is there; otherwise the dispatcher answers
    // "Funzione non ancora disponibile" before any dialog or load.
    virtual bool Disponibile(int tipo) = 0;
    virtual void Stampa(const DatiStampa &dati) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraStampeDocumento(StampeDocumento *implementazione);
// The installed implementation, or nullptr when none is: every kind then answers
// "Funzione non ancora disponibile".
StampeDocumento *GetStampeDocumento();

// Takes the kind's step for the request and hands the print what it loaded. A kind without
// an action does nothing and shows nothing; a record not found shows its message.
void StampaDocumento(const RichiestaStampaDocumento &richiesta);

// True when more than 5 whole seconds have passed from inizio to adesso.
bool AttesaScaduta(const QDateTime &inizio, const QDateTime &adesso);

} // namespace vorkan::documents
