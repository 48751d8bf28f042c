#pragma once

#include "core/base/esito.h"
#include "core/ui/aiutiinput.h"

#include <QList>
#include <QString>

class QComboBox;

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

// The company's sites (every company's for code 0) by name, each as its full description
// (name, " - ", town, province in parentheses, address) with its code as object.
core::Esito ElencaStabilimentiCompleti(int codiceAzienda, QList<core::VoceElenco> &voci);
// The same into a combo, after an empty item (no site).
core::Esito PopolaComboStabilimentiCompleti(QComboBox *combo, int codiceAzienda);

} // namespace vorkan::records
