#pragma once

#include "forms/registry/dialogorighemansione.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;

namespace vorkan::forms {

// "Mansione -> Prog. Sorv. Sanitaria": the exams of a job role's protocol with periodicity
// and visit kind, any number of them. An exam and a periodicity (one tick each) and a
// visit kind make a row of the grid (">> Aggiungi"); each grid row with its codes is
// written.
class TF_Mansione_Esami_Scadenze_Singolo : public DialogoRigheMansione
{
    Q_OBJECT
public:
    explicit TF_Mansione_Esami_Scadenze_Singolo(int mansione, QWidget *parent = nullptr);

    QString Controlla() const override { return {}; }

    QListWidget *ChLB_Esami;
    QToolButton *SB_AddEsame;
    QListWidget *ChLB_Periodicita;
    QLabel *L_VisMed;
    core::TML_ComboBox *MLCB_VisMed;
    QPushButton *SB_AddManEsaSca;
    QPushButton *SB_DelManEsaSca;
    // Exam, periodicity, visit kind; a filled row carries the codes as Qt::UserRole data.
    QTableWidget *ASG_PrgSrvSan;

public slots:
    void MLCB_MansioneChange() override;
    void SB_AddManEsaScaClick();
    void SB_DelManEsaScaClick();
    void SB_AddEsameClick();
    void ChLB_EsamiClickCheck(QListWidgetItem *voce);
    void ChLB_PeriodicitaClickCheck(QListWidgetItem *voce);

protected:
    bool CaricaRighe() override;
    services::RigheProtocolloMansione Righe() const override;

private:
    bool riempiElenchi();
};

// The dialog on the job role (0: a new association); true when it saved, the code then
// that of the job role saved.
bool ModificaEsamiMansione(int &mansione, QWidget *parent = nullptr);

} // namespace vorkan::forms
