#pragma once

#include "core/base/globali.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::documents {

class ContestoComposizione;

// The bookmark values of the visit's fitness-judgement templates, appended to segnalibri
// as key + suffisso = value, in the templates' fixed order; six keys (the signature and
// logo pictures and the site's four address parts) never take the suffix.
//   comuneDottore: the place of issue is the owner's town, not the workplace's;
//   dataGiudizio: read by no key;
//   modoDataStampa: the print date (none also empties the visit-date keys); with
//     immagini the run's SceltaDataStampa instead;
//   rischiInLinea, senzaValori: how the risks are listed;
//   senzaDatiAzienda: the company and site keys empty, the unsuffixed site keys left out;
//   senzaDataPrecedente: the programme lines of the further exams without their dates;
//   immagini: the signature and logo picture keys too.
// The exams of the programme never performed go to avvisi. A missing department or site
// leaves its values empty; a missing employee or company too, and it is noted in the open
// core::ControlloLetture scopes (EsitoDipendenteAziendaMancanti's text), so that the
// certificate is not written. The keys are all there.
void PopolaSegnalibriIdoneita(records::TR_Visita &visita, bool comuneDottore, const QDate &dataGiudizio,
                              core::TSceltaDataStampa modoDataStampa, bool rischiInLinea, bool senzaValori,
                              bool senzaDatiAzienda, bool senzaDataPrecedente, const QString &suffisso, bool immagini,
                              core::ListaValori &segnalibri, QStringList &avvisi);
void PopolaSegnalibriIdoneita(records::TR_Visita &visita, bool comuneDottore, const QDate &dataGiudizio,
                              core::TSceltaDataStampa modoDataStampa, bool rischiInLinea, bool senzaValori,
                              bool senzaDatiAzienda, bool senzaDataPrecedente, const QString &suffisso, bool immagini,
                              core::ListaValori &segnalibri, QStringList &avvisi, ContestoComposizione &contesto);

} // namespace vorkan::documents
