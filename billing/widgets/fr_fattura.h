#pragma once

#include "documents/output/stampe/consegnafattura.h"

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

namespace vorkan::billing {

using documents::SceltaStampaFattura;

// The invoice options ("Opzioni" and "Tipo stampa"): period, department, print flags,
// which items to bill, trial or definitive, number, year, date and due date.
class TFR_Fattura : public QWidget
{
    Q_OBJECT
public:
    explicit TFR_Fattura(QWidget *parent = nullptr);

    // The stored options, the practice's next number and year, today's date; opens on
    // "Prova" and on the items still to bill whatever was used last.
    void Carica(int azienda, records::TR_Stampe_Fattura_Opzioni &opzioni);
    // The checks of a confirmation, trial or definitive: the number and year read as the
    // unique key compares them, then no invoice of any company may have them. Empty when
    // the print may go on, else the message to show.
    QString Verifica(SceltaStampaFattura &scelta) const;
    void Salva(records::TR_Stampe_Fattura_Opzioni &opzioni) const;

    core::TML_DTEdit *MLDTE_DaDataFattura, *MLDTE_ADataFattura;
    QComboBox *MLCB_Reparto;
    QCheckBox *MLChB_StampaEsenteIva, *MLChB_BolloOriginale, *MLCHB_StampaModPag, *MLChB_DettaglioVisiteEffettuate,
        *MLChB_DettaglioVisiteEffettuatePerDip, *MLChB_StampaSoloNomeDip, *MLChB_ElaboraVaccinazioni,
        *MLCHB_StampaDataOdierna, *MLChB_ElaboraSopralluoghi;
    QRadioButton *MLRB_AncoraDaFatturare, *MLRB_GiaFatturati, *MLRB_FatturatiSiaSiCheNo;
    QRadioButton *MLRB_Prova, *MLRB_Definitiva;
    core::TML_Edit *E_NumFat, *E_AnnFat;
    core::TML_DTEdit *MLDTE_DataFattura, *MLDTE_DataScadenzaPagamento;
};

} // namespace vorkan::billing
