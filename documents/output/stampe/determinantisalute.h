#pragma once

#include <QString>

namespace vorkan::records {
class TR_Azienda;
}

// Kind 96: the health-determinants report of a company, which the reports above this layer
// compute and write; here only the call the dispatcher makes.
namespace vorkan::documents {

class DeterminantiSalute
{
public:
    virtual ~DeterminantiSalute() = default;
    // The report of the company the dispatcher loaded; percorso receives the file produced
    // and stays empty when a window is cancelled.
    virtual void StampaDeterminantiSalute(records::TR_Azienda &azienda, QString &percorso) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraDeterminantiSalute(DeterminantiSalute *implementazione);
// The installed implementation, or nullptr when none is: kind 96 then answers
// "Funzione non ancora disponibile".
DeterminantiSalute *GetDeterminantiSalute();

} // namespace vorkan::documents
