#pragma once

#include <QString>

// Pick-up of the newest report of the DxLink drug-test reader into an employee's
// documents.
namespace vorkan::core {
class Database;
}

namespace vorkan::services {

using core::Database;

struct [[nodiscard]] EsitoRefertoDxLink {
    enum Stato { Copiato, Rifiutato, Errore };
    Stato stato = Errore;
    QString errore;   // the Italian message for the user, with Errore
    QString dettagli; // the file system's own text of a failed copy
    QString referto;  // the report chosen, once one was found
    explicit operator bool() const { return stato == Copiato; }
};

// The report folder: the practice setting PATH_REF_DXL of the row loaded for the run, else
// the environment's TEMP, TMP, TMPDIR, else the system's temporary folder.
QString GetCartellaRefertiDxLink();

// Takes the newest ".pdf" of the report folder created in the last 300 seconds, asks
// the user to confirm it by name and time, and copies it to destinazione (created or
// overwritten). Rifiutato when the user answers no: nothing is copied.
EsitoRefertoDxLink PrelevaRefertoDxLink(const QString &destinazione);

} // namespace vorkan::services
