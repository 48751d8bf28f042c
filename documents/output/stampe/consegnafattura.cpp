/*
 * Holds one pointer to the installed invoice implementation and forwards the invoice print's calls
 * through it, making the null check here so that callers of these two functions need none.
 */
#include "documents/output/stampe/consegnafattura.h"

#include "core/base/notificatore.h"

namespace vorkan::documents {

namespace {

// Not owned: whoever registers an implementation must uninstall it with nullptr before destroying
// it, or later calls go through a dangling pointer.
ConsegnaFattura *g_consegna = nullptr;

} // namespace

void RegistraConsegnaFattura(ConsegnaFattura *implementazione) { g_consegna = implementazione; }

ConsegnaFattura *GetConsegnaFattura() { return g_consegna; }

bool ApriStampaFatturaPrototipo(int azienda, records::TR_Stampe_Fattura_Opzioni &opzioni, SceltaStampaFattura &scelta,
                                QWidget *parent)
{
    if (!g_consegna) {
        core::Informa(core::MessaggioFunzioneNonDisponibile);
        return false;
    }
    return g_consegna->ApriStampaFatturaPrototipo(azienda, opzioni, scelta, parent);
}

bool CreaFatturaElettronica(const records::TR_Azienda &azienda, const services::reports::DatiFatturaElettronica &dati,
                            const QString &cartella, QString &file, QString &errore)
{
    if (!g_consegna) {
        errore = core::MessaggioFunzioneNonDisponibile;
        return false;
    }
    return g_consegna->CreaFatturaElettronica(azienda, dati, cartella, file, errore);
}

} // namespace vorkan::documents
