#pragma once

#include "shell/start/f_login.h"

#include <QDateTime>
#include <QStringList>

// The two steps of the start-up the main window runs through a plug-in, so that tests can
// stand in for them: the login and the schema upgrade.
namespace vorkan::shell {

class PassiAvvio
{
public:
    virtual ~PassiAvvio() = default;
    // The login; false when none was made.
    virtual bool ChiediLogin(RisultatoLogin &risultato) = 0;
    // The schema upgrade, appending its timing lines.
    virtual void EseguiAggiornamenti(QStringList &tempi, const QDateTime &inizio) = 0;
};

// The program's steps: the login dialog and the upgrade chain.
class PassiAvvioProgramma final : public PassiAvvio
{
public:
    bool ChiediLogin(RisultatoLogin &risultato) override;
    void EseguiAggiornamenti(QStringList &tempi, const QDateTime &inizio) override;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraPassiAvvio(PassiAvvio *implementazione);
// The installed implementation, or nullptr when none is: the start-up then logs nobody in.
PassiAvvio *GetPassiAvvio();

// The start-up's login through the installed steps; false without them.
bool ChiediLoginAvvio(RisultatoLogin &risultato);
// The start-up's schema upgrade through the installed steps.
void EseguiAggiornamentiAvvio(QStringList &tempi, const QDateTime &inizio);

} // namespace vorkan::shell
