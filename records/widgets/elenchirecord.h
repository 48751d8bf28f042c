#pragma once

#include "core/base/esito.h"
#include "records/company/widgets/caricacomponente.h"

// The record lists the pick lists and the period dialogs show.
namespace vorkan::records {

// The outcome of a list load: a load that found nothing is no failure; one that failed
// says "Errore durante la lettura dei dati." with the list's error.
template<class L> core::Esito EsitoLettura(const L &lista, bool caricata)
{
    if (caricata || lista.GetUltimoErrore().isEmpty())
        return core::Esito::riuscito();
    return core::Esito::fallito(u"Errore durante la lettura dei dati."_qs, lista.GetUltimoErrore());
}

// The sites as the period and pick dialogs list them: every one (every company's for code 0)
// by name, each as its full description; a failed load says "Errore durante la lettura dei dati.".
inline constexpr OpzioniStabilimenti StabilimentiCompleti{
    .descrizioneCompleta = true, .soloConNome = false, .errore = OpzioniStabilimenti::Errore::Lettura};

} // namespace vorkan::records
