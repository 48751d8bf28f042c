/*
 * Forwards the calls of two interfaces, one for the company window and one for the invoice print,
 * to the functions and the frame of this namespace. The classes hold no state and pass arguments
 * and results through unchanged.
 */
#include "billing/widgets/finestrefatturazione.h"

#include "billing/fatturaelettronica.h"
#include "billing/widgets/f_azienda_servizi.h"
#include "billing/widgets/f_gestione_prezziario_lista.h"
#include "billing/widgets/f_gestioneaziendafattura.h"
#include "billing/widgets/f_stampafatturaprototipo.h"
#include "billing/widgets/fr_fattura.h"

namespace vorkan::billing {

void FinestreFatturazioneAzienda::ApriTariffario(int azienda, int tipo, QWidget *parent)
{
    ApriTariffarioAzienda(azienda, tipo, parent);
}

bool FinestreFatturazioneAzienda::ApriServiziAzienda(records::TR_Azi_Servizi &servizio, QWidget *parent)
{
    // The billing:: prefix is needed: inside the class the bare name finds this method first,
    // which hides the free function, and the call would recurse without end.
    return billing::ApriServiziAzienda(servizio, parent);
}

bool FinestreFatturazioneAzienda::ApriGestioneAziendaFattura(records::TR_Azi_Fattura &fattura, QWidget *parent)
{
    return billing::ApriGestioneAziendaFattura(fattura, parent);
}

bool ConsegnaFatturaBilling::ApriStampaFatturaPrototipo(int azienda, records::TR_Stampe_Fattura_Opzioni &opzioni,
                                                        documents::SceltaStampaFattura &scelta, QWidget *parent)
{
    return billing::ApriStampaFatturaPrototipo(azienda, opzioni, scelta, parent);
}

bool ConsegnaFatturaBilling::CreaFatturaElettronica(const records::TR_Azienda &azienda,
                                                    const services::reports::DatiFatturaElettronica &dati,
                                                    const QString &cartella, QString &file,
                                                    QString &errore)
{
    return billing::CreaFatturaElettronica(azienda, dati, cartella, file, errore);
}

// The frame becomes a child of parent, which deletes it under Qt's ownership rule; with a null
// parent the caller owns it.
documents::FrameFattura *ConsegnaFatturaBilling::CreaFrameFattura(QWidget *parent) { return new TFR_Fattura(parent); }

} // namespace vorkan::billing
