#pragma once

#include "forms/registry/listarighemansione.h"

namespace vorkan::forms {

// "Mansione - Vaccinazioni": the job roles with vaccinations and the vaccinations of the
// selected one with their obligation.
class TF_Mansioni_Vaccinazioni_Lista : public ListaRigheMansione
{
    Q_OBJECT
public:
    explicit TF_Mansioni_Vaccinazioni_Lista(QWidget *parent = nullptr);

    // "name (obligation)" per row, the vaccine's code as Qt::UserRole data.
    QListWidget *LB_Vaccinazioni;

protected:
    bool MostraRighe(int mansione) override;
};

void ApriVaccinazioniMansioni(QWidget *parent = nullptr);

} // namespace vorkan::forms
