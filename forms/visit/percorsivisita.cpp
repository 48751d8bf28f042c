#include "forms/visit/percorsivisita.h"

#include "core/documents/percorsidocumenti.h"
#include "forms/visit/registro.h"

namespace vorkan::forms {

bool IsPercorsoTerminalServer(const QString &percorso)
{
    return percorso.contains(u"\\\\tsclient\\"_qs, Qt::CaseInsensitive);
}

QString CartellaDocumentiDipendente(int codiceAzienda, int codiceDipendente, core::Database *db)
{
    const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(false, true, codiceAzienda, codiceDipendente, db);
    if (p.ok)
        return p.percorso;
    if (!p.errore.isEmpty())
        qCWarning(registroVisita).noquote() << "document folder of employee" << codiceDipendente
                                            << "not built:" << p.errore;
    return {};
}

} // namespace vorkan::forms
