#include "services/controlliscadenze.h"

#include "core/db/database.h"
#include "records/company/scadenze.h"

namespace vorkan::services {

bool EliminaControllo(int id, core::Database *db, QString &errore)
{
    core::UnitOfWork unita(db);
    const auto fallito = [&](const QString &motivo) {
        errore = motivo;
        unita.Rollback();
        return false;
    };
    records::TRL_ScadenzeDettaglio dettagli(db);
    core::TFiltroScadenzeDettaglio fd;
    fd.SetID(id);
    if (!dettagli.Carica(fd, false) && !dettagli.GetUltimoErrore().isEmpty())
        return fallito(dettagli.GetUltimoErrore());
    for (int i = 0; i < dettagli.Conta(); ++i) {
        dettagli.Elemento(i)->SetStato(core::tstrDelete);
        if (!dettagli.Elemento(i)->Cancella())
            return fallito(dettagli.Elemento(i)->GetUltimoErrore());
    }
    records::TRL_ScadenzeAttivita attivita(db);
    core::TFiltroScadenzeAttivita fa;
    fa.SetID(id);
    if (!attivita.Carica(fa, false, u"DAT_ATT"_qs) && !attivita.GetUltimoErrore().isEmpty())
        return fallito(attivita.GetUltimoErrore());
    for (int i = 0; i < attivita.Conta(); ++i) {
        attivita.Elemento(i)->SetStato(core::tstrDelete);
        if (!attivita.Elemento(i)->Cancella())
            return fallito(attivita.Elemento(i)->GetUltimoErrore());
    }
    records::TRL_Scadenze controlli(db);
    core::TFiltroScadenze fs;
    fs.SetID(id);
    if (!controlli.Carica(fs, true))
        return fallito(controlli.GetUltimoErrore().isEmpty() ? u"Scadenza non trovata."_qs
                                                             : controlli.GetUltimoErrore());
    controlli.Elemento(0)->SetStato(core::tstrDelete);
    if (!controlli.Elemento(0)->Cancella())
        return fallito(controlli.Elemento(0)->GetUltimoErrore());
    if (!unita.Commit())
        return fallito(unita.Errore());
    return true;
}

} // namespace vorkan::services
