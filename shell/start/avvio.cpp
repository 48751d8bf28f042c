/*
 * Routes the start-up's login and schema upgrade through one replaceable pointer, which
 * RegistraPassiAvvio must set first: with no steps installed the login returns false and the
 * upgrade is skipped.
 */
#include "shell/start/avvio.h"

#include "shell/upgrade/aggiornamenti.h"

namespace vorkan::shell {

namespace {

PassiAvvio *g_passi = nullptr;

} // namespace

bool PassiAvvioProgramma::ChiediLogin(RisultatoLogin &risultato) { return ApriLogin(risultato); }

void PassiAvvioProgramma::EseguiAggiornamenti(QStringList &tempi, const QDateTime &inizio)
{
    // The qualified name selects the free function; unqualified, the call would find this method
    // and recurse.
    shell::EseguiAggiornamenti(tempi, inizio);
}

void RegistraPassiAvvio(PassiAvvio *implementazione) { g_passi = implementazione; }

PassiAvvio *GetPassiAvvio() { return g_passi; }

bool ChiediLoginAvvio(RisultatoLogin &risultato) { return g_passi && g_passi->ChiediLogin(risultato); }

void EseguiAggiornamentiAvvio(QStringList &tempi, const QDateTime &inizio)
{
    if (g_passi)
        g_passi->EseguiAggiornamenti(tempi, inizio);
}

} // namespace vorkan::shell
