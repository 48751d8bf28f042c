#pragma once

#include "core/base/esito.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace vorkan::records {
class TR_Azienda;
class TR_Vis_Infortunio;
}

namespace vorkan::documents {

class ContestoComposizione;
class ListaConteggi;

// The body of a company's health report as plain text, appended to righe: per department
// (by name; the dismissed workers' one only with its option) and per job role found there
// the employees counted and visited, their mean seniority, risks and judgement classes,
// then the department's exams; after the departments the company-wide summaries. The
// options come from the print options "RELAZIONE" (every one off without that row).
// Employees are told apart by their code; each one's visits of the period are read once
// per department. With avanzamento the progress display shows each step. A read that
// fails is the Esito; the lines appended so far stay.
core::Esito GeneraTestoRelazioneSanitaria(records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                          bool avanzamento, const QDate &da, const QDate &a, QStringList &righe,
                                          ContestoComposizione &contesto);

// The key of an accident row of the employee in the accident count: one per accident,
// by its date when it has one (empty outside the period), else by its period and year
// when the year is the period's first (empty otherwise).
QString ChiaveInfortunio(int codiceDipendente, const records::TR_Vis_Infortunio &infortunio, const QDate &da,
                         const QDate &a);

// The exams of a list of "exam=result" counts, sorted: each exam's heading with its total
// before its results; with conTipologie the place of the visit-type block, after the
// "VISITA MEDICA" group or at the end.
struct VoceElencoEsami {
    enum Tipo { Tipologie, Esame, Risultato } tipo;
    QString testo; // the exam, or the result
    int conta = 0; // the exam's total, or the result's count
};
QList<VoceElencoEsami> SequenzaElencoEsami(const ListaConteggi &esami, bool conTipologie);

// The exams of a list of "exam=result" counts, sorted, grouped by exam with its total and
// each result's count; with tipologie the visit-type block follows the "VISITA MEDICA"
// group, or closes the list.
void ScriviElencoEsami(const ListaConteggi &esami, const ListaConteggi *tipologie, QStringList &righe);

} // namespace vorkan::documents
