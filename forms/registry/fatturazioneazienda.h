#pragma once

class QWidget;

namespace vorkan::records {
class TR_Azi_Fattura;
class TR_Azi_Servizi;
} // namespace vorkan::records

// How the company window reaches the billing windows, which lie above it: its price lists,
// the editor of a service rendered and the invoice editor. Billing installs the implementation at start.
namespace vorkan::forms {

class FatturazioneAzienda
{
public:
    virtual ~FatturazioneAzienda() = default;
    // The company's price list of that kind (24 exams, 49 services, 69 vaccinations), with
    // the refusals for a company not saved yet and a user who is no administrator.
    virtual void ApriTariffario(int azienda, int tipo, QWidget *parent) = 0;
    // The service in its editor; true when confirmed, the fields then copied into it.
    virtual bool ApriServiziAzienda(records::TR_Azi_Servizi &servizio, QWidget *parent) = 0;
    // The invoice in "Gestione Fattura"; true when confirmed, the fields then copied into it.
    virtual bool ApriGestioneAziendaFattura(records::TR_Azi_Fattura &fattura, QWidget *parent) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraFatturazioneAzienda(FatturazioneAzienda *implementazione);
// The installed implementation, or nullptr when none is: the company window then hides the
// price-list buttons and the adding and editing of services and invoices.
FatturazioneAzienda *GetFatturazioneAzienda();

} // namespace vorkan::forms
