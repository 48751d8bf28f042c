#include "records/employee_visit/supporto_record.h"

#include "records/employee_visit/registro.h"

namespace vorkan::records {

QString RighePiuDiUna(const QString &tabella, const core::ComandoSql &condizione, int righe)
{
    QString dove = condizione.Letterale().trimmed();
    if (dove.startsWith(u"WHERE "_qs, Qt::CaseInsensitive))
        dove = dove.mid(6);
    return u"La tabella %1 ha %2 righe per %3: ne era attesa una sola."_qs.arg(tabella, QString::number(righe),
                                                                           dove.isEmpty() ? u"tutte le visite"_qs : dove);
}

bool VisitaEAziendaIndicate(core::TMyRecordList &lista, const QString &tabella, const core::TFiltroVisita &filtro)
{
    if (filtro.GetCodice() != 0 && filtro.GetCOD_AZI() != 0)
        return true;
    lista.SetUltimoErrore(u"Cancellazione delle righe di "_qs + tabella
                          + u" rifiutata: visita o azienda non indicate."_qs);
    return false;
}

bool CancellaRigheVisita(core::TMyRecordList &lista, const QString &tabella, const core::TFiltroVisita &filtro)
{
    lista.SetUltimoErrore({});
    if (!VisitaEAziendaIndicate(lista, tabella, filtro))
        return false;
    core::Database *db = lista.GetDatabase();
    try {
        core::UnitOfWork lavoro(db);
        const core::RisultatoComando esito = db->Esegui(core::ComandoSql(u"DELETE FROM "_qs + tabella + u" WHERE "_qs)
                                                            .Accoda(core::CondizioneSottoRecordVisita(filtro)));
        if (!lavoro.Commit()) {
            lista.SetUltimoErrore(lavoro.Errore());
            qCWarning(registroDipendentiVisite).noquote()
                << tabella << "rows of a visit not deleted:" << lavoro.Errore();
            return false;
        }
        return esito.righeModificate > 0;
    } catch (const core::fb::Error &e) {
        lista.SetUltimoErrore(e.messaggio());
        qCWarning(registroDipendentiVisite).noquote() << tabella << "rows of a visit not deleted:" << e.messaggio();
        return false;
    }
}

} // namespace vorkan::records
