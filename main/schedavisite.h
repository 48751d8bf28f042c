#pragma once

#include "main/schedalista.h"

class QPushButton;

namespace vorkan::main {

// The visits' tab: the visits of the selected employee with their record, multiple-visit,
// copy and paste, print, QUELM and upload commands, run over the selection the window keeps.
class SchedaVisite final : public SchedaLista
{
    Q_OBJECT
public:
    SchedaVisite(ContestoSchede &contesto, QWidget *parent);

    // The visit opened under its lock (on its documents page with documenti), asked first when it
    // is not of the current year; refused to a doctor it does not belong to. The list and the
    // employee's latest-visit columns are brought up to date after.
    void Modifica(bool documenti);
    // Refused to users without administrative rights and while the sensitive data are disabled;
    // asked first. A medical visit deleted recomputes its company's last-visit date.
    void Cancella();
    // "Visite Mul.": by protocol or by the stored multiple-visit values.
    void VisitaMultipla();
    // The selected visits into dati_visita.xml, and from it new visits of the selected employee.
    void Copia();
    void Incolla();
    // "Stampa V.": the quick prints of the visit, the chooser opening on those of its modules.
    void StampaVeloce();
    // "Stampa": the print of the visit's modules chosen, handed to the window's print request.
    void Stampa();
    // "QUELM": the exam document of the visit row, filled with the employee's values.
    void StampaQuelm();

    // A visit row became current: the quick print can run.
    void AbilitaStampaVeloce();
    // QUELM follows its office interface; the quick print waits for a visit row of the loaded list.
    void AggiornaComandiSenzaUfficio();

private:
    ContestoSchede &m_contesto;
    QPushButton *m_stampaVeloce = nullptr;
    QPushButton *m_quelm = nullptr;
};

} // namespace vorkan::main
