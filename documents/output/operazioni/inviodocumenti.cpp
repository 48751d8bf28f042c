/*
 * Turns the recipient shown on a documents tab into a DocumentiEmail and hands it to
 * InviaDocumentiEmail, with the tab's gauge attached when there is one.
 */
#include "documents/output/operazioni/operazionidocumenti.h"

#include "core/db/nomi.h"
#include "documents/output/email/inviadocumentiemail.h"
#include "documents/output/email/inviaemail.h"
#include "documents/output/selezione/trasferimentosuindicatore.h"

#include <optional>

namespace vorkan::documents {

void InviaDocumentiEmailScheda(const forms::DestinatarioDocumenti &destinatario, const QStringList &documenti,
                               forms::IndicatoreInvioEmail *indicatore, core::Database *db)
{
    DocumentiEmail invio;
    // An employee code of 0 means the company is the recipient, so exactly one of the two flags is
    // true.
    invio.dipendente = destinatario.dipendente != 0;
    invio.azienda = !invio.dipendente;
    invio.codiceAzienda = destinatario.azienda;
    invio.codiceDipendente = destinatario.dipendente;
    invio.destinatari = destinatario.email.trimmed();
    invio.cognomeDipendente = destinatario.cognome.trimmed();
    invio.nomeDipendente = destinatario.nome.trimmed();
    invio.nomeAzienda = core::GetNomeAzienda(destinatario.azienda, db);
    invio.documenti = documenti;
    // Built only when an indicator was given, and kept in this scope so that the pointer passed
    // below stays valid for the whole call.
    std::optional<TrasferimentoSuIndicatore> gauge;
    if (indicatore)
        gauge.emplace(*indicatore);
    // Every outcome has been shown to the user by the sending itself.
    (void)InviaDocumentiEmail(invio, gauge ? &*gauge : nullptr, db);
}

} // namespace vorkan::documents
