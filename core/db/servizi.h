#pragma once

#include "core/db/fbclient.h"

#include <QString>
#include <QStringList>

#include <functional>

// The Firebird service manager: backup, restore and validation run by the engine itself
// (the work of gbak and of the online validation), with no process started and no
// password on a command line. Everything here throws fb::Error with the service's text.
namespace vorkan::core::fb {

// Where the service manager runs: with no host, the embedded engine of this process.
struct ParametriServizio {
    QString host; // host or host/port; empty for the embedded engine
    QString utente = u"SYSDBA"_qs;
    QString password; // empty for embedded
};

// The service manager that serves a connection's database, and the database's path as that
// manager sees it ("host:path" and "host/port:path" name a server, anything else is local).
ParametriServizio ServizioDellaConnessione(const ParametriConnessione &connessione, QString *percorso = nullptr);

// One line of a service's verbose output, handed over as it comes.
using RigaServizio = std::function<void(const QString &)>;

// A backup of the database into fileBackup, a file of the service manager's machine; with
// riga, verbose, every line of it handed over (verbose output costs the engine time).
void BackupConServizio(const ParametriServizio &servizio, const QString &database, const QString &fileBackup,
                       const RigaServizio &riga = {});
// A backup of a database of the manager's machine streamed to this process and written to
// fileLocale: a server's own account cannot write the user's private folders, nor see them
// from another host.
void BackupInFlusso(const ParametriServizio &servizio, const QString &database, const QString &fileLocale);
// A restore of fileBackup into database, created or, with sostituisci, replacing a file there;
// verbose with riga, as above.
void RestoreConServizio(const ParametriServizio &servizio, const QString &fileBackup, const QString &database,
                        bool sostituisci, const RigaServizio &riga = {});
// A backup of the database streamed straight into a restore at destinazione, both run by
// the same service manager side by side: no backup file, and the restore does not wait for
// the backup's end. A failure of either throws, the backup's first.
void BackupERestoreInFlusso(const ParametriServizio &servizio, const QString &database, const QString &destinazione,
                            bool sostituisci);
// The engine's physical backup (full, level 0) of the database into fileCopia, both files of
// the manager's machine: the engine copies its pages while it keeps the database in its
// backup mode, so the copy is consistent though the database stays attached and in use.
void BackupFisicoConServizio(const ParametriServizio &servizio, const QString &database, const QString &fileCopia,
                             const RigaServizio &riga = {});
// That copy made a database of its own at database (a new file).
void RipristinoFisicoConServizio(const ParametriServizio &servizio, const QString &fileCopia, const QString &database,
                                 const RigaServizio &riga = {});
// The database's forced writes (each commit waits for the disk) on or off, for good.
void ScrittureForzateConServizio(const ParametriServizio &servizio, const QString &database, bool forzate);
// The online validation of the database; the errors it found (their lines), empty when none.
// A file the engine cannot open (another on-disk structure, no database) throws.
QStringList ValidaConServizio(const ParametriServizio &servizio, const QString &database);

} // namespace vorkan::core::fb
