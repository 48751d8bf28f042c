#pragma once

// The writes of the deadline controls (SCADENZE with their details and activities) and of
// the deadline e-mails.

#include <QString>

#include <memory>
#include <vector>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TR_Scadenze;
class TR_ScadenzeAttivita;
class TR_ScadenzeDettaglio;
} // namespace vorkan::records

namespace vorkan::services {

// The control record with its details and activities, in one unit of work; the reason of
// a failure in errore.
bool EliminaControllo(int id, core::Database *db, QString &errore);

// New control records, each with its details (records::InserisciControlloScadenze), all in
// one unit of work; the reason of a failure in errore, and then nothing is written.
struct ControlloScadenze {
    ControlloScadenze();
    ControlloScadenze(ControlloScadenze &&) noexcept;
    ~ControlloScadenze();
    std::unique_ptr<records::TR_Scadenze> record;
    std::vector<std::unique_ptr<records::TR_ScadenzeDettaglio>> dettagli;
};
bool InserisciControlli(const std::vector<ControlloScadenze> &controlli, core::Database *db, QString &errore);

// The e-mail sent for control `id`: the journal line with the e-mail's list, and the day's
// e-mail activity unless the control has one today, in one unit of work. The activity
// written comes back in nuova (none when there was one already); the reason of a failure
// in errore, and then nothing is written.
bool RegistraInvioControllo(int id, const QString &azienda, const QString &email, const QString &elenco,
                            core::Database *db, std::unique_ptr<records::TR_ScadenzeAttivita> &nuova,
                            QString &errore);

// The deadline e-mail sent to company `codiceAzienda`: the journal line with its text and,
// when the sender is known, the message in the sent list (EMAIL), in one unit of work. The
// reason of a failure in errore, and then nothing is written.
bool RegistraEmailScadenze(int codiceAzienda, const QString &nomeAzienda, const QString &destinatari,
                           const QString &mittente, const QString &corpo, core::Database *db, QString &errore);

} // namespace vorkan::services
