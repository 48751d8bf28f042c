#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace vorkan::core {
class Database;
}

// Locks of the records open for editing on one workstation (TABELLA_LOCK), active only
// where the practice settings mark a network installation (INST_RETE). A lock is held by a
// user on a workstation: host name and process id, so that this run re-enters its own
// locks and takes over those a dead process of the same user and host left behind.
// nullptr is the data module's database everywhere.
namespace vorkan::services {

// The holder text of this run: the host name, a blank and the process id.
QString PostazioneCorrente();

// INST_RETE of the settings row loaded for the run. False while no row is loaded.
[[nodiscard]] bool GestioneLockAttiva();

// "Impossibile accedere al record perchè è attualmente utilizzato dall'utente <utente>."
QString MessaggioRecordBloccato(const QString &utente);

// Whether the record is locked against this run: false at once with locking off; true,
// with the holder's user, when a row of the table and code is held by another user, another
// workstation or process, or by nobody known (a row written before the holder was kept).
// A lock this run holds, or one of the same user and host whose process has ended, does not
// count. A lock table that cannot be read counts as locked, with an empty user.
[[nodiscard]] bool ControllaLock(const QString &tabella, int codice, QString &utente, core::Database *db = nullptr);

enum class EsitoLock {
    NonAttivo, // locking is off: nothing written, nothing to release
    Preso,     // the row is written: this opening releases it
    GiaTenuto, // this run holds it already: the opening that took it releases it
    Occupato,  // held by another (utente)
    Errore,    // the lock table could not be written or read (errore)
};

struct RisultatoLock {
    EsitoLock esito = EsitoLock::NonAttivo;
    QString utente;
    QString errore;
    // Whether the record may be opened.
    bool Consente() const
    {
        return esito == EsitoLock::NonAttivo || esito == EsitoLock::Preso || esito == EsitoLock::GiaTenuto;
    }
};

// Takes the lock of the record for the user on the given day. The test and the insert share
// one unit of work; where the unique index of table and code exists, a unique violation of
// the insert means that another workstation took it first (its holder is read back).
[[nodiscard]] RisultatoLock InserisciLock(const QString &tabella, const QString &utente, int codice,
                                          const QDate &giorno, core::Database *db = nullptr);

// Releases the lock of the table and code that this run holds for the user, whatever the
// day it was taken. True when locking is off or the row is gone.
bool EliminaLock(const QString &tabella, const QString &utente, int codice, core::Database *db = nullptr);

// Deletes every lock row, or only those taken before the given day, whatever the setting.
// False, logged, when the delete fails.
[[nodiscard]] bool EliminaTuttiLock(std::optional<QDate> primaDi = std::nullopt, core::Database *db = nullptr);

// One opening of a record: takes its lock at construction and releases it at destruction
// when it was this opening that took it.
class BloccoRecord
{
public:
    BloccoRecord(const QString &tabella, int codice, const QString &utente, core::Database *db = nullptr);
    ~BloccoRecord();
    BloccoRecord(const BloccoRecord &) = delete;
    BloccoRecord &operator=(const BloccoRecord &) = delete;

    const RisultatoLock &Risultato() const { return m_risultato; }
    bool Consente() const { return m_risultato.Consente(); }

private:
    QString m_tabella;
    int m_codice;
    QString m_utente;
    core::Database *m_db;
    RisultatoLock m_risultato;
};

} // namespace vorkan::services
