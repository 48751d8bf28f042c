#pragma once

#include <QWidget>

namespace vorkan::core {
class Database;
class TML_ComboBox;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::forms {

// The company window's "Tariffario" tab (TS_PrezziarioAzienda): the billing contact of the
// company and its bank, with the kind of payment.
class TFR_AziendaTariffario : public QWidget
{
    Q_OBJECT
public:
    explicit TFR_AziendaTariffario(QWidget *parent = nullptr);

    // The billing contacts offered, from the database.
    void Prepara(core::Database *db);
    void RigaASchermo(const records::TR_Azienda &azienda);
    void SchermoARiga(records::TR_Azienda &azienda) const;

signals:
    // The typist left the bank's branch box.
    void FilialeLasciata();

private:
    core::TML_ComboBox *MLCB_Referente, *MLCB_TipoPagamento;
    core::TML_Edit *MLE_BancaNome, *MLE_BancaFiliale, *MLE_BancaIBAN, *MLE_ABI, *MLE_CAB;
};

} // namespace vorkan::forms
