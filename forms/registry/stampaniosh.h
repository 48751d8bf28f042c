#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vorkan::records {
class TR_Dipendente;
}

// The print of the NIOSH lifting index from the "niosh" template (document kind 84), which
// the template prints install.
namespace vorkan::forms {

struct RichiestaNiosh {
    QWidget *finestra = nullptr;
    records::TR_Dipendente *dipendente = nullptr; // nullptr: not found
    QStringList segnalibri;                       // name=value lines
    QString file;                                 // in and out; empty lets the user choose
    bool apri = false;                            // open the document when done
};
// The print as the template prints make it.
class StampaNioshDocumento
{
public:
    virtual ~StampaNioshDocumento() = default;
    virtual void Stampa(RichiestaNiosh &richiesta) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraStampaNioshDocumento(StampaNioshDocumento *implementazione);
// The installed implementation, or nullptr when none is: StampaNiosh then answers
// "Funzione non ancora disponibile".
StampaNioshDocumento *GetStampaNioshDocumento();
// The print through the installed implementation.
void StampaNiosh(RichiestaNiosh &richiesta);

} // namespace vorkan::forms
