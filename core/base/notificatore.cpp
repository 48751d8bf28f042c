/*
 * Sends messages to the installed notifier or, with none, to g_notificatoreLog. Informa, Errore
 * and Chiedi go through the free MostraMessaggio, which picks the target at each call, so a newly
 * registered notifier gets the next message.
 */
#include "core/base/notificatore.h"

#include <QDebug>

namespace vorkan::core {

namespace {

class NotificatoreLog final : public Notificatore
{
public:
    int MostraMessaggio(const QString &messaggio, const QList<int> &pulsanti, TipoMessaggio tipo,
                        const QString &dettagli, bool) override
    {
        qInfo().noquote() << "[messaggio" << int(tipo) << "]" << messaggio
                          << (dettagli.isEmpty() ? QString() : u" | "_qs + dettagli);
        for (int p : pulsanti) {
            // Values outside the button kinds are skipped, so {0, 4} answers 4; an empty list
            // gives mbNessuno.
            if (p >= mbOk && p <= mbHelp)
                return p;
        }
        return mbNessuno;
    }
};

NotificatoreLog g_notificatoreLog;
// Not owned: the object must stay alive until another one or nullptr is registered.
Notificatore *g_notificatore = nullptr;

} // namespace

void RegistraNotificatore(Notificatore *implementazione) { g_notificatore = implementazione; }

Notificatore *GetNotificatore() { return g_notificatore; }

int MostraMessaggio(const QString &messaggio, const QList<int> &pulsanti, TipoMessaggio tipo, const QString &dettagli,
                    bool espandiDettagli)
{
    Notificatore *n = g_notificatore ? g_notificatore : &g_notificatoreLog;
    return n->MostraMessaggio(messaggio, pulsanti, tipo, dettagli, espandiDettagli);
}

void Informa(const QString &testo, const QString &dettagli)
{
    MostraMessaggio(testo, {mbOk}, TipoMessaggio::Informazioni, dettagli);
}

void Errore(const QString &testo, const QString &dettagli)
{
    MostraMessaggio(testo, {mbOk}, TipoMessaggio::Errore, dettagli);
}

bool Chiedi(const QString &domanda, const QList<int> &pulsanti)
{
    // With no notifier installed the default buttons answer mbSi, so the result is true. mbSiTutti
    // does not count as a yes.
    return MostraMessaggio(domanda, pulsanti, TipoMessaggio::Domanda) == mbSi;
}

} // namespace vorkan::core
