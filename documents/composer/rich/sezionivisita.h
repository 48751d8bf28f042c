#pragma once

// The visit sections that the fitness certificate and the medical record write alike.
// titoloGeorgia picks the medical record's headings (Georgia 12) over the certificate's.

#include <QDate>
#include <QString>
#include <QStringList>

namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::documents {

class Editor;

// "Visita Medica " + the visit's kind and reason, for a medical visit only.
void ScriviTitoloVisita(Editor &editor, records::TR_Visita &visita, const QString &nomeFont, bool risparmioInchiostro);
// The risk lines of TestoRischi, one per line or joined.
void ScriviElencoRischi(Editor &editor, bool risparmioInchiostro, bool unoPerRiga, const QStringList &lista);
// The carcinogens' heading and lines (GeneraTestoCancerogeni).
void ScriviCancerogeni(Editor &editor, const QStringList &lista, bool titoloGeorgia, bool risparmioInchiostro);
// The risks, then the carcinogens; nothing when the visit has neither.
void ScriviRischi(Editor &editor, records::TR_Visita &visita, bool titoloGeorgia, bool senzaEsposizione,
                  bool risparmioInchiostro, bool unoPerRiga, bool senzaValori);
void ScriviProtezioni(Editor &editor, records::TR_Visita &visita, bool titoloGeorgia, bool unoPerRiga,
                      bool risparmioInchiostro);
// The programme items (see VociProgramma); testoVuoto for a programme without items.
void ScriviProgrammaSorveglianza(Editor &editor, records::TR_Visita &visita, bool conTitolo, bool escludiVisitaMedica,
                                 bool soloInScadenza, bool risparmioInchiostro, const QString &testoVuoto,
                                 QStringList &avvisi);
void ScriviEsamiIntegrativi(Editor &editor, records::TR_Visita &visita, bool conPeriodicita, const QDate &dataDa,
                            const QDate &dataA, bool conEsito, bool risparmioInchiostro, bool titoloGeorgia);
void ScriviValutazioniConclusive(Editor &editor, records::TR_Visita &visita, bool risparmioInchiostro);
// The transmission to the employer (with conSezione), then with ancheDipendente the one
// to the employee.
void ScriviTrasmissioneDatore(Editor &editor, records::TR_Visita &visita, bool conSezione, bool risparmioInchiostro,
                              bool ancheDipendente);
void ScriviTrasmissioneDipendente(Editor &editor, records::TR_Visita &visita, bool risparmioInchiostro,
                                  bool titoloGeorgia);

} // namespace vorkan::documents
