#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vorkan::shell {

// The one-shot copy of the employees' older pregnancy codes into their medical visits.
class TF_BonificaDatiGravidanza : public QDialog
{
    Q_OBJECT
public:
    explicit TF_BonificaDatiGravidanza(QWidget *parent = nullptr);

    QProgressBar *G_Dipendenti;
    QProgressBar *G_Visite;
    QLabel *L_CountDip;
    QLabel *L_CountVis;
    QPushButton *PSB_Salva;
    QPushButton *PSB_Annulla;

    void Conferma();
    void Annulla();

private:
    bool m_iniziata = false;
    bool m_terminata = false;
};

// Administrators only.
void ApriBonificaDatiGravidanza(QWidget *parent = nullptr);

} // namespace vorkan::shell
