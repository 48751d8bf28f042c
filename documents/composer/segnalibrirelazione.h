#pragma once

#include "core/base/esito.h"

#include <QList>

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::documents {

class ContestoComposizione;

// The bookmark list of the health-report template: the owner's header, the company, the
// period of the print options "RELAZIONE", the standard texts (under
// VarianteRelazioneTestiStandard), the employee figures, the report body, the
// vaccinations, the work cycle, the signing doctor and today, 18 keys in the template's
// order. The whole is read in one snapshot of the database, with the progress display
// open from "Inizio elaborazione" to "Elaborazione segnalibri" and closed on every path.
// A period that is not set (no options row too) gives "Periodo relazione non impostato
// correttamente." and no key; a read that fails is the Esito, with no key.
core::Esito PopolaSegnalibriRelazioneSanitaria(records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                               core::ListaValori &segnalibri);
core::Esito PopolaSegnalibriRelazioneSanitaria(records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                               core::ListaValori &segnalibri, ContestoComposizione &contesto);

} // namespace vorkan::documents
