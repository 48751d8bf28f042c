#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace vorkan::core {
class ElementoLista;
}
namespace vorkan::records {
class TR_Visita;
class TRL_Vis_Rischio;
} // namespace vorkan::records

// The visit sections that the fitness certificate and the medical record share, as
// text: the twins of the rich-text writers, and what both forms read of the visit.
namespace vorkan::documents {

class ContestoComposizione;

// One line per risk of the list: its description, then unless senzaValori its value with
// the unit and, unless senzaEsposizione, its days a year; its notes. The lines added are
// sorted (letter case ignored); inLinea joins them with ", " into one line.
void TestoRischi(records::TR_Visita &visita, records::TRL_Vis_Rischio &rischi, bool senzaEsposizione, bool inLinea,
                 bool senzaValori, QStringList &lista);
// The risks added, removed and changed since the visit of comparison, each group after
// its heading; nothing without that visit. Empty lines are dropped.
void TestoVariazioniRischi(records::TR_Visita &visita, bool senzaValori, QStringList &lista);
// "Nessuna protezione rilevata." or the equipment joined with ", ".
void TestoProtezioni(records::TR_Visita &visita, QString &testo);

// An item of the surveillance programme as the documents write it.
struct VoceProgramma {
    QString esame;
    QString periodicita;
    int mesi = 0;        // of the item's periodicity
    bool eseguito = false; // the employee has a visit of that exam in the company
    QDate precedente;    // the latest of them
    bool nonEseguita = false; // its result says "NON ESEGUIT..."
};
// The items to write, in programme order: without soloInScadenza all of them; with it
// those whose latest performance falls due at most 45 days after the visit's own next
// one, an exam never performed giving its warning in avvisi instead. vuoto tells a
// programme without items.
QList<VoceProgramma> VociProgramma(records::TR_Visita &visita, bool escludiVisitaMedica, bool soloInScadenza,
                                   QStringList &avvisi, bool &vuoto);
// One line per item: "- " exam ": " periodicity and " (precedente dd/mm/yyyy)", as the
// options and the variants ask.
void TestoProgrammaSorveglianza(ContestoComposizione &contesto, records::TR_Visita &visita, bool escludiVisitaMedica,
                                bool soloInScadenza, bool senzaDataPrecedente, QStringList &righe,
                                QStringList &avvisi);
// The programme exams added, removed and with another periodicity since the visit of
// comparison, each group after its heading.
void TestoVariazioniEsami(records::TR_Visita &visita, QStringList &lista);

// The employee's visits in the visit's company (of one exam when esame is not 0; dated da
// to a when both are set and a is not before da), by day and then code, newest first with
// decrescente; empty, logged, when they cannot be read. A run of documents reads the
// company's visits once (records::CaricaVisiteDipendenteInBlocco).
std::vector<std::unique_ptr<core::ElementoLista>> VisiteDipendente(records::TR_Visita &visita, int esame,
                                                                   const QDate &da, const QDate &a, bool decrescente);

// A visit of the employee in the company, other than the medical visit, in a period.
struct EsameIntegrativo {
    QDate data;
    QString esame;
    QString periodicita;
    QString risultato; // VAL_RIS
};
// The employee's visits in the visit's company dated da to a (both ends, only when both
// are set and a is not before da), oldest first, but this one and the medical visits;
// nessuna tells that the period had no visit at all.
QList<EsameIntegrativo> EsamiIntegrativi(records::TR_Visita &visita, const QDate &da, const QDate &a, bool &nessuna);
void TestoEsamiIntegrativi(records::TR_Visita &visita, int giorni, QStringList &lista);

// The judgement's transmission to the employer and to the employee as one line: the date
// (dd/mm/yyyy, set into data too, or "__________") + " a mezzo " + the means.
void TestoTrasmissioneDatore(records::TR_Visita &visita, QStringList &lista, QString &data);
void TestoTrasmissioneDipendente(records::TR_Visita &visita, QStringList &lista, QString &data);

} // namespace vorkan::documents
