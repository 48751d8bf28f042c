#pragma once

#include "core/base/esito.h"

#include <QDate>
#include <QString>

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Azienda;
}

// The bookmark lists of the company's own documents: the doctor's appointment letter, the
// health protocols, the company data sheet of the health report and the inspection report.
// Each appends its keys in the template's order, every key also when its value is empty.
namespace vorkan::documents {

class ContestoComposizione;

// The doctor's appointment letter. With several doctors the doctor's keys come from the
// company's signing doctor; without one they keep the owner's, and the second name, the
// office and the professional specialisations are empty. sedeInveceStabilimento puts the
// registered office in the site's keys instead of the main site's.
void PopolaSegnalibriIncaricoMedico(records::TR_Azienda &azienda, bool comuneDottore, bool sedeInveceStabilimento,
                                    const QDate &dataStampa, const QDate &dataIncarico, core::ListaValori &segnalibri,
                                    ContestoComposizione &contesto);
// The health protocol: the company's heading without site codes, the texts of the company,
// the year and date of the protocol and the signing doctor. A failed read is the Esito,
// with no key.
core::Esito PopolaSegnalibriProtocollo(records::TR_Azienda &azienda, bool comuneDottore,
                                       core::ListaValori &segnalibri, ContestoComposizione &contesto);
// The San Marino protocol: the company and today twice.
void PopolaSegnalibriProtocolloRsm(records::TR_Azienda &azienda, core::ListaValori &segnalibri);
// The company data sheet of the health report whose period starts at inizioPeriodo: the
// safety persons by role, the signing doctor and the year's latest inspection. A failed
// read is the Esito, with no key.
core::Esito PopolaSegnalibriSchedaAzienda(records::TR_Azienda &azienda, const QDate &inizioPeriodo,
                                          core::ListaValori &segnalibri, ContestoComposizione &contesto);
// The inspection report of that day at the site text given; the notes and place are
// those of the company's inspection of that day, empty when there is none.
void PopolaSegnalibriSopralluogo(records::TR_Azienda &azienda, const QString &stabilimento,
                                 const QDate &dataSopralluogo, core::ListaValori &segnalibri,
                                 ContestoComposizione &contesto);

} // namespace vorkan::documents
