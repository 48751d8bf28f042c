#pragma once

#include "core/base/esito.h"
#include "core/db/servizi.h"

#include <QString>

// Copies of a practice database made by the engine's backup and restore, never by copying
// the bytes of a file that may be attached, and checked before anyone uses them.
namespace vorkan::core {

// The online validation of a local database file by the embedded engine. A failure, a file
// of another on-disk structure included, reads "Il database <name> non è valido: <text>".
Esito ValidaDatabaseLocale(const QString &file);

// A copy of the connection's database into destinazione, a local file (replaced when
// there): a backup (streamed from a server) into cartellaPrivata, a restore by the embedded
// engine, the backup file deleted, then the validation. With riga both services run verbose
// and riga gets their lines.
Esito CopiaDatabaseConServizi(const fb::ParametriConnessione &origine, const QString &destinazione,
                              const QString &cartellaPrivata, const fb::RigaServizio &riga = {});

// The same copy made by the engine's physical backup when this process's engine serves the
// database (a page copy: far quicker, but it keeps the source's deleted rows and free pages),
// else, or when the page copy is refused, as CopiaDatabaseConServizi; the page copy lives in
// cartellaPrivata until the copy is made, and the copy is checked as above.
Esito CopiaDatabaseFisica(const fb::ParametriConnessione &origine, const QString &destinazione,
                          const QString &cartellaPrivata, const fb::RigaServizio &riga = {});

// The forced writes of a local database file (no attachment open) switched on or off for good.
Esito ScrittureForzateLocali(const QString &file, bool forzate);

// The local database file backed up and restored onto itself, the backup streamed into the
// restore and the new file made in cartellaPrivata, so that it holds no deleted rows and no
// free pages; checked as above before it replaces the file.
Esito CompattaDatabaseLocale(const QString &file, const QString &cartellaPrivata);

} // namespace vorkan::core
