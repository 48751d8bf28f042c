#pragma once

#include <QString>

// The creation of a company's own user on the practice's portal, which the portal client
// of the data exchange installs.
namespace vorkan::forms {

class CreazioneUtentePortale
{
public:
    virtual ~CreazioneUtentePortale() = default;
    // The new user's id, or 0 or less with the reason in errore.
    virtual int CreaUtente(const QString &nomeUtente, const QString &password, const QString &tipoUtente,
                           const QString &email, const QString &relazione, QString &errore) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraCreazioneUtentePortale(CreazioneUtentePortale *implementazione);
// The installed implementation, or nullptr when none is: "Crea azienda sul portale" is then
// disabled.
CreazioneUtentePortale *GetCreazioneUtentePortale();

} // namespace vorkan::forms
