#pragma once

#include "documents/output/stampe/consegnafattura.h"
#include "documents/output/stampe/framefattura.h"

namespace vorkan::billing {

using documents::SceltaStampaFattura;

// The invoice options ("Opzioni" and "Tipo stampa"): period, department, print flags,
// which items to bill, trial or definitive, number, year, date and due date.
class TFR_Fattura : public documents::FrameFattura
{
    Q_OBJECT
public:
    explicit TFR_Fattura(QWidget *parent = nullptr);

    // The stored options, the practice's next number and year, today's date; opens on
    // "Prova" and on the items still to bill whatever was used last.
    void Carica(int azienda, records::TR_Stampe_Fattura_Opzioni &opzioni) override;
    // The checks of a confirmation, trial or definitive: the number and year read as the
    // unique key compares them, then no invoice of any company may have them. Empty when
    // the print may go on, else the message to show.
    QString Verifica(SceltaStampaFattura &scelta) const;
    void Salva(records::TR_Stampe_Fattura_Opzioni &opzioni) const override;
};

} // namespace vorkan::billing
