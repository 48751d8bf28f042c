/*
 * Routes a numeric print kind to the function that makes its list, after asking for the settings
 * where this file does so itself (kinds 64 and 79). The result tells whether the kind belongs
 * here, not whether a document came out: a missing caller's list or a cancelled dialog still
 * returns true.
 */
#include "documents/output/elenchi/stampeelenchi.h"

#include "core/ui/f_filtrostampaelencovaccinazioni.h"
#include "documents/output/elenchi/elenchiaziende.h"
#include "documents/output/elenchi/elencodipendentiazienda.h"
#include "documents/output/elenchi/elenchidipendenti.h"
#include "documents/output/elenchi/elenchiperiodo.h"
#include "documents/output/elenchi/elenchispirometrie.h"
#include "documents/output/elenchi/elenchivaccinazioni.h"

#include <algorithm>
#include <iterator>

namespace vorkan::documents {

bool IsStampaElenco(int tipo)
{
    // The same kinds as the cases of the switch in StampaElenco; one added to or removed from
    // either place must change in the other, or the two functions disagree about it.
    static constexpr int tipi[] = {15, 16, 26, 27, 34, 46, 58, 64, 79, 100};
    return std::find(std::begin(tipi), std::end(tipi), tipo) != std::end(tipi);
}

bool StampaElenco(int tipo, int codiceAzienda, int codiceDipendente, int codiceReparto,
                  const QAbstractItemModel *elenco)
{
    // Filled by the period lists (58 and 100), whose signature wants it; nothing here reads it
    // afterwards.
    QString percorso;
    switch (tipo) {
    case 15:
        StampaElencoDipendentiAzienda(codiceAzienda);
        return true;
    case 16:
        // The grid is dereferenced for the call, so a null one must stop here; the kind still
        // counts as handled.
        if (elenco)
            StampaElencoReparto(*elenco, codiceAzienda, codiceReparto);
        return true;
    case 26:
        if (elenco)
            StampaElencoAziende(*elenco);
        return true;
    case 27:
        StampaElencoAziendeDottore();
        return true;
    case 34:
        StampaElencoInvalidi(codiceAzienda);
        return true;
    case 46:
        EsportaElencoSpirometrie(codiceAzienda, codiceDipendente);
        return true;
    case 58:
        StampaElencoAccertamenti(true, percorso);
        return true;
    case 100:
        StampaLavoratoriSensibili(true, percorso);
        return true;
    case 64: {
        // A cancelled dialog prints with the defaults.
        core::TImpostazioniElencoVaccinazioni impostazioni;
        // The dialog works on a copy, so that whatever was changed before a cancel doesn't reach
        // the printed settings.
        core::TImpostazioniElencoVaccinazioni scelte = impostazioni;
        if (core::ChiediFiltroElencoVaccinazioni(scelte) == core::EsitoDialogo::Confermato)
            impostazioni = scelte;
        StampaElencoVaccinazioniAntitetanica(codiceAzienda, impostazioni);
        return true;
    }
    case 79: {
        QStringList vaccinazioni;
        // Starting values handed to the dialog by reference, which also brings the answers back
        // through them.
        bool licenziati = true, senzaVaccinazioni = true, note = false;
        // Unlike kind 64, a cancel here prints nothing: the vaccinations to list come from this
        // dialog and have no default.
        if (core::ChiediFiltroElencoVaccinazioniNoAntitetanica(vaccinazioni, licenziati, senzaVaccinazioni, note)
            != core::EsitoDialogo::Confermato)
            return true;
        core::TImpostazioniElencoVaccinazioni impostazioni;
        impostazioni.SetIncludiDipLicenziati(licenziati);
        impostazioni.SetIncludiDipSenzaVacc(senzaVaccinazioni);
        impostazioni.SetStampaNote(note);
        StampaElencoVaccinazioni(codiceAzienda, vaccinazioni, impostazioni);
        return true;
    }
    default:
        return false;
    }
}

} // namespace vorkan::documents
