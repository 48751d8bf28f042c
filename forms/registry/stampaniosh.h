#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vorkan::records {
class TR_Dipendente;
}

// The print of the NIOSH lifting index from the "niosh" template (document kind 84). The
// template prints register theirs; until then a stand-in fills the template at file level.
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
// The installed implementation, or nullptr when none is: StampaNiosh then uses the stand-in.
StampaNioshDocumento *GetStampaNioshDocumento();
// The print through the installed implementation, else through the stand-in.
void StampaNiosh(RichiestaNiosh &richiesta);
// The stand-in: the template "niosh" (the practice's word-processor extension) copied to
// the file (asked in the "Genera documento" dialog when empty, proposed as the employee's
// document of kind 84) and its bookmarks filled.
void StampaNioshSuModello(RichiestaNiosh &richiesta);

} // namespace vorkan::forms
