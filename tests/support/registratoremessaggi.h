#pragma once

#include "core/base/notificatore.h"

#include <QList>
#include <QString>

namespace vorkan::test {

// Records every message shown and answers with the button kind the test chose.
// Installed as the notifier while alive.
class RegistratoreMessaggi : public core::Notificatore
{
public:
    struct Messaggio {
        QString testo;
        QList<int> pulsanti;
        core::TipoMessaggio tipo;
        QString dettagli;
        bool espandi;
    };

    RegistratoreMessaggi();
    ~RegistratoreMessaggi() override;

    int MostraMessaggio(const QString &messaggio, const QList<int> &pulsanti, core::TipoMessaggio tipo,
                        const QString &dettagli, bool espandiDettagli) override;

    // The kind to answer with; 0 answers with the first kind offered.
    void ImpostaRisposta(int pulsante) { m_risposta = pulsante; }
    const QList<Messaggio> &Messaggi() const { return m_messaggi; }
    QStringList Testi() const;
    void Pulisci() { m_messaggi.clear(); }

private:
    core::Notificatore *m_precedente;
    int m_risposta = 0;
    QList<Messaggio> m_messaggi;
};

} // namespace vorkan::test
