#pragma once

#include "core/base/esito.h"

#include <QString>
#include <QStringList>

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Dipendente;
}

// The employee documents filled into their templates: filed among the employee's
// documents and previewed as the employee's.
namespace vorkan::documents {

// Kind 84, the NIOSH lifting index on the template "niosh", with the bookmark lines the
// NIOSH window made. A destination given is written without the dialog; it comes back
// with the path written. Word only; previewed when anteprima.
void StampaNiosh(records::TR_Dipendente *dipendente, const QStringList &segnalibri, bool anteprima,
                 QString &destinazione);

// The employee privacy notice's values: those of the visit's notice for a visit of today,
// signed by the company's signing doctor.
void PopolaSegnalibriPrivacyDipendente(records::TR_Dipendente &dipendente, bool comuneDottore,
                                       core::ListaValori &segnalibri);

// Kinds 91 and 112, the employee privacy notice on the template nomeBase, always through
// Word. With nomeFile the document goes there, without the dialog or the preview, as a PDF
// when its extension is ".pdf" in any case and otherwise as an office document; without,
// through the dialog with the employee previewed. Another kind fails after the dialog with
// "Segnalibri non definiti per questo tipo prototipo nella funzione
// "StampaPrototipoDipendente"". Kind 112 then marks the notice delivered (CON_PRI) when
// the document was written; a failed mark is the returned failure.
core::Esito StampaPrototipoDipendente(records::TR_Dipendente *dipendente, const QString &nomeBase, int codice,
                                      const QString &nomeFile = {});
// The template every caller of StampaPrototipoDipendente passes.
inline const QString kModelloPrivacyDipendente = u"informativa GDPR 2016 679 per dipendenti"_qs;

} // namespace vorkan::documents
