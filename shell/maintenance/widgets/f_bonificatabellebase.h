#pragma once

#include "shell/maintenance/bonificatabelle.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vorkan::shell {

// The merge of several entries of one code-table kind into one destination entry.
class TF_BonificaTabelleBase : public QDialog
{
    Q_OBJECT
public:
    TF_BonificaTabelleBase(const TipoBonificaTabella &tipo, QWidget *parent = nullptr);

    // Fills both check lists with the kind's visible entries; false with the error shown.
    bool CaricaElenchi();
    // The run of "&Elabora".
    void Avvia();
    // Ticks every entry whose text is exactly that of E_Selezione.
    void Seleziona();

    QListWidget *ChLB_ManDaBonificare;
    QPlainTextEdit *M_ManDaBonificare;
    QListWidget *ChLB_ManDst;
    QLineEdit *E_Selezione;
    QPushButton *PngSpeedButton1;
    QPushButton *PSB_Avvia;
    QProgressBar *G_Progressione;
    QLabel *L_ManDaBonificare;
    QLabel *L_ManDst;
    QLabel *L_ManSel;
    QLabel *Label1;

private:
    void cambioDaBonificare(QListWidgetItem *voce);
    void cambioDestinazione(QListWidgetItem *voce);
    static QList<int> spuntati(const QListWidget *lista);

    const TipoBonificaTabella &m_tipo;
    bool m_inAggiornamento = false;
};

// Opens the merge for the kind; a kind it does not handle shows "Tipo tabella base NON
// gestito.". Administrators only.
void ApriBonificaTabelleBase(int tipo, QWidget *parent = nullptr);

} // namespace vorkan::shell
