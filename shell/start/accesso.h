#pragma once

#include "core/base/esito.h"
#include "core/base/orologio.h"
#include "core/identity/utenti.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// What the login and the password change do, apart from their windows.
namespace vorkan::shell {

// The owner row of a database as the login reads it (FILEUTEN). The owner's name that
// the switches and headers use is the installation setting (core::NomeTitolare).
struct DatiInstallazione {
    bool letti = false;   // exactly one row
    QString ultimaUscita; // ULT_USC, "dd/mm/yyyy hh:mm:ss"; empty when not known
};
// Reads them on the database (opened when closed); nullptr is the data module's.
DatiInstallazione CaricaDatiInstallazione(core::Database *db = nullptr);

// Closes the data module's connection and names the database file of the database
// folder by its real name (GetPercorsoDatabase() + file). A server connection also
// takes the installation's server password.
void ImpostaDatabaseCorrente(const QString &file);
// Opens the data module's connection when it is closed.
core::Esito ApriDatabaseCorrente();

enum class EsitoAccesso {
    NonValido,   // no user with that name and password
    Disattivato, // ATTIVO "N"
    Scaduta,     // 0 days left or fewer
    Valido,
    Errore, // the database could not be read
};
struct ControlloAccesso {
    EsitoAccesso esito = EsitoAccesso::NonValido;
    int giorniRimasti = 0;
    QString errore;
    std::unique_ptr<core::TR_Utenti> utente;
};
// Checks the credentials on the database (opened when closed), then the user's state and
// the password's remaining days at that moment.
ControlloAccesso ControllaAccesso(const QString &nome, const QString &password,
                                  const QDateTime &adesso = core::Adesso(), core::Database *db = nullptr);

inline const QString MessaggioCredenzialiErrate = u"Il nome utente o la password non sono corretti."_qs;
inline const QString MessaggioUtenteDisattivato = u"L'utente indicato è disattivato."_qs;
inline const QString MessaggioPasswordScaduta = u"La password è scaduta."_qs;
// The warning shown with 1 to 10 days left; empty otherwise.
QString MessaggioPasswordInScadenza(int giorniRimasti);

// The problems of a password change, each as one line, in the order they are checked.
QStringList ProblemiAggiornamentoPassword(const core::TR_Utenti &utente, const QString &vecchia, const QString &nuova,
                                          const QString &conferma);
// Changes the password of the user of that name: refused with the collected problems
// ("La nuova password non può essere salvata, ..."), or saved with MOD_PSW set to
// oggi; a failed save gives "Errori occorsi durante l'aggiornamento della password:"
// and the record's error. An unknown user fails with an empty message.
core::Esito AggiornaPassword(const QString &nome, const QString &vecchia, const QString &nuova, const QString &conferma,
                             const QDate &oggi = core::Oggi(), core::Database *db = nullptr);

// Stamps the exit time into the one FILEUTEN row with a single-column UPDATE; nothing
// when the table does not hold exactly one row. The failure stays unreported to the
// user, as the exit goes on.
core::Esito RegistraUscita(const QDateTime &adesso = core::Adesso(), core::Database *db = nullptr);

// The companies of the database through the data module's shared query, by name.
struct AziendaRemota {
    qint64 codice = 0;
    QString nome;
};
core::Esito ElencoAziendeRemote(QList<AziendaRemota> &elenco);

} // namespace vorkan::shell
