/*
 * Saves the department record and its five lists in one service call, once LeggiDati() has run.
 * The loading dialog stays open for just that span, and the service's outcome goes back unchanged.
 */
#include "core/ui/dialogocaricamentoincorso.h"
#include "forms/registry/f_reparto.h"
#include "records/company/mansionireparto.h"
#include "records/company/reparto.h"
#include "services/salvareparto.h"

namespace vorkan::forms {

core::Esito TF_Reparto::Memorizza()
{
    core::TDialogCaricamentoInCorso::Apri(0, u"Salvataggio dati in corso"_qs);
    LeggiDati();
    const core::Esito esito = services::SalvaRepartoConListe(
        m_reparto, {m_mansioni.get(), m_programma.get(), m_rischi.get(), m_vaccinazioni.get(), m_descrizioni.get()},
        m_codiceReparto);
    core::TDialogCaricamentoInCorso::Chiudi();
    return esito;
}

} // namespace vorkan::forms
