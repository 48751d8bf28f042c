#pragma once

#include "forms/registry/operazionidocumenti.h"

class QProgressBar;

namespace vorkan::forms {

// The e-mail gauge of a documents tab over its progress bar, safe to call from the sending
// thread (each call is queued to the bar's thread): shown at 0 with the announced total of
// bytes (a total of 0 shows a busy gauge), set to bytes sent / total x 100, hidden at the end.
class GaugeInvioEmail final : public IndicatoreInvioEmail
{
public:
    explicit GaugeInvioEmail(QProgressBar *barra);

    void InizioInvioEmail(qint64 totale) override;
    void AvanzamentoInvioEmail(qint64 inviati) override;
    void FineInvioEmail() override;

private:
    QProgressBar *m_barra;
    qint64 m_totale = 0; // used in the bar's thread only
};

} // namespace vorkan::forms
