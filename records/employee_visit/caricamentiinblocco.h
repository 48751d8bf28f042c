#pragma once

// Loaders for a run of documents over the visits of one company (the multiple print).
// Inside a core::LettureInBlocco each takes its rows from one reading for the whole
// company instead of one statement per record; outside one, and for a record that reading
// does not hold, it loads as the record's own loader does. Either way the record and the
// answer are the same.

#include "core/filters/visibilitavisite.h"

#include <QDate>
#include <QString>

#include <memory>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {

class TR_Dipendente;
class TRL_Dip_Storico;
class TRL_Visita;

// The employee by code, exactly one row with that code in the whole archive, as
// TRL_Dipendente::Carica by code loads it; azienda is the company of the visit, whose
// employees (with every row of their codes) are read once inside block reads. nullptr
// when there is none; errore is then the list's error (empty for "none").
std::unique_ptr<TR_Dipendente> CaricaDipendenteInBlocco(core::Database *db, int codice, int azienda, QString &errore);

// The employee's history row in the company valid on the day (the latest that starts on
// or before it), exactly one, as TRL_Dip_Storico::Carica with that employee, company and
// DataValidita; inside block reads from the company's history read once. False, the list
// empty, when there is none (no error) or the read failed (the list's error).
[[nodiscard]] bool CaricaStoricoAllaDataInBlocco(TRL_Dip_Storico &lista, int dipendente, int azienda,
                                                 const QDate &data);

// The employee's visits in the company, of the exam (0: any) and of the days da to a (any
// day unless both are dates and a >= da), by day and then code, newest first with
// decrescente: TRL_Visita::Carica with that filter and order "DAT_VIS, COD_VIS" (each
// DESC with decrescente); inside block reads from the company's visits read once. False,
// the list empty, when there are none (no error) or the read failed (the list's error).
// Only the visits the visibility shows (by default the logged-in user's): a doctor's are
// read by the filter, the block holding every doctor's.
[[nodiscard]] bool CaricaVisiteDipendenteInBlocco(TRL_Visita &lista, int dipendente, int azienda, int esame,
                                                  const QDate &da, const QDate &a, bool decrescente,
                                                  const core::VisibilitaVisite &visibilita =
                                                      core::VisibilitaUtenteCorrente());

} // namespace vorkan::records
