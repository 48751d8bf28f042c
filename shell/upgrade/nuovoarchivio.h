#pragma once

#include "core/base/esito.h"

#include <QString>

namespace vorkan::shell {

// What the new-archive dialog asks for.
struct DatiNuovoArchivio {
    QString nome;           // the file name without ".fdb"
    QString cartella;       // the database folder, with its trailing '/'
    QString titolare;       // the owner's name (FILEUTEN.NOM_UTE, settings Titolare/Nome)
    QString amministratore; // the first administrator's user name
    QString password;
    QString conferma;
    // Where the base schema and the reference lists are read; empty means the
    // installation's root + "schema/base" and root + "data".
    QString cartellaSchema;
    QString cartellaDati;
    // The archive joins this installation: its key file and owner name. Off, nothing of
    // the installation is touched (the archives the benchmarks make).
    bool installazione = true;
    // Writes forced to disk, as a practice archive keeps them. Off for a file that is
    // filled at once before its writes are forced.
    bool forcedWrites = true;
};

// The problems of the data, one line each; empty when the archive can be made.
QStringList ProblemiNuovoArchivio(const DatiNuovoArchivio &dati);

// Makes <cartella><nome>.fdb through the new-database path (which writes the owner's
// name and the seed rows), then the first administrator (kind 1, active) and, for an
// archive of the installation, the installation's key file when it is missing and the
// owner's name in the installation settings when they hold none. On any failure no
// database file is left.
core::Esito CreaNuovoArchivio(const DatiNuovoArchivio &dati);

} // namespace vorkan::shell
