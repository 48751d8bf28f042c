#pragma once

#include "forms/registry/fatturazioneazienda.h"

// The billing windows the company window opens, installed at start.
namespace vorkan::billing {

class FinestreFatturazioneAzienda final : public forms::FatturazioneAzienda
{
public:
    void ApriTariffario(int azienda, int tipo, QWidget *parent) override;
    bool ApriServiziAzienda(records::TR_Azi_Servizi &servizio, QWidget *parent) override;
    bool ApriGestioneAziendaFattura(records::TR_Azi_Fattura &fattura, QWidget *parent) override;
};

} // namespace vorkan::billing
