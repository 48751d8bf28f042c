/*
 * Wraps the invoice frame in a confirm dialog. The constructor fills the frame from the caller's
 * options object; confirming checks the input, writes the options back to that same object and
 * stores them, then keeps the print choice for Scelta(). The options are held by reference, so
 * they have to outlive the dialog.
 */
#include "billing/widgets/f_stampafatturaprototipo.h"

#include "core/base/notificatore.h"
#include "records/company/stampeopzioni_elenchi.h"

#include <QVBoxLayout>

namespace vorkan::billing {

TF_StampaFatturaPrototipo::TF_StampaFatturaPrototipo(int azienda, records::TR_Stampe_Fattura_Opzioni &opzioni,
                                                     QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , FR_Fattura1(new TFR_Fattura(this))
    , m_opzioni(opzioni)
{
    setObjectName(u"F_StampaFatturaPrototipo"_qs);
    setWindowTitle(u"Stampa Fattura"_qs);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FR_Fattura1);
    layout->addWidget(Pulsanti());
    FR_Fattura1->Carica(azienda, opzioni);
}

void TF_StampaFatturaPrototipo::I_ConfermaClick()
{
    SceltaStampaFattura scelta;
    const QString errore = FR_Fattura1->Verifica(scelta);
    if (!errore.isEmpty()) {
        core::Informa(errore);
        return;
    }
    // Runs only after the check passes, so a refused number leaves the caller's options as they
    // were loaded.
    FR_Fattura1->Salva(m_opzioni);
    // A failed save is reported but does not stop the confirmation.
    if (!m_opzioni.Salva())
        forms::MostraErroreMemorizzazione(m_opzioni.GetUltimoErrore());
    m_scelta = scelta;
    accept();
}

bool ApriStampaFatturaPrototipo(int azienda, records::TR_Stampe_Fattura_Opzioni &opzioni, SceltaStampaFattura &scelta,
                                QWidget *parent)
{
    TF_StampaFatturaPrototipo dialogo(azienda, opzioni, parent);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    scelta = dialogo.Scelta();
    return true;
}

} // namespace vorkan::billing
