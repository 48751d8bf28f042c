#include "shell/start/avvio.h"

#include "shell/upgrade/aggiornamenti.h"

namespace vorkan::shell {

namespace {

RichiestaLogin g_login;
EsecuzioneAggiornamenti g_aggiornamenti;

} // namespace

void ImpostaRichiestaLogin(RichiestaLogin richiesta) { g_login = std::move(richiesta); }

bool ChiediLoginAvvio(RisultatoLogin &risultato) { return g_login ? g_login(risultato) : ApriLogin(risultato); }

void ImpostaEsecuzioneAggiornamenti(EsecuzioneAggiornamenti esecuzione) { g_aggiornamenti = std::move(esecuzione); }

void EseguiAggiornamentiAvvio(QStringList &tempi, const QDateTime &inizio)
{
    if (g_aggiornamenti)
        g_aggiornamenti(tempi, inizio);
    else
        EseguiAggiornamenti(tempi, inizio);
}

} // namespace vorkan::shell
