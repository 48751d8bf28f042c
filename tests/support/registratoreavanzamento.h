#pragma once

#include "core/base/avanzamento.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::test {

// Records every call of the progress interface and keeps the state a progress display
// would have. Installed as the progress display while alive.
class RegistratoreAvanzamento : public core::Avanzamento
{
public:
    enum class Operazione { Apri, Aggiorna, ImpostaTesti, Chiudi };
    struct Chiamata {
        Operazione operazione;
        int numero = 0;    // the total of Apri, the steps of Aggiorna
        QStringList testi; // the text of Apri, the three texts of ImpostaTesti
    };

    RegistratoreAvanzamento();
    ~RegistratoreAvanzamento() override;

    void Apri(int totale, const QString &testo) override;
    void Aggiorna(int passi) override;
    void ImpostaTesti(const QString &testo, const QString &testoConteggio, const QString &testoTempo) override;
    void Chiudi() override;

    const QList<Chiamata> &Chiamate() const { return m_chiamate; }
    int Conta(Operazione operazione) const;
    bool Aperto() const { return m_aperto; }
    int Totale() const { return m_totale; }
    // The steps done, stopping at the total as the dialog's count does.
    int Corrente() const { return m_corrente; }
    void Pulisci() { m_chiamate.clear(); }

private:
    core::Avanzamento *m_precedente;
    QList<Chiamata> m_chiamate;
    bool m_aperto = false;
    int m_totale = 0;
    int m_corrente = 0;
};

} // namespace vorkan::test
