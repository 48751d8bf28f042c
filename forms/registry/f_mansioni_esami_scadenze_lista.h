#pragma once

#include "forms/registry/listarighemansione.h"

class QTableWidget;

namespace vorkan::forms {

// "Mansioni --> Prog. Sorv. Sanitaria": the job roles with exams in their protocol and the
// exams of the selected one with periodicity and visit kind.
class TF_Mansioni_Esami_Scadenze_Lista : public ListaRigheMansione
{
    Q_OBJECT
public:
    explicit TF_Mansioni_Esami_Scadenze_Lista(QWidget *parent = nullptr);

    QTableWidget *ASG_PrgSrvSan;

protected:
    bool MostraRighe(int mansione) override;
};

void ApriEsamiMansioni(QWidget *parent = nullptr);

} // namespace vorkan::forms
