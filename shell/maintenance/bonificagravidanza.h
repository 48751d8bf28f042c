#pragma once

#include "shell/maintenance/bonificadipendenti.h"

#include <QString>

namespace vorkan::core {
class Database;
}

namespace vorkan::shell {

// What the pregnancy clean-up did.
struct [[nodiscard]] EsitoBonificaGravidanza {
    bool ok = false;
    bool giaEffettuata = false; // the mark was set: nothing was done
    int visiteAggiornate = 0;
    QString errore;
};

// Whether the one-shot pregnancy clean-up has already run on the database (FILEUTEN's mark).
[[nodiscard]] bool BonificaGravidanzaEffettuata(core::Database *db = nullptr);

// Copies each employee's pregnancy code of his older per-employee data (the last DIP_LEGACY
// row) into the personal history of his medical visits that have none recorded (code 0);
// a code the visit already holds is never replaced. Runs once: all in one unit of work that
// also sets FILEUTEN's mark. dipendenti and visite report the progress.
EsitoBonificaGravidanza EseguiBonificaGravidanza(const Avanzamento &dipendenti, const Avanzamento &visite,
                                                 core::Database *db = nullptr);

} // namespace vorkan::shell
