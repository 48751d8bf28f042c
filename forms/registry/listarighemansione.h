#pragma once

#include "core/ui/dialogobase.h"
#include "services/protocollimansioni.h"

#include <QString>

class QHBoxLayout;
class QKeyEvent;
class QListWidget;
class QPushButton;

namespace vorkan::forms {

// The frame of the lists of one kind of job-role protocol rows (exams, risks,
// vaccinations): the job roles having rows of the kind (LB_Mansioni, the code as
// Qt::UserRole data, in the order of the table's distinct query), the rows of the selected
// one in the pane of the subclass, and the commands "Nuovo" and "Modifica" (through the
// kind's dialog), "Cancella" (the selected job role's rows of the kind, after asking) and
// "&Esci" (also Alt+E). The window holds no SQL.
class ListaRigheMansione : public core::DialogoBase
{
    Q_OBJECT
public:
    // Fills LB_Mansioni, selects the first job role and shows its rows; false after
    // telling a failed read.
    [[nodiscard]] bool Carica();
    // The selected job role's code; 0 without one.
    int MansioneSelezionata() const;

    QListWidget *LB_Mansioni;
    QPushButton *I_Nuovo;
    QPushButton *I_Modifica;
    QPushButton *I_Cancella;
    QPushButton *I_Esci;

public slots:
    void I_NuovoClick();
    void I_ModificaClick();
    void I_CancellaClick();
    void I_EsciClick() { accept(); }
    void LB_MansioniClick();

protected:
    // The kind's dialog on a job-role code (0 for a new association): true when it saved,
    // with the code set to the job role saved.
    using DialogoRighe = bool (*)(int &mansione, QWidget *parent);

    // domanda: the question asked before a delete.
    ListaRigheMansione(services::TipoRigheMansione tipo, const QString &titolo, const QString &domanda,
                       DialogoRighe dialogo, QWidget *parent);
    // Puts the subclass's rows pane beside the job roles; once, from its constructor.
    void ImpostaRighe(QWidget *righe);
    // Shows the job role's rows of the kind in the pane, none for 0; false after telling a
    // failed read.
    virtual bool MostraRighe(int mansione) = 0;
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    // Fills the list and selects the job role of the code (none when it is not listed).
    bool riempi(int mansione);
    void seleziona(int riga);

    QHBoxLayout *m_centro = nullptr;
    services::TipoRigheMansione m_tipo;
    QString m_domanda;
    DialogoRighe m_dialogo;
};

} // namespace vorkan::forms
