/*
 * Passes each transfer event straight to the matching call of the gauge, with the counts unchanged
 * and no state of its own.
 */
#pragma once

#include "documents/output/email/inviaemail.h"
#include "forms/registry/operazionidocumenti.h"

namespace vorkan::documents {

// A sending's progress handed to a documents window's e-mail gauge.
class TrasferimentoSuIndicatore final : public GestoreTrasferimento
{
public:
    explicit TrasferimentoSuIndicatore(forms::IndicatoreInvioEmail &indicatore)
        : m_indicatore(indicatore)
    { }
    void Inizio(qint64 totale) override { m_indicatore.InizioInvioEmail(totale); }
    void Avanzamento(qint64 trasferiti) override { m_indicatore.AvanzamentoInvioEmail(trasferiti); }
    void Fine() override { m_indicatore.FineInvioEmail(); }

private:
    // Held by reference, not owned: the gauge must outlive this object and the sending.
    forms::IndicatoreInvioEmail &m_indicatore;
};

} // namespace vorkan::documents
