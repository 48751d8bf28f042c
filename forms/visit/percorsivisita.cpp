/*
 * Recognises remote-desktop client paths and obtains an employee's document folder, reporting a
 * folder that cannot be built in one uniform way.
 */
#include "forms/visit/percorsivisita.h"

#include "core/documents/percorsidocumenti.h"
#include "forms/visit/registro.h"

namespace vorkan::forms {

bool IsPercorsoTerminalServer(const QString &percorso)
{
    return percorso.contains(u"\\\\tsclient\\"_qs, Qt::CaseInsensitive);
}

core::EsitoPercorso CartellaDocumentiDipendente(int codiceAzienda, int codiceDipendente, core::Database *db)
{
    core::EsitoPercorso p = core::GeneraPercorsoDocumenti(false, true, codiceAzienda, codiceDipendente, db);
    // Success with an empty path is treated as failure too, so a caller that sees ok can rely on a
    // path.
    if (p.ok && !p.percorso.isEmpty())
        return p;
    p.ok = false;
    p.percorso.clear();
    // A reason already given by GeneraPercorsoDocumenti is kept; the generic text only fills an
    // empty one.
    if (p.errore.isEmpty())
        p.errore = u"Il dipendente %1 non è stato trovato in archivio."_qs.arg(codiceDipendente);
    qCWarning(registroVisita).noquote() << "document folder of employee" << codiceDipendente
                                        << "not built:" << p.errore;
    return p;
}

} // namespace vorkan::forms
