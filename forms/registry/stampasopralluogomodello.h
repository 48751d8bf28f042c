#pragma once

// The inspection print on its template (kind 60), which the company window asks of the
// print dispatcher of the document layer, above this one; the dispatcher installs itself here.

#include <QDate>

class QWidget;

namespace vorkan::forms {

// What the dispatcher receives from the company window.
struct RichiestaStampaSopralluogo {
    QWidget *finestra = nullptr; // the company window, owner of the print's dialogs
    int stampa = 0;              // the document kind
    int azienda = 0;
    QDate data;                  // the inspection's date
    int stabilimento = 0;        // the inspection's site code; 0 for none
};

class StampaSopralluogoModello
{
public:
    virtual ~StampaSopralluogoModello() = default;
    // Prints the inspection of the company stored before the call.
    virtual void Stampa(const RichiestaStampaSopralluogo &richiesta) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraStampaSopralluogoModello(StampaSopralluogoModello *implementazione);
// The installed implementation, or nullptr when none is: the company window's inspection
// "Stampa" is then disabled while the template print is chosen.
StampaSopralluogoModello *GetStampaSopralluogoModello();

} // namespace vorkan::forms
