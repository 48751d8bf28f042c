#pragma once

#include "core/base/esito.h"
#include "shell/settings/servizipersonalizzazioni.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// "Test IMAP" of the settings window: a login to the account on screen and
// the list of its mailboxes.
namespace vorkan::shell {

struct EsitoProvaImap {
    bool connesso = false;
    // The mailboxes, one name each; nothing when the list could not be read.
    std::optional<QStringList> cartelle;
    // Why the login failed (or the list), for the details.
    core::Esito errore;
    QString fileLog;
};

// Connects with the host, port, user and password of the account (connect time-out
// 5000 ms, answers 10000 ms), TLS as CifraturaPerPorta gives it, logs in, then lists the
// mailboxes in a second transfer. The protocol log "_" + yyyyMMddhhmmss + "_Imap.log" in
// the per-user log folder records both, without credentials.
EsitoProvaImap ProvaImap(const AccountEmail &account);

// The mailbox names of an IMAP LIST answer, in the server's order: quoted names unescaped,
// literals read, modified UTF-7 decoded.
QStringList LeggiElencoCartelle(const QByteArray &risposta);
// IMAP's modified UTF-7 of mailbox names (RFC 3501, 5.1.3) as text.
QString DecodificaUtf7Imap(const QByteArray &nome);

} // namespace vorkan::shell
