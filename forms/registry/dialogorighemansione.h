#pragma once

#include "forms/registry/dialogoconferma.h"
#include "services/protocollimansioni.h"

#include <QString>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace vorkan::core {
class TML_ComboBox;
}

namespace vorkan::forms {

// The frame of the dialogs that write one kind of a job role's protocol rows: the job role
// (MLCB_Mansione: fixed when a code is passed in, chosen for a new association), the
// button that adds one (SB_AddMansione, "Inserisce nuova mansione"), and "&Conferma" (also
// Alt+C) and "&Annulla" (Alt+A). Confirming checks the subclass's rules, then saves in one
// unit of work: the rows of the kind replace those of a job role passed in, or join those
// that the chosen job role has (a row it has already is left out). A failed save is told
// and keeps the dialog open.
class DialogoRigheMansione : public DialogoConferma
{
    Q_OBJECT
public:
    // Fills MLCB_Mansione with the visible job roles and shows the code passed in, then the
    // dialog's own lists; false after telling a failed read.
    [[nodiscard]] bool Carica();
    // The job role written: the one passed in, else the one shown (0 without one).
    int Mansione() const;
    // The failing rules' lines, each with its line break; empty when the dialog may save.
    virtual QString Controlla() const = 0;
    // Writes the rows; false after telling the failure (nothing of the job role changed).
    [[nodiscard]] bool Salva();

    QLabel *L_Mansione;
    core::TML_ComboBox *MLCB_Mansione;
    QToolButton *SB_AddMansione;

public slots:
    void I_ConfermaClick() override;
    void SB_AddMansioneClick();
    // A job role chosen for a new association; the exam and risk dialogs fill their lists.
    virtual void MLCB_MansioneChange() { }

protected:
    // mansione: the job role whose rows are rewritten, 0 for a new association.
    DialogoRigheMansione(services::TipoRigheMansione tipo, int mansione, QWidget *parent);
    int MansionePassata() const { return m_mansione; }
    // Where the subclass puts its controls, under the job role.
    QVBoxLayout *Corpo() const { return m_corpo; }
    // Fills the dialog's own lists and, for a job role passed in, shows its rows; false
    // after telling a failed read.
    virtual bool CaricaRighe() = 0;
    // The rows to write; only the kind's list is read.
    virtual services::RigheProtocolloMansione Righe() const = 0;

private:
    bool riempiMansioni(int mansione);

    services::TipoRigheMansione m_tipo;
    int m_mansione;
    QVBoxLayout *m_corpo;
};

// Opens the dialog D on the code (0: a new association) modally; true when it saved, the
// code then that of the job role saved.
template<class D> bool ModificaRigheMansione(int &mansione, QWidget *parent)
{
    D dialogo(mansione, parent);
    if (!dialogo.Carica() || dialogo.exec() != QDialog::Accepted)
        return false;
    mansione = dialogo.Mansione();
    return true;
}

} // namespace vorkan::forms
