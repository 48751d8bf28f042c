#pragma once

#include "forms/registry/accessotessere.h"

#include <QMap>

#include <memory>

// The health-card readers over PC/SC (pcsclite; the smart-card library of the original
// platform becomes pcscd's client library). One thread watches the reader list, one per
// reader the card in it, each with a context of its own; they only notify the main
// thread, where the reading happens.
namespace vorkan::instruments {

class ThreadStato;

// The card state of a reader's PC/SC event-state bits: present and exclusive 1, in use 2,
// mute 4, otherwise present 3; absent and empty, or absent without an ATR, 5; else 0.
int StatoCartaDaEventi(unsigned long eventi, unsigned long lunghezzaAtr);
// The ATR as two upper-case hexadecimal digits and a blank a byte ("3B 8F ").
QString TestoAtr(const QByteArray &atr);

class TAccessoTesserePcsc : public forms::AccessoTessere
{
    Q_OBJECT
public:
    TAccessoTesserePcsc();
    ~TAccessoTesserePcsc() override;

    bool Avvia() override;
    QStringList Lettori() const override { return m_ordine; }
    int StatoCarta(const QString &lettore) const override;
    bool IsConnesso(const QString &lettore) const override;
    long Connetti(const QString &lettore) override;
    long Trasmetti(const QString &lettore, const QByteArray &comando, QByteArray &risposta) override;
    long Disconnetti(const QString &lettore) override;
    QString TestoErrore(long codice) const override;
    // AtrText: the ATR of the reader's card as TestoAtr gives it; the last card's while none
    // is in, empty before the first.
    QString AtrText(const QString &lettore) const;

private:
    struct Lettore;
    // The system's reader list against ours: readers gone are dropped, new ones watched.
    void sincronizza();
    // A state reported by a reader's thread.
    void statoRicevuto(const QString &lettore, unsigned long eventi, const QByteArray &atr);

    long m_contesto = 0;
    bool m_avviato = false;
    QStringList m_ordine;
    QMap<QString, std::shared_ptr<Lettore>> m_lettori;
    std::unique_ptr<ThreadStato> m_elenco;
};

// The PC/SC readers as the employee window's card access; the program installs it.
class FabbricaAccessoTesserePcsc final : public forms::FabbricaAccessoTessere
{
public:
    std::unique_ptr<forms::AccessoTessere> Crea() override;
};

} // namespace vorkan::instruments
