#pragma once

#include "core/ui/dialogobase.h"

#include <QString>
#include <QStringList>

class QPushButton;
class QTableWidget;

namespace vorkan::exchange {

// "Importa Azienda (da PORTATILE a PC FISSO)": the laptop's archive taken back into the
// office database, run step by step into the grid; the grid keeps the rows of every run
// made in the window. A new window for every opening.
class TF_Gestione_Importa_Database_Offline : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_Gestione_Importa_Database_Offline(QWidget *parent = nullptr);

    QPushButton *PSB_Cancella;
    QPushButton *PSB_Esci;
    QTableWidget *ASG_Operazioni;

    // One import (PSB_Cancella); true when it ran to a good end. The buttons are off
    // while it runs.
    bool Importa();

protected:
    // The archive chosen in the open dialog; empty when cancelled.
    virtual QString ScegliFileDaImportare();

    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;
    void reject() override;

private:
    bool m_inCorso = false;
};

// Opens the import modally over the parent.
void ApriGestioneImportaDatabaseOffline(QWidget *parent = nullptr);

} // namespace vorkan::exchange
