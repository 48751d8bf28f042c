#pragma once

#include "core/base/esito.h"
#include "core/db/comandosql.h"

#include <QDate>
#include <QString>

// The summary columns of AZIENDE that lists and deadline views read instead of computing
// them: last medical visit, last inspection, latest inspection deadline, active employees.
namespace vorkan::core {
class Database;
}

namespace vorkan::records {

// What a summary-date procedure did.
struct [[nodiscard]] DataRiepilogo {
    // False when the company, the recomputed date or the write failed: the column is
    // then as it was, and errore says why. A company that is not there is no failure.
    bool ok = true;
    // The date written; null when the column kept its value (or was cleared).
    QDate data;
    QString errore;
    explicit operator bool() const { return ok; }
};

// The three procedures share one rule. With a date: it replaces the column when later
// than the stored one (no date counts as earlier than any). With no date and ricalcola:
// the column takes the recomputed date (TR_Azienda::CalcolaData...), cleared when there
// is none. Otherwise the column stays. A company that is found is always written (one
// column, not the whole record), so that where stamps are kept (TimbroModificheAttivo)
// LAST_MODIFIED and LAST_MODIFIED_HOUR are stamped even when the date did not change.
// All in one unit of work on db (nullptr: the data module's).
DataRiepilogo AggiornaDataUltimaVisitaAzienda(int codiceAzienda, bool ricalcola, const QDate &data,
                                              core::Database *db = nullptr);
DataRiepilogo AggiornaDataUltimoSopralluogoAzienda(int codiceAzienda, bool ricalcola, const QDate &data,
                                                   core::Database *db = nullptr);
DataRiepilogo AggiornaDataUltimaScadenzaSopralluogoAzienda(int codiceAzienda, bool ricalcola, const QDate &data,
                                                           core::Database *db = nullptr);

// The count of a company's employees in the state 'ATTIVO', up to
// "WHERE DIPENDENTI.COD_AZI = ": the caller appends the company.
core::ComandoSql ConteggioDipendentiAttivi();

// NR_DIP_A of every company set to its employees in the state 'ATTIVO', set-based in one
// unit of work committed at once; a failure (also a company row another transaction
// holds: no wait) leaves every NR_DIP_A as it was.
core::Esito RicalcolaDipendentiAttiviAziende(core::Database *db = nullptr);

} // namespace vorkan::records
