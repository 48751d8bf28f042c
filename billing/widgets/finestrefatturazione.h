#pragma once

#include "documents/output/stampe/consegnafattura.h"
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

// The print dialog and the electronic invoice that the invoice print calls.
class ConsegnaFatturaBilling : public documents::ConsegnaFattura
{
public:
    bool ApriStampaFatturaPrototipo(int azienda, records::TR_Stampe_Fattura_Opzioni &opzioni,
                                    documents::SceltaStampaFattura &scelta, QWidget *parent) override;
    bool CreaFatturaElettronica(const records::TR_Azienda &azienda,
                                const services::reports::DatiFatturaElettronica &dati, const QString &cartella,
                                QString &file, QString &errore) override;
    documents::FrameFattura *CreaFrameFattura(QWidget *parent) override;
};

} // namespace vorkan::billing
