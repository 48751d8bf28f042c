#pragma once

#include "shell/start/f_login.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

// The two steps of the start-up that tests replace: the login and the schema upgrade.
namespace vorkan::shell {

// How the start-up asks for the login; empty restores ApriLogin.
using RichiestaLogin = std::function<bool(RisultatoLogin &)>;
void ImpostaRichiestaLogin(RichiestaLogin richiesta);
// The start-up's login: the installed request, else the login dialog.
bool ChiediLoginAvvio(RisultatoLogin &risultato);

// How the start-up runs the schema upgrade, appending its timing lines; empty restores
// EseguiAggiornamenti.
using EsecuzioneAggiornamenti = std::function<void(QStringList &, const QDateTime &)>;
void ImpostaEsecuzioneAggiornamenti(EsecuzioneAggiornamenti esecuzione);
void EseguiAggiornamentiAvvio(QStringList &tempi, const QDateTime &inizio);

} // namespace vorkan::shell
