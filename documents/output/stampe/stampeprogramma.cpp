#include "documents/output/stampe/stampeprogramma.h"

#include "forms/registry/f_elencodipendentitosvani.h"
#include "forms/visit/f_stampaidoneita.h"

namespace vorkan::documents {

bool StampeDocumentoProgramma::Disponibile(int tipo) { return tipo == 8 || tipo == 77; }

void StampeDocumentoProgramma::Stampa(const DatiStampa &dati)
{
    const RichiestaStampaDocumento &r = *dati.richiesta;
    switch (r.tipo) {
    case 8: {
        forms::TF_StampaIdoneita finestra(r.proprietario, r.tipo);
        ApriFinestraStampa(finestra, dati);
        break;
    }
    case 77:
        forms::ApriElencoDipendentiTosvani(r.azienda);
        break;
    default:
        break;
    }
}

void ApriFinestraStampa(core::TF_NewEditorRTF &finestra, const DatiStampa &dati)
{
    const RichiestaStampaDocumento &r = *dati.richiesta;
    finestra.SetCodiceAzienda(r.azienda);
    if (dati.instradamento.tuttiCodici) {
        finestra.SetCodiceReparto(r.reparto);
        finestra.SetCodiceDipendente(r.dipendente);
        finestra.SetCodiceVisita(r.visita);
    }
    finestra.exec();
}

} // namespace vorkan::documents
