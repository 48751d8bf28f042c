#pragma once

#include "core/base/money.h"
#include "forms/registry/dialogoconferma.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace vorkan::core {
class TML_Edit;
}

namespace vorkan::billing {

// One entry of a price list ("Importo singolo esame", "Importo singolo servizio",
// "Importo vaccinazioni"): the item (fixed on an existing entry), its amount and VAT rate.
// Confirming checks the fields and saves the entry, replacing the list's entry of the item.
class TF_Gestione_Prezziario_Singolo : public forms::DialogoConferma
{
    Q_OBJECT
public:
    // codice 0 opens a new entry; otherwise the entry of that item with its rate and amount.
    TF_Gestione_Prezziario_Singolo(int proprietario, int tipo, int codice, int iva, core::Money importo,
                                   QWidget *parent = nullptr);

    // The entry saved by the confirmation.
    int CodiceSalvato() const { return m_codiceSalvato; }
    int IvaSalvata() const;
    core::Money ImportoSalvato() const;

public slots:
    void I_ConfermaClick() override;
    void SB_AddEsameClick();

private:
    QLabel *L_Esame;
    QComboBox *MLCB_Esame;
    QToolButton *SB_AddEsame;
    QLabel *L_Importo;
    core::TML_Edit *MLE_Importo;
    QLabel *L_Iva;
    core::TML_Edit *MLE_Iva;

    int m_proprietario;
    int m_tipo;
    int m_codice;
    int m_codiceSalvato = 0;
};

// Opens the editor on the entry; on confirmation (the entry saved) true, with the code
// stored, the rate and the amount typed.
[[nodiscard]] bool ApriPrezzoSingolo(int proprietario, int tipo, int &codice, int &iva, core::Money &importo,
                                     QWidget *parent = nullptr);

} // namespace vorkan::billing
