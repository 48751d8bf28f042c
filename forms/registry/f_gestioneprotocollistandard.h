#pragma once

#include "core/ui/dialogobase.h"

#include <memory>

class QPushButton;
class QTableWidget;
class QWidget;

namespace vorkan::records {
class TR_Protocolli_Standard;
}

namespace vorkan::forms {

// The standard protocols ("Gestione Protocolli Standard"): one row per protocol, named
// "Protocollo " and its code, with its first exam and periodicity, then one row per further
// exam of pairs 2 to 10. Maintained with the toolbar, or picked with a double click on a
// protocol's row (the toolbar hidden).
class TF_GestioneProtocolliStandard : public core::DialogoBase
{
    Q_OBJECT
public:
    enum class Modo { Gestione = 0, Scelta = 1 };

    explicit TF_GestioneProtocolliStandard(Modo modo, QWidget *parent = nullptr);

    // Fills the grid again; false after telling a failed read (the grid then empty).
    [[nodiscard]] bool Carica();
    // The code of the protocol that the current row starts; 0 on any other row.
    int CodiceCorrente() const;

    QWidget *P_Top;
    QPushButton *PSB_Nuovo;
    QPushButton *PSB_Modifica;
    QPushButton *PSB_Cancella;
    QPushButton *PSB_Esci;
    QTableWidget *ASG_Tabelle2;

public slots:
    void PSB_NuovoClick();
    void PSB_ModificaClick();
    void PSB_CancellaClick();
    void ASG_Tabelle2DblClick(int riga);

private:
    Modo m_modo;
};

// The list for maintenance; returns when it is closed.
void ApriProtocolliStandard(QWidget *parent = nullptr);
// The list for picking: a copy of the chosen protocol, owned by the caller; nothing when
// the window was closed without a choice or the protocol is no longer stored.
std::unique_ptr<records::TR_Protocolli_Standard> ScegliProtocolloStandard(QWidget *parent = nullptr);

} // namespace vorkan::forms
