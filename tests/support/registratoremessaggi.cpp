/*
 * Stands in for the notifier during its lifetime, logging each message and answering at once, so
 * no test waits for a user.
 */
#include "tests/support/registratoremessaggi.h"

namespace vorkan::test {

RegistratoreMessaggi::RegistratoreMessaggi()
    : m_precedente(core::GetNotificatore())
{
    core::RegistraNotificatore(this);
}

RegistratoreMessaggi::~RegistratoreMessaggi() { core::RegistraNotificatore(m_precedente); }

int RegistratoreMessaggi::MostraMessaggio(const QString &messaggio, const QList<int> &pulsanti,
                                          core::TipoMessaggio tipo, const QString &dettagli, bool espandiDettagli)
{
    m_messaggi.append({messaggio, pulsanti, tipo, dettagli, espandiDettagli});
    // With the kinds {3, 5} offered, a chosen 5 returns 5, no choice returns 3, and an empty list
    // returns 0.
    if (m_risposta)
        return m_risposta;
    return pulsanti.isEmpty() ? 0 : pulsanti.first();
}

QStringList RegistratoreMessaggi::Testi() const
{
    QStringList out;
    for (const Messaggio &m : m_messaggi)
        out.append(m.testo);
    return out;
}

} // namespace vorkan::test
