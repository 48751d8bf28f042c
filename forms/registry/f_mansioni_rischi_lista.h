#pragma once

#include "forms/registry/listarighemansione.h"

namespace vorkan::forms {

// "Mansione - Rischi": the job roles with risks and the risks of the selected one.
class TF_Mansioni_Rischi_Lista : public ListaRigheMansione
{
    Q_OBJECT
public:
    explicit TF_Mansioni_Rischi_Lista(QWidget *parent = nullptr);

    // One risk description per row, its code as Qt::UserRole data.
    QListWidget *LB_Rischi;

protected:
    bool MostraRighe(int mansione) override;
};

void ApriRischiMansioni(QWidget *parent = nullptr);

} // namespace vorkan::forms
