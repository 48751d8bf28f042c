#pragma once

#include "core/base/esito.h"
#include "shell/settings/servizipersonalizzazioni.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

// The SMTP sender, as far as the settings window's "Test SMTP" needs it; the
// e-mail sending work builds the messages, the sent-mail copy and the notifications on it.
namespace vorkan::documents {

// The three transfer calls of a sending (the caller's progress gauge): the start with the
// bytes to send, the bytes sent so far, the end. Called on the caller's thread while the
// transfer runs; the window's events are processed in between.
class GestoreTrasferimento
{
public:
    virtual ~GestoreTrasferimento() = default;
    virtual void Inizio(qint64 totale) = 0;
    virtual void Avanzamento(qint64 trasferiti) = 0;
    virtual void Fine() = 0;
};

// The addresses of a message's headers of that name (To, Cc, Bcc; folded lines joined),
// in their order: "Nome <a@b.it>, c@d.it" gives a@b.it and c@d.it; a part that is no
// address comes as it stands, for the sending to refuse.
QStringList IndirizziIntestazione(const QByteArray &messaggio, const QByteArray &nome);

// InviaEmail: sends the stored message file (headers and body) with the SMTP settings of
// SETTING_EMAIL, read afresh. The envelope's sender is EMA_MIT (the From address when it
// is empty); its recipients are the addresses of To, Cc and Bcc, and the Bcc lines are not
// sent. TIP_AUT 0 sends no credentials, 1 the best mechanism the server offers, 2 SASL
// LOGIN; TLS as CifraturaPerPorta of shell/settings says (465 implicit, other ports
// STARTTLS). With LOG_IND the conversation goes, without credentials, to
// yyyyMMddhhmmsszzz + "_Smtp.log" in the per-user log folder. libcurl greets with EHLO
// and falls back to HELO by itself, whatever USA_ELH holds. The failure says what went
// wrong: no settings, no file, no recipient, or the server's answer. Once sent, the
// message is copied to MAILBOX_SENT (SalvaInInviati); a failing copy is shown and the
// message still counts as sent.
core::Esito InviaEmail(const QString &fileMessaggio, core::Database *db = nullptr,
                       GestoreTrasferimento *gestore = nullptr);

// Appends the message to MAILBOX_SENT of the IMAP account: nothing, and no connection,
// when it or the IMAP server is empty. TLS as CifraturaPerPorta says (993 and 995
// implicit, other ports STARTTLS); the log yyyyMMddhhmmsszzz + "_Imap.log" with LOG_IND.
core::Esito SalvaInInviati(const QByteArray &messaggio, core::Database *db = nullptr,
                           GestoreTrasferimento *gestore = nullptr);

// The e-mail settings object and this sender as the services the settings window uses
// (shell/settings/servizipersonalizzazioni.h); the program installs it.
class ServiziEmailDocumenti final : public shell::ServiziEmail
{
public:
    std::optional<shell::ImpostazioniEmail> Carica(core::Database *db, QString &errore) override;
    core::Esito Salva(const shell::ImpostazioniEmail &valori, core::Database *db) override;
    core::Esito InviaEmail(const QString &fileMessaggio, core::Database *db) override;
};

} // namespace vorkan::documents
