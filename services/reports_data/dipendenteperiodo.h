#pragma once

#include "core/base/esito.h"
#include "records/employee_visit/visita.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vorkan::records {
class TR_Dipendente;
} // namespace vorkan::records

// What the health reports of a period ask of one employee, read once; each report turns
// it into its own texts.
namespace vorkan::services::reports {

class VociDipendenti;

// The job roles of a history row: the main one and the two further ones.
struct MansioniStorico {
    int principale = 0;
    int seconda = 0;
    int terza = 0;
};

struct DipendentePeriodo {
    records::TR_Dipendente *dipendente = nullptr;
    std::unique_ptr<records::TRL_Visita> visite;   // of the company in the period
    std::vector<records::TR_Visita *> decrescenti; // the same, newest first
    bool inServizioOggi = false;
    bool inServizioFine = false; // at the period end
    // The newest medical visit of any date, dated or not.
    std::unique_ptr<records::TR_Visita> ultimaVisitaMedica;
    MansioniStorico storicoFine;                  // of the history row valid at the period end
    std::optional<MansioniStorico> storicoRecente; // of the newest history row, when any
    // Days from hiring to the period end; none without a hiring date.
    std::optional<int> anzianita;
};

// Fills d for the employee of the company over da..a; a table that cannot be read fails
// naming it. The employee must outlive d.
core::Esito CaricaDipendentePeriodo(records::TR_Dipendente &dip, int codiceAzienda, const QDate &da, const QDate &a,
                                    VociDipendenti &voci, DipendentePeriodo &d);

} // namespace vorkan::services::reports
