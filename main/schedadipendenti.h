#pragma once

#include "main/schedalista.h"

class QPushButton;

namespace vorkan::main {

// The employees' tab: the employees of the selected department with their record, move,
// multiple-visit, print, request, export and import commands, run over the selection the window
// keeps.
class SchedaDipendenti final : public SchedaLista
{
    Q_OBJECT
public:
    SchedaDipendenti(ContestoSchede &contesto, services::DelegatoGriglia::ColoreCella colore, QWidget *parent);

    // The employee opened under his lock (on his documents page with documenti) unless his
    // company went to the portable copy; the list reloaded after.
    void Modifica(bool documenti);
    // Refused to users without administrative rights; asked first; refused again when the
    // settings keep employees with visits.
    void Cancella();
    // Multiple visits for the selected employees, when they all share one job role.
    void VisiteMultiple();
    // The moves of the selected employees to another company or department.
    void CambiaAzienda();
    void CambiaReparto();
    // "Stampa V.": the employee's notices. "Stampa": the catalogue print of an employee chosen,
    // handed to the window's print request; the template print of several employees asks for
    // one folder and one output kind. "Richieste": a request letter of the employee.
    void StampaVeloce();
    void Stampa();
    void Richieste();
    // "Esp.Dip." / "Imp.Dip.": the loaded department's employees to the exchange document, and
    // dipendenti.xml of the temporary folder read into it as new employees.
    void EsportaXml();
    void ImportaXml();
    // "Esp.Dip." (spreadsheet): the selected company's active employees, one row each in 20
    // columns, to "<company>_dipendenti.xlsx" on the Desktop.
    void EsportaFoglio();
    // "Esp.Dip.R.": the selected department's employees to a spreadsheet, with the newest visit
    // of a period asked first under IsClienteEsportaDipendentiConVisita.
    void EsportaReparto();
    // "Imp. DrugT": today's SureStep report of the selected employee into his folder.
    void ImportaDrugTest();
    // "Imp. Dip.": the bulk import of the selected department's employees (a CSV or a
    // spreadsheet), refused on the slave or an exported company; it ends with its log, and the
    // list is reloaded in every case.
    void Importa();

    // The codes of the selected rows, top to bottom, with their row numbers.
    QList<int> Selezionati(QList<int> *righe = nullptr) const;
    // The selected employees (codes and rows); false, with the list of their job roles shown,
    // when their latest history rows name different job roles.
    bool MansioneComune(QList<int> &codici, QList<int> &righe) const;
    // The latest medical visit's columns of the employee's row read again.
    void RiscriviUltimaVisita(int codiceDipendente);
    // The commands that need an office interface follow whether it is installed.
    void AggiornaComandiSenzaUfficio();

private:
    ContestoSchede &m_contesto;
    QPushButton *m_richieste = nullptr;
    QPushButton *m_esportaFoglio = nullptr;
};

} // namespace vorkan::main
