#pragma once

#include "core/base/esito.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <vector>

// The protocols of up to three job roles of an employee merged into one: each exam once
// with the shortest periodicity, each risk and vaccination once. Job-role codes 0 or
// below are skipped. The out lists are cleared first; a load that fails gives a failed
// outcome with the database's text as details.
namespace vorkan::core {
class Database;
}

namespace vorkan::services {

using core::Database;
using core::Esito;

// The main job role and the two further ones.
using MansioniDipendente = std::array<int, 3>;

// One exam of the merged programme.
struct EsameProgramma {
    int esame = 0;       // COD_ESA
    int rango = 0;       // the periodicity's rank (GetRangoPeriodicita)
    int tipoVisita = 0;  // TIP_VIM of the row that gave the rank
    int scadenza = 0;    // COD_SCA of that row
    QString periodicita; // the description of that periodicity
};

struct ProgrammaUnito {
    // In order of first appearance; an exam met again keeps its place, and takes the new
    // rank, visit kind and periodicity only when the rank is smaller.
    std::vector<EsameProgramma> esami;
};

// A risk with its exposure.
struct TInfoRis {
    int codiceRischio = 0; // COD_RIS
    int unitaValore = 0;   // UMI_RIS
    QString valore;        // VAL_RIS
    int unitaTempo = 0;    // UMI_TEM
    int tempo = 0;         // VAL_TEM
    QString nota;          // NOT_RIS
};

// Parallel lists; the first occurrence of a risk wins.
struct RischiUniti {
    QList<int> codici;
    std::vector<TInfoRis> info;
};

// Parallel lists: the vaccine's stored letter and its obligation kind (1 to 3); the
// first occurrence of a vaccine wins.
struct VaccinazioniUnite {
    QStringList vaccini;
    QList<int> obblighi;
};

// The periodicity code of each merged exam, in the programme's order: an unranked one by
// the row that gave it, the others found again from the rank. A periodicity table that
// cannot be read fails with the table's message and leaves codici empty.
[[nodiscard]] Esito CodiciScadenzaProgramma(const ProgrammaUnito &programma, QList<int> &codici,
                                            Database *db = nullptr);

// The exams of the department's protocol for the job roles (REP_MAN_PRG_SRV_SAN).
Esito UnisciProgrammiReparto(int reparto, const MansioniDipendente &mansioni, ProgrammaUnito &programma,
                             Database *db = nullptr);
// The same from the job roles' own default protocols (MANSIONI_ESAMI_SCADENZE).
Esito UnisciProgrammiMansioni(const MansioniDipendente &mansioni, ProgrammaUnito &programma, Database *db = nullptr);
// The risks of the department's job roles (REP_MAN_RIS), with their exposure.
Esito UnisciRischiReparto(int reparto, const MansioniDipendente &mansioni, RischiUniti &rischi, Database *db = nullptr);
// The risks of the job roles' defaults (MANSIONI_RISCHI); their objects hold no values.
Esito UnisciRischiMansioni(const MansioniDipendente &mansioni, RischiUniti &rischi, Database *db = nullptr);
// The vaccinations of the department's job roles (REP_MAN_VAC).
Esito UnisciVaccinazioniReparto(int reparto, const MansioniDipendente &mansioni, VaccinazioniUnite &vaccinazioni,
                                Database *db = nullptr);
// The vaccinations of the job roles' defaults (MANSIONI_VACCINAZIONI).
Esito UnisciVaccinazioniMansioni(const MansioniDipendente &mansioni, VaccinazioniUnite &vaccinazioni,
                                 Database *db = nullptr);
// The same three over any number of job roles, in the order given.
Esito UnisciProgrammiMansioni(std::span<const int> mansioni, ProgrammaUnito &programma, Database *db = nullptr);
Esito UnisciRischiMansioni(std::span<const int> mansioni, RischiUniti &rischi, Database *db = nullptr);
Esito UnisciVaccinazioniMansioni(std::span<const int> mansioni, VaccinazioniUnite &vaccinazioni,
                                 Database *db = nullptr);

} // namespace vorkan::services
