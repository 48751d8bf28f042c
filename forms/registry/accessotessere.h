#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The smart-card readers the employee window reads the health card with. The PC/SC access
// of the instruments implements it; the window tests use a scripted one.
namespace vorkan::forms {

// The state of the card in a reader: 0 unknown, 1 held exclusively by another program,
// 2 in use, 3 available, 4 mute ("Carta non compatibile"), 5 none ("Carta non individuata").
enum StatoCartaLettore : int {
    CartaSconosciuta = 0,
    CartaEsclusiva,
    CartaInUso,
    CartaDisponibile,
    CartaMuta,
    NessunaCarta
};

class AccessoTessere : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts watching the readers and their cards; false when the smart-card system
    // cannot be used.
    virtual bool Avvia() = 0;
    // The reader names, in the system's order.
    virtual QStringList Lettori() const = 0;
    virtual int StatoCarta(const QString &lettore) const = 0;
    virtual bool IsConnesso(const QString &lettore) const = 0;
    // The PC/SC results (0 success).
    virtual long Connetti(const QString &lettore) = 0;
    // The answer without its status word.
    virtual long Trasmetti(const QString &lettore, const QByteArray &comando, QByteArray &risposta) = 0;
    virtual long Disconnetti(const QString &lettore) = 0;
    // The system's text of a PC/SC result.
    virtual QString TestoErrore(long codice) const = 0;

signals:
    // On the main thread, whenever a reader comes or goes.
    void LettoriCambiati();
    // On the main thread, when the card of a reader changes state.
    void StatoCartaCambiato(const QString &lettore);
};

// Makes the access to the card readers, which the layer of the instruments has.
class FabbricaAccessoTessere
{
public:
    virtual ~FabbricaAccessoTessere() = default;
    virtual std::unique_ptr<AccessoTessere> Crea() = 0;
};
// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraFabbricaAccessoTessere(FabbricaAccessoTessere *implementazione);
// The installed implementation, or nullptr: the chip cannot be read then.
FabbricaAccessoTessere *GetFabbricaAccessoTessere();

} // namespace vorkan::forms
