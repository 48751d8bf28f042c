#pragma once

#include "core/base/esito.h"
#include "documents/composer/datifattura.h"

#include <QDate>
#include <QString>

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Azienda;
class TR_Stampe_Fattura_Opzioni;
} // namespace vorkan::records

// The bookmark list of the invoice template: the same items and amounts as the rich
// invoice, with the visits and vaccinations detail as text.
namespace vorkan::documents {

// What the visits detail of the template shows: the sections of the options, the
// employees without their birth date under VarianteDettaglioVisiteSenzaDataNascita.
QString GeneraTestoDettaglioVisiteFattura(const records::TR_Stampe_Fattura_Opzioni &opzioni,
                                          const QList<services::reports::TRecInfoVisiteFattura> &perEsame,
                                          const QList<services::reports::TRecInfoVisiteFattura> &perDipendente,
                                          ContestoComposizione &contesto);
QString GeneraTestoDettaglioVaccinazioniFattura(const QList<services::reports::TRecInfoVaccinazioniFattura> &vaccinazioni);

// Reads the items of the options' period into `dati` and appends the invoice's keys
// (every amount "#,##0.00"). Fails, appending nothing, as CaricaDatiFattura does.
[[nodiscard]] core::Esito PopolaSegnalibriFattura(records::TR_Azienda &azienda,
                                                  const records::TR_Stampe_Fattura_Opzioni &opzioni, int reparto,
                                                  int numero, int anno, const QDate &dataFattura,
                                                  const QDate &dataScadenza, core::ListaValori &segnalibri,
                                                  DatiFattura &dati, ContestoComposizione &contesto);

} // namespace vorkan::documents
