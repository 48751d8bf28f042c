/*
 * Turns the options of the information sheet window into the composer's and has the sheet written
 * into the editor's document. Scrivi returns nothing, so a failure ends here as an error message
 * and the caller does not learn of it.
 */
#include "apps/Vorkan/sopralluogo.h"

#include "core/base/notificatore.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/sopralluogo.h"
#include "records/company/sopralluogo.h"
#include "records/company/campi.h"

#include <QTextEdit>

namespace vorkan::app {

void ComposizioneSopralluogoComposer::Scrivi(QTextEdit &editor, const records::TR_Azi_Sopralluogo &sopralluogo,
                                             int tipoDocumento, const forms::OpzioniSopralluogo &o)
{
    documents::OpzioniSopralluogo c;
    c.stampaLogo = o.stampaLogo;
    c.risparmioInchiostro = o.risparmioInchiostro;
    c.annoIntestazione = o.annoIntestazione;
    c.stampaFirmaAutografa = o.stampaFirmaAutografa;
    c.anno = o.anno;
    // The context is built on the database the sheet's own record belongs to, so no database has
    // to be passed in.
    documents::ContestoComposizione contesto(records::DatabaseDi(sopralluogo));
    if (const core::Esito e = documents::ScriviSopralluogo(*editor.document(), sopralluogo, tipoDocumento, c, contesto);
        !e)
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
}

} // namespace vorkan::app
