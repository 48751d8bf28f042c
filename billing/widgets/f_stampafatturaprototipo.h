#pragma once

#include "billing/widgets/fr_fattura.h"
#include "forms/registry/dialogoconferma.h"

namespace vorkan::records {
class TR_Stampe_Fattura_Opzioni;
}

namespace vorkan::billing {

// "Stampa Fattura": the invoice options before the template print of a company's invoice.
// A number and year that an invoice of any company has already are refused, for a trial
// print as well; on confirmation the options are saved.
class TF_StampaFatturaPrototipo : public forms::DialogoConferma
{
    Q_OBJECT
public:
    TF_StampaFatturaPrototipo(int azienda, records::TR_Stampe_Fattura_Opzioni &opzioni, QWidget *parent = nullptr);

    const SceltaStampaFattura &Scelta() const { return m_scelta; }

    void I_ConfermaClick() override;

private:
    TFR_Fattura *FR_Fattura1;

    records::TR_Stampe_Fattura_Opzioni &m_opzioni;
    SceltaStampaFattura m_scelta;
};

// Opens the dialog; true when it was confirmed, `scelta` then set (the department only
// when one was chosen); false leaves `scelta` as the caller set it.
[[nodiscard]] bool ApriStampaFatturaPrototipo(int azienda, records::TR_Stampe_Fattura_Opzioni &opzioni,
                                              SceltaStampaFattura &scelta, QWidget *parent = nullptr);

} // namespace vorkan::billing
