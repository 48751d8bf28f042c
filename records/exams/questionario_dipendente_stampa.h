#pragma once

// What the printed musculoskeletal and night-work questionnaires share: the visit's
// employee with the employee's company and department, each exactly one row, the header
// lines before the answers and the closing lines after them.

#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::records {

struct DatiQuestionarioDipendente {
    TR_Visita *visita = nullptr;
    std::unique_ptr<TRL_Dipendente> dipendenti;
    std::unique_ptr<TRL_Azienda> aziende;
    std::unique_ptr<TRL_Reparto> reparti;
    TR_Dipendente *dipendente = nullptr;
    TR_Azienda *azienda = nullptr;
    TR_Reparto *reparto = nullptr;
};

// The employee of the record's visit (none for a visit not found: its code 0 reads
// nothing), the employee's company and department. False, with the reason as the
// record's last error, when one of them is not exactly one row.
[[nodiscard]] bool CaricaDatiQuestionarioDipendente(core::TMyRecord &record, TR_Visita *visita,
                                                    DatiQuestionarioDipendente &dati);

// From nomeDottore to sessoDipendente.
void RigheTestaQuestionarioDipendente(DatiQuestionarioDipendente &dati, QStringList &righe);
// dataStampa, comuneStampa and firmaDottore; with completo the employee text, the
// company again, the job role, the place and date of issue, the signature picture, the
// logo and the letterhead.
void RigheCodaQuestionarioDipendente(DatiQuestionarioDipendente &dati, bool comuneDottore, bool completo,
                                     QStringList &righe);

} // namespace vorkan::records
