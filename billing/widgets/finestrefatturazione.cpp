#include "billing/widgets/finestrefatturazione.h"

#include "billing/widgets/f_azienda_servizi.h"
#include "billing/widgets/f_gestione_prezziario_lista.h"
#include "billing/widgets/f_gestioneaziendafattura.h"

namespace vorkan::billing {

void FinestreFatturazioneAzienda::ApriTariffario(int azienda, int tipo, QWidget *parent)
{
    ApriTariffarioAzienda(azienda, tipo, parent);
}

bool FinestreFatturazioneAzienda::ApriServiziAzienda(records::TR_Azi_Servizi &servizio, QWidget *parent)
{
    return billing::ApriServiziAzienda(servizio, parent);
}

bool FinestreFatturazioneAzienda::ApriGestioneAziendaFattura(records::TR_Azi_Fattura &fattura, QWidget *parent)
{
    return billing::ApriGestioneAziendaFattura(fattura, parent);
}

} // namespace vorkan::billing
