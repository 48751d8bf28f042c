/*
 * Turns a finished grid into a document of the practice's office suite and passes it on for
 * preview. The caller fills the grid and its print title first, and previews the file only after a
 * true result.
 */
#include "documents/output/elenchi/documentoelenco.h"

#include "core/base/notificatore.h"
#include "core/base/personalizzazionistudio.h"
#include "core/db/database.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "documents/output/office/griglieufficio.h"
#include "services/modellogriglia.h"

namespace vorkan::documents {

bool EsportaDocumentoElenco(const services::TModelloGriglia &g, const QString &nome, int orientamento, bool pdf,
                            QString &destinazione, int codiceAzienda, int tipoDocumento)
{
    const core::PersonalizzazioniStudio *p = core::GetPersonalizzazioniStudio();
    const int tipo = p ? p->GetTIPO_OFFICE() : 0;
    // Without studio settings the kind is 0, and the function ends here without a message.
    if (tipo != 1 && tipo != 2)
        return false;
    // A failed check stops the export before destinazione is touched.
    if (const core::Esito letture = core::ControlloLetture::PrimaDiScrivere(); !letture) {
        core::Errore(letture.messaggio);
        return false;
    }
    destinazione = core::GetCartellaTemp() + nome + core::GetEstensioneDocumento(tipo).toLower();
    const core::Esito e = tipo == 1
        ? EsportaGrigliaWord(g, destinazione, orientamento, pdf, nullptr, codiceAzienda, tipoDocumento)
        : EsportaGrigliaOpenOffice(g, destinazione, orientamento);
    if (!e) {
        core::Errore(e.messaggio, e.dettagli);
        return false;
    }
    return true;
}

void AnteprimaElenco(const QString &destinazione)
{
    // With no delivery service registered the preview does nothing; the written file remains.
    if (core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti())
        consegna->AnteprimaDocumento(destinazione, core::TipoFormatoDoc::Nessuno, core::TipologiaUltimoFile::Azienda,
                                     0);
}

} // namespace vorkan::documents
