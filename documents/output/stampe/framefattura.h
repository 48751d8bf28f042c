#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace vorkan::core {
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core
namespace vorkan::records {
class TR_Stampe_Fattura_Opzioni;
}

namespace vorkan::documents {

// The invoice option frame as the invoice prints see it: billing builds it (and fills the
// controls), the print window places it and reads the controls.
class FrameFattura : public QWidget
{
public:
    using QWidget::QWidget;

    // The stored options, the practice's next number and year, today's date, the company's
    // departments; opens on "Prova" and on the items still to bill.
    virtual void Carica(int azienda, records::TR_Stampe_Fattura_Opzioni &opzioni) = 0;
    virtual void Salva(records::TR_Stampe_Fattura_Opzioni &opzioni) const = 0;

    core::TML_DTEdit *MLDTE_DaDataFattura = nullptr, *MLDTE_ADataFattura = nullptr;
    QComboBox *MLCB_Reparto = nullptr;
    QCheckBox *MLChB_StampaEsenteIva = nullptr, *MLChB_BolloOriginale = nullptr, *MLCHB_StampaModPag = nullptr,
              *MLChB_DettaglioVisiteEffettuate = nullptr, *MLChB_DettaglioVisiteEffettuatePerDip = nullptr,
              *MLChB_StampaSoloNomeDip = nullptr, *MLChB_ElaboraVaccinazioni = nullptr,
              *MLCHB_StampaDataOdierna = nullptr, *MLChB_ElaboraSopralluoghi = nullptr;
    QRadioButton *MLRB_AncoraDaFatturare = nullptr, *MLRB_GiaFatturati = nullptr, *MLRB_FatturatiSiaSiCheNo = nullptr;
    QRadioButton *MLRB_Prova = nullptr, *MLRB_Definitiva = nullptr;
    core::TML_Edit *E_NumFat = nullptr, *E_AnnFat = nullptr;
    core::TML_DTEdit *MLDTE_DataFattura = nullptr, *MLDTE_DataScadenzaPagamento = nullptr;
};

} // namespace vorkan::documents
