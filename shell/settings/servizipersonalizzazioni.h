#pragma once

#include "core/base/esito.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vorkan::core {
class Database;
}

// What the practice settings window asks of the layers above the shell: the e-mail
// settings object and the SMTP sender of the document output, the scanners
// of the instruments and the portal-information file of the data exchange.
// Each layer installs its implementation at program start; until then a
// stand-in answers as "not available". Tests install doubles.
namespace vorkan::shell {

// One account of the e-mail settings: the SMTP or the IMAP half of SETTING_EMAIL.
struct AccountEmail {
    QString utente;
    QString password; // in clear in memory; stored encrypted
    int tipoAutenticazione = 0; // 0 none, 1 user and password, 2 SASL; -1 none chosen
    QString server;
    int porta = 0;
    bool usaSsl = false;
    int versioneSsl = 4; // the codes of core::VersioniSsl; -1 none chosen
    bool usaElho = false;
    bool log = false; // "Log Indy"

    bool operator==(const AccountEmail &) const = default;
};

// The single row of SETTING_EMAIL, as the window edits it and the sender reads it.
struct ImpostazioniEmail {
    QString nomeMittente;
    QString emailMittente;
    QString emailCC;
    AccountEmail smtp;
    AccountEmail imap;
    QString mailboxInviate;
    int tipoEmailDipendente = 0; // 1 EML ("E"), 2 HTML ("H"), 0 neither
    QString oggettoDipendente;
    QString oggettoAzienda;
    bool modificaEmailDipendente = false;
    bool modificaEmailAzienda = false;

    bool operator==(const ImpostazioniEmail &) const = default;
};

// The e-mail settings object and the sender of the document output.
class ServiziEmail
{
public:
    virtual ~ServiziEmail() = default;
    // TPersonalizzazioniEmail.Carica: the row with its passwords in clear (a negative
    // authentication kind read as 0, a negative SSL version as 4). Nothing when the table
    // does not hold exactly one row (errore empty) or cannot be read (errore says why).
    virtual std::optional<ImpostazioniEmail> Carica(core::Database *db, QString &errore) = 0;
    // Replaces the row ("DELETE FROM SETTING_EMAIL", then the INSERT of the 27 columns),
    // inside the caller's unit of work when one is open on db; the passwords go encrypted.
    virtual core::Esito Salva(const ImpostazioniEmail &valori, core::Database *db) = 0;
    // InviaEmail: sends the stored message file with the SMTP settings of SETTING_EMAIL.
    virtual core::Esito InviaEmail(const QString &fileMessaggio, core::Database *db) = 0;
};
// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraServiziEmail(ServiziEmail *implementazione);
// The installed implementation, or nullptr: the e-mail settings then stay empty, their save
// fails with MessaggioEmailNonDisponibile and the SMTP test is disabled.
ServiziEmail *GetServiziEmail();
extern const QString MessaggioEmailNonDisponibile;

// The names of the scanners installed on the computer, which the settings window lists: the
// CaricaScanner of the settings, done by the instruments' CaricaListaScanner
// (instruments/scanner.h) through this interface.
class ElencoScanner
{
public:
    virtual ~ElencoScanner() = default;
    // Their names.
    virtual QStringList Elenca() = 0;
};
// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraElencoScanner(ElencoScanner *implementazione);
// The installed implementation, or nullptr: the settings window then lists no scanner.
ElencoScanner *GetElencoScanner();

// The ten texts of a portal-information file (root infoPortale), as the file holds them.
struct InfoPortale {
    QString url;
    QString percorso;
    QString utente;
    QString password;
    QString idUtente;
    QString cartellaUtente;
    QString ftpServer;
    QString ftpUtente;
    QString ftpPassword;
    QString ftpPercorso;
};
// The reader of portal-information files.
class LetturaInfoPortale
{
public:
    virtual ~LetturaInfoPortale() = default;
    // LoadinfoPortale: the file read, or the failure naming the file and what is wrong.
    virtual core::Esito Leggi(const QString &file, InfoPortale &info) = 0;
};
// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraLetturaInfoPortale(LetturaInfoPortale *implementazione);
// The installed implementation, or nullptr: the settings window's "Carica dati" is then
// disabled.
LetturaInfoPortale *GetLetturaInfoPortale();

} // namespace vorkan::shell
