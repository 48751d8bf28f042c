#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace vorkan::shell {

// "Gestione Processi Word": the office processes of this user, and the means to end one.
class TF_GestioneProcessi : public QDialog
{
    Q_OBJECT
public:
    explicit TF_GestioneProcessi(QWidget *parent = nullptr);

    // "&Ricerca": one item "WORD=<process id>" per office process.
    void Ricerca();
    // "&Cancella": ends the process of the current item; the item goes when it has ended.
    void Cancella();

    QListWidget *LB_Processi;
    QPushButton *PSB_Nuovo;
    QPushButton *PSB_Cancella;
    QPushButton *PSB_Esci;
};

// The one window of the run, made on first use as a child of parent and kept with its list.
void ApriGestioneProcessi(QWidget *parent);

} // namespace vorkan::shell
