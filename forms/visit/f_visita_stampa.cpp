/*
 * Handles the print command of the visit window: the visit is saved first, the loaded modules then
 * settle which document applies or which ones can be chosen, and the result goes to the print
 * dispatcher with the codes that identify the visit.
 */
#include "forms/visit/f_visita.h"

#include "forms/visit/sceltastampavisita.h"
#include "records/widgets/selezionastampa.h"
#include "forms/visit/stampadocumentivisita.h"

namespace vorkan::forms {

core::EsitoDialogo TF_Visita::SceltaStampa(const QString &titolo, quint32 maschera, int &documento)
{
    return records::SelezionaStampa(titolo, maschera, documento);
}

void TF_Visita::I_StampaClick()
{
    StampaDocumentiVisita *dispatcher = GetStampaDocumentiVisita();
    if (!dispatcher)
        return;
    // Nothing is printed from a visit that could not be stored.
    if (!SalvaVisitaConMessaggio(true))
        return;
    // A nonzero documentoDiretto skips the chooser altogether; zero means the user has to pick
    // from maschera.
    const SceltaStampaVisita scelta = SceltaStampaPerModuli(m_moduli);
    int documento = scelta.documentoDiretto;
    if (documento == 0) {
        // Contexts that offer no document open no chooser.
        if (scelta.maschera == 0)
            return;
        // Passed on by reference: it goes in as the preselected entry and the chooser can replace
        // it, so it is read again only after a confirmation.
        documento = scelta.preselezionato;
        if (SceltaStampa(u"Seleziona stampa"_qs, scelta.maschera, documento) != core::EsitoDialogo::Confermato)
            return;
    }
    RichiestaStampaVisita richiesta;
    richiesta.finestra = this;
    richiesta.stampa = documento;
    richiesta.visitaMedica = m_moduli.visitaMedica;
    richiesta.visita = m_codiceVisita;
    richiesta.dipendente = m_codiceDipendente;
    richiesta.reparto = m_codiceReparto;
    richiesta.azienda = m_codiceAzienda;
    dispatcher->StampaDocumento(richiesta);
}

} // namespace vorkan::forms
