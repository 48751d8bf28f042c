#pragma once

#include "core/ui/dialogobase.h"

class QPushButton;
class QTableWidget;

namespace vorkan::billing {

// "Gestione Tariffari": the five tariffs, managed from the toolbar ("Modifica" opens the
// selected one) or picked with a double click when the toolbar is hidden.
class TF_Prezziario_Lista_123 : public core::DialogoBase
{
    Q_OBJECT
public:
    TF_Prezziario_Lista_123(int tipo, bool gestione, QWidget *parent = nullptr);

    // The tariff picked (-1 to -5); -1 until a pick.
    int Scelto() const { return m_scelto; }

public slots:
    void PSB_ModificaClick();
    void ASG_TariffariDblClick(int riga);

private:
    QWidget *P_Top;
    QPushButton *PSB_Modifica;
    QPushButton *PSB_Esci;
    QTableWidget *ASG_Tariffari;

    int m_tipo;
    int m_scelto = -1;
};

// Opens the chooser; true when it closed with OK, `tariffario` then the tariff picked by
// a double click, or still -1 when it was left with "Esci".
bool ScegliTariffario(int tipo, int &tariffario, bool gestione, QWidget *parent = nullptr);

} // namespace vorkan::billing
