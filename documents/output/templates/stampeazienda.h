#pragma once

#include "core/base/listavalori.h"
#include "documents/output/templates/richiestaword.h"

#include <QDate>
#include <QString>

#include <functional>

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Azienda;
}

// The company documents filled into their templates: filed among the company's documents
// and previewed as the company's.
namespace vorkan::documents {

// The organisation chart's values of the company: the employer, the doctor when known and
// the names of the active safety persons of each role that has some. False with
// "Azienda non trovata in archivio." when the company is not in the archive.
[[nodiscard]] bool PopolaSegnalibriOrganigramma(int codiceAzienda, core::ListaValori &segnalibri, QString &errore,
                                                core::Database *db = nullptr);
// Kind 17, the organisation chart, on the template "documento_organigramma".
void StampaOrganigramma(int codiceAzienda, core::Database *db = nullptr);

// The company documents that take the company and the save dialog's options (the doctor's
// appointment letter 6, the San Marino protocol 56, the health protocol 61, the letters and
// notices 48 to 53, 68 and 78) on their Word templates: a missing template, then a missing
// company, is told and nothing is printed; with OpenOffice the kind's refusal is told instead.
bool IsModelloAzienda(int tipo);
void StampaModelloAzienda(int tipo, records::TR_Azienda *azienda, bool anteprima = true,
                          core::Database *db = nullptr);
// The inspection report (kind 60) of the inspection of that day at the site given by its
// address and abbreviated name, on the same steps; proposed as "SOPRALLUOGO ANNO <year>"
// when no site names it.
void StampaSopralluogo(records::TR_Azienda *azienda, const QString &indirizzo, const QString &nomeStabilimento,
                       const QDate &data, bool anteprima = true, core::Database *db = nullptr);
// The yearly health report (kind 45) on the template "relazione_sanitaria", for the sites
// the report's options window chooses; a destination given is written without the dialog
// and comes back with the path written. Without the report's steps installed:
// "Funzione non ancora disponibile".
void StampaRelazioneSanitaria(records::TR_Azienda *azienda, bool anteprima, QString &destinazione,
                              core::Database *db = nullptr);
// The report of the company's inspection of that day, with the address of the site of that
// code (none when the company has no such site); without an inspection the error that it
// must first be entered.
void StampaSopralluogoAllaData(records::TR_Azienda *azienda, const QDate &data, int stabilimento,
                               bool anteprima = true, core::Database *db = nullptr);

// Asks the period of the short health report over the proposal, which it leaves as it is
// when the user cancels.
using ChiediPeriodoRelazione = std::function<void(QDate &da, QDate &a)>;
// Kind 47, the short health report of the company on "relazione_sanitaria_Velmar": once the
// template is found, the period is asked with the previous calendar year proposed.
void StampaRelazioneSanitariaVelmar(records::TR_Azienda *azienda, const ChiediPeriodoRelazione &chiediPeriodo,
                                    bool anteprima = true, core::Database *db = nullptr);
// Kind 59, the delivery form of the certificates: their number and the employees' names.
void StampaModuloConsegna(records::TR_Azienda *azienda, int numeroCertificati, const QString &nomiDipendenti,
                          bool anteprima = true, core::Database *db = nullptr);
// Kind 113, the receipt form of the fitness certificates of the period text, one table row
// an employee.
void StampaModuloFirmaRicevutaIdoneita(records::TR_Azienda *azienda, const QString &periodo,
                                       const QList<RigaFirmaRicevutaIdoneita> &righe, bool anteprima = true,
                                       core::Database *db = nullptr);

} // namespace vorkan::documents
