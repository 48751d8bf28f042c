#pragma once

#include "core/base/esito.h"
#include "shell/settings/servizipersonalizzazioni.h"

#include <functional>

namespace vorkan::records {
class TR_Personalizzazioni;
}

namespace vorkan::shell {

// The errors of a failed "&Conferma".
extern const QString MessaggioErroreMemorizzazione;
extern const QString MessaggioErroreMemorizzazioneEmail;

// "&Conferma" of the settings window: in one unit of work, which does not wait for rows
// other transactions hold, a fresh settings record (loaded, to be updated, when
// PERSONALIZZAZIONI holds exactly one row; a new row when it holds none) takes every value
// of the window through applica and is saved without a journal entry, then the e-mail row
// is replaced. Both rows are committed, or neither: a failure of either rolls both back
// and gives its error, with the record's or the statement's text as details. After the
// commit the loaded settings row is read afresh from the database. nullptr is the data
// module's database.
core::Esito SalvaPersonalizzazioni(const std::function<void(records::TR_Personalizzazioni &)> &applica,
                                   const ImpostazioniEmail &email, core::Database *db = nullptr);

// The settings row alone, written as "&Conferma" writes it (same unit of work, same errors,
// the row read back): for the commands that switch one setting outside the window.
core::Esito ModificaPersonalizzazioni(const std::function<void(records::TR_Personalizzazioni &)> &applica,
                                      core::Database *db = nullptr);

} // namespace vorkan::shell
