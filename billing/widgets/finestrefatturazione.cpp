#include "billing/widgets/finestrefatturazione.h"

#include "billing/widgets/f_azienda_servizi.h"
#include "billing/widgets/f_gestione_prezziario_lista.h"

namespace vorkan::billing {

void FinestreFatturazioneAzienda::ApriTariffario(int azienda, int tipo, QWidget *parent)
{
    ApriTariffarioAzienda(azienda, tipo, parent);
}

bool FinestreFatturazioneAzienda::ApriServiziAzienda(records::TR_Azi_Servizi &servizio, QWidget *parent)
{
    return billing::ApriServiziAzienda(servizio, parent);
}

} // namespace vorkan::billing
