#pragma once

#include <QString>

namespace vorkan::core {
class Database;
}

namespace vorkan::services {

using core::Database;

// What a repair did. Each repair runs in one transaction committed at the end: when ok
// is false (the source rows could not be read, a lookup or the commit failed, or an
// exception was raised) nothing was changed.
struct [[nodiscard]] EsitoBonifica {
    bool ok = true;
    int righe = 0;        // source rows read
    int righeFallite = 0; // rows whose UPDATE failed: skipped, left as they were
    QString errore;       // why the repair was undone, else the first failed row's error
};

// Derived columns recomputed over the whole database, each with its progress caption;
// the progress display is closed at the end, also after an error. nullptr is the data
// module's database.

// VISITE.DAT_SCAD of every visit: the due date of its periodicity. Without one, with the
// practice setting DUP_DAT_VIS_1T on, a medical visit takes the deadline of the same
// employee's latest medical visit of an earlier day; any other visit gets none (NULL).
EsitoBonifica BonificaDataScadenzaVisite(Database *db = nullptr);
// AZIENDE.DAT_ULT_SOP of the companies that have none: their latest inspection date.
EsitoBonifica BonificaDataUltimoSopralluogo(Database *db = nullptr);
// AZIENDE.DAT_ULT_SCA_SOP of the companies that have none: their latest inspection
// deadline, else one year after their latest inspection.
EsitoBonifica BonificaDataScadenzaSopralluogo(Database *db = nullptr);
// AZIENDE.DAT_ULT_VIS of every company: the date of its latest medical visit.
EsitoBonifica BonificaDataUltimaVisitaAziende(Database *db = nullptr);
// VIS_LAV_PREC.MAN_DES of every work-history row with a job role: the job role's
// description (empty when the code is not in the table).
EsitoBonifica BonificaMansioneAnamnesiLavorativa(Database *db = nullptr);

} // namespace vorkan::services
