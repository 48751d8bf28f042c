#pragma once

#include "core/base/orologio.h"
#include "exchange/impostazioniportale.h"
#include "exchange/restrequest.h"

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

// The portal's REST client: the creation of a portal user and the MD5 hash of a file stored
// on the portal. Every call carries the "token" header, a key derived from the caller's
// password and today's date, the caller's user name and the salt the portal shares.
// A client serves one call.
namespace vorkan::exchange {

// Constants shared with the portal.
inline constexpr char SalePortale[] = "V7kPq2RmZx9LtB4nWc8sHd3J";
inline constexpr char PrefissoChiavePortale[] = "VKP1";
inline constexpr int IterazioniChiavePortale = 1000;

class TRestClientPortale
{
public:
    // The portal as the practice settings and the registry give it; an unreadable settings
    // row leaves the host empty, so every call fails.
    TRestClientPortale(const QString &utente, const QString &password);
    TRestClientPortale(const QString &utente, const QString &password, const ConnessionePortale &connessione,
                       const QDate &oggi = core::Oggi());

    // The 48 upper-case hexadecimal digits of the day's key.
    static QString GeneraChiave(const QString &password, const QDate &oggi);

    // The new user's id, or 0 with the reason in errore.
    int CreaUtente(const QString &nomeUtente, const QString &password, const QString &tipoUtente,
                   const QString &email, const QString &relazione, QString &errore);
    // Fills the hash of the file, or errore.
    void HashFile(const QString &percorso, QString &errore, QString &hash);

    const THttpResponse &Response() const { return m_risposta; }

private:
    // Adds the operation's resource and the two headers, posts the body.
    bool chiama(const QString &operazione, const QByteArray &corpo, QString &errore);

    ConnessionePortale m_connessione;
    TRestRequest m_richiesta;
    THttpResponse m_risposta;
    QString m_utente;
    QString m_chiave;
};

// A compact JSON object of string members, in the given order; quotes, slashes,
// backslashes and control characters escaped, the rest in UTF-8.
QByteArray OggettoJson(const QList<std::pair<QString, QString>> &membri);

} // namespace vorkan::exchange
