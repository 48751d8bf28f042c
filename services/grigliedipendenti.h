#pragma once

#include "core/filters/visibilitavisite.h"

#include <QDate>
#include <QString>

#include <optional>

namespace vorkan::core {
class Database;
}

namespace vorkan::services {

class TModelloGriglia;

// False when the state description holds one of the words of terminated employees.
bool IsStatoAttivo(const QString &stato);
// The first text, then ", " and the second when not blank, then ", " and the third when not blank.
QString UnisciTesti(const QString &primo, const QString &secondo, const QString &terzo);
// True only for exactly "S".
bool IsSorveglianzaSanitaria(const QString &sorSan);

// The employee list's header: 11 columns, then "Reparto" and "Stabilimento" with the flags.
void ImpostaIntestazioneGrigliaDipendenti(TModelloGriglia &griglia, bool conReparto, bool conStabilimento);

struct CriteriGrigliaDipendenti {
    int dipendente = 0; // only this employee, whatever its company and department
    int reparto = 0;
    int azienda = 0;
    int esame = 0;           // employees with a visit of this exam (0 = any)
    int stabilimento = 0;    // with a company and no department: the site's departments
    QDate visitaDa, visitaA; // employees with a visit in the range (both set)
    bool conReparto = false;
    bool escludiCessati = false;
    bool conStabilimento = false;
    bool idoneitaDiTutti = false; // the fitness also of terminated employees
    bool conImmagini = true;      // the pictures of the employee image list
    bool ordinePerCodice = false;
    // The visits whose columns and criteria count: by default the logged-in user's.
    core::VisibilitaVisite visibilita = core::VisibilitaUtenteCorrente();
};

// The employees of a department or company with their latest history row and latest medical
// visit, in one query. Without department and company the grid keeps its header and one empty
// row. False, with the same grid, when the query fails (logged).
bool CaricaGrigliaDipendenti(const CriteriGrigliaDipendenti &criteri, TModelloGriglia &griglia,
                             core::Database *db = nullptr);

// Rewrites the row of the grid from the employee's row of the list: every column, or only
// the latest medical visit's (5 to 10). False when the employee is no longer found or the
// query fails (logged); the row then stays as it was.
bool RiscriviRigaDipendente(int codiceDipendente, TModelloGriglia &griglia, int riga, bool soloUltimaVisita,
                            core::Database *db = nullptr);

// The list's statement with its values written in, as shown for display.
QString TestoQueryGrigliaDipendenti(const CriteriGrigliaDipendenti &criteri);

// The employees still working of the company, or of the department when one is given;
// nothing when they cannot be counted (logged).
std::optional<int> ContaDipendentiAttivi(int azienda, int reparto, core::Database *db = nullptr);
// The count as the labels above the lists show it: "%4d dipendenti attivi".
QString TestoDipendentiAttivi(int conta);

} // namespace vorkan::services
