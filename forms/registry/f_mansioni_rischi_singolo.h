#pragma once

#include "forms/registry/dialogorighemansione.h"

class QListWidget;

namespace vorkan::forms {

// "Mansione -> Rischi": the risks of a job role, one tick per risk.
class TF_Mansioni_Rischi_Singolo : public DialogoRigheMansione
{
    Q_OBJECT
public:
    explicit TF_Mansioni_Rischi_Singolo(int mansione, QWidget *parent = nullptr);

    QString Controlla() const override;

    QListWidget *ChLB_Rischi;
    QToolButton *SB_AddRischiDip;

public slots:
    void MLCB_MansioneChange() override;
    void SB_AddRischiDipClick();

protected:
    bool CaricaRighe() override;
    services::RigheProtocolloMansione Righe() const override;

private:
    bool riempiRischi();
};

// The dialog on the job role (0: a new association); true when it saved, the code then
// that of the job role saved.
bool ModificaRischiMansione(int &mansione, QWidget *parent = nullptr);

} // namespace vorkan::forms
