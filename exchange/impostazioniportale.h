#pragma once

#include "core/base/esito.h"

#include <QString>

namespace vorkan::records {
class TR_Personalizzazioni;
}

// What the portal clients need to reach the portal: the practice settings in the clear and
// the installation's own registry values (PortaleSchema, PortaleFileCA, PortaleFtps,
// PortaleAdminUtente and the secret PortaleAdminPassword).
namespace vorkan::exchange {

struct ConnessionePortale {
    QString host;           // POR_URL: name, optionally with ":port"
    QString percorso;       // POR_PAT: first part of the REST resource path
    QString idUtente;       // POR_IDU
    QString cartellaUtente; // POR_CAR
    QString ftpServer;      // POR_SFT
    QString ftpUtente;      // POR_UFT
    QString ftpPassword;    // POR_PFT
    QString ftpPercorso;    // POR_CFT
    bool https = true;      // PortaleSchema is not "http"
    bool ftps = true;       // PortaleFtps
    QString fileCA;         // empty: the system's store
    // The stop of a client whose password this installation's key does not open; empty
    // when it can be sent.
    QString errorePassword;    // POR_PSW
    QString erroreFtpPassword; // POR_PFT
};

// The settings row's values in the clear and the registry's.
ConnessionePortale LeggiConnessionePortale(const records::TR_Personalizzazioni &personalizzazioni);

struct AccountAmministratorePortale {
    QString utente;
    QString password;
};
// The portal administrator's account: PortaleAdminUtente ("admin" when unset) and the
// secret PortaleAdminPassword (empty when unset or not made with this installation's key).
AccountAmministratorePortale GetAmministratorePortale();

// Writes the registry values; the administrator's password encrypted.
core::Esito ImpostaConnessionePortale(const QString &schema, const QString &fileCA, bool ftps);
core::Esito ImpostaAmministratorePortale(const QString &utente, const QString &password);

} // namespace vorkan::exchange
