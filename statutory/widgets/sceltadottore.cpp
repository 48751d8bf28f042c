/*
 * Narrows the choice to one doctor when the current user is bound to one, and otherwise loads the
 * whole list.
 */
#include "statutory/widgets/sceltadottore.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/identity/ricerche.h"
#include "records/company/widgets/caricacomponente.h"

#include <QComboBox>

namespace vorkan::statutory {

bool RiempiSceltaDottore(QComboBox *combo, core::Database *db)
{
    const std::optional<QString> dottore = core::DottoreVisiteVisibili(core::UtenteCorrente, db);
    if (!dottore) {
        core::Errore(u"Utente : lettura non riuscita"_qs);
        return false;
    }
    // An empty name means no restriction, while a missing one was a failed read; the name serves
    // as both text and data.
    if (!dottore->isEmpty()) {
        combo->addItem(*dottore, *dottore);
        return true;
    }
    if (const core::Esito e = records::CaricaComponenteDottori(combo, db); !e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return false;
    }
    return true;
}

} // namespace vorkan::statutory
