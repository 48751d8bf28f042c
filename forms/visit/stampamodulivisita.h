#pragma once

// The template prints of the exam-module windows (the spine questionnaires 67 and 95, the
// upper-limb questionnaire 70, the vision test 55, the musculoskeletal questionnaire 87)
// belong to the document layer above this one, which installs them here.

#include "core/base/esito.h"

#include <QDate>
#include <QString>

class QWidget;

namespace vorkan::core {
class TMyRecord;
}

namespace vorkan::forms {

// What a module window hands to the print: the record holds the screen's answers.
struct RichiestaStampaModulo {
    QWidget *finestra = nullptr;
    int tipoDocumento = 0;
    core::TMyRecord *record = nullptr; // the module's record of the document's kind
    QDate dataVisita;
    int dipendente = 0;
    QString noteVisita; // the vision test's bookmarks of the visit notes
};

class StampaModuliVisita
{
public:
    virtual ~StampaModuliVisita() = default;
    // Produces the document of the kind from its template and the record's bookmark values
    // (opening it where the document's print says so); a failure comes back with its message.
    virtual core::Esito StampaModulo(const RichiestaStampaModulo &richiesta) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraStampaModuliVisita(StampaModuliVisita *implementazione);
// The installed implementation, or nullptr when none is: the windows' Stampa is then
// disabled.
StampaModuliVisita *GetStampaModuliVisita();

} // namespace vorkan::forms
