#pragma once

#include "core/ui/dialogobase.h"

class QPushButton;
class QTableWidget;

namespace vorkan::billing {

// One price list of one kind: a tariff's or a company's. Each change is written at once;
// a company's list can take a tariff's whole ("Importa").
class TF_Gestione_Prezziario_Lista : public core::DialogoBase
{
    Q_OBJECT
public:
    TF_Gestione_Prezziario_Lista(int proprietario, int tipo, QWidget *parent = nullptr);

    // Fills the grid from the stored entries; false after telling a failed read.
    bool Carica();

public slots:
    void PSB_NuovoClick();
    void PSB_ModificaClick();
    void PSB_CancellaClick();
    void PSB_ImportaClick();

private:
    QWidget *P_Top;
    QPushButton *PSB_Nuovo;
    QPushButton *PSB_Modifica;
    QPushButton *PSB_Cancella;
    QPushButton *PSB_Importa;
    QPushButton *PSB_Esci;
    QTableWidget *ASG_Prezziario;

    int rigaScelta() const;
    void selezionaCodice(int codice);

    int m_proprietario;
    int m_tipo;
};

// The window's caption for the owner and kind.
QString TitoloPrezziario(int proprietario, int tipo);

// Opens the list of the owner (a company, or a tariff -1 to -5) and kind (24, 49, 69).
void ApriTariffario(int proprietario, int tipo, QWidget *parent = nullptr);
// The company window's entry: refused for a company not saved yet and for a user who is no
// administrator.
void ApriTariffarioAzienda(int azienda, int tipo, QWidget *parent = nullptr);
// The main window's general lists: administrators only.
void ApriTariffarioGenerale(int tipo, QWidget *parent = nullptr);

} // namespace vorkan::billing
