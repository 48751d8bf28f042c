#pragma once

#include "forms/registry/dialogorighemansione.h"

class QTableWidget;

namespace vorkan::forms {

// "Mansione -> Vaccinazioni": the vaccinations of a job role in a grid of two drop-down
// cells, vaccine and obligation. Tab moves from cell to cell and past the last one appends
// a row; a row with both cells set is written, one with neither is ignored.
class TF_Mansioni_Vaccinazioni_Singolo : public DialogoRigheMansione
{
    Q_OBJECT
public:
    explicit TF_Mansioni_Vaccinazioni_Singolo(int mansione, QWidget *parent = nullptr);

    QString Controlla() const override;

    // A cell carries its text and its code (Qt::UserRole).
    QTableWidget *ASG_Vaccinazioni;

protected:
    bool CaricaRighe() override;
    services::RigheProtocolloMansione Righe() const override;
};

// The dialog on the job role (0: a new association); true when it saved, the code then
// that of the job role saved.
bool ModificaVaccinazioniMansione(int &mansione, QWidget *parent = nullptr);

} // namespace vorkan::forms
