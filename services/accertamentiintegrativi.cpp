/*
 * Reads and deletes the exam visits linked to a visit through VIS_ACC_INT. The read empties the
 * caller's list, joins links to visits and translates each exam code into its description. The
 * delete runs its steps through a helper that owns the unit of work, so the exam visit and its
 * link go together or not at all. Failures of both are logged and handed back as an Esito;
 * fb::Error does not leave either.
 */
#include "services/accertamentiintegrativi.h"

#include "core/db/database.h"
#include "core/identity/ricerche.h"
#include "records/employee_visit/vis_acc_int.h"
#include "records/employee_visit/visita.h"
#include "services/registro.h"

#include <functional>

namespace vorkan::services {

using namespace core;

namespace {

// Logs and builds the failure in one place, so that no failed path returns without a line in the
// log. The SQL text travels only in the result.
Esito FallimentoAccertamento(const QString &messaggio, const QString &dettagli, const QString &sql = {})
{
    qCWarning(registroServizi).noquote() << messaggio << dettagli;
    return Esito::fallito(messaggio, dettagli, sql);
}

// The steps in one committed unit of work; the first failure undoes all and is the result.
Esito InUnitaDiLavoroAccertamento(Database *db, const QString &messaggio, const std::function<Esito()> &passi)
{
    try {
        UnitOfWork lavoro(DatabaseOPredefinito(db));
        // A step reports failure by its Esito or by throwing fb::Error; both end here as the
        // caller's general message with the step's own as details.
        if (const Esito e = passi(); !e) {
            lavoro.Rollback();
            return FallimentoAccertamento(messaggio, e.messaggio, e.sql);
        }
        if (!lavoro.Commit())
            return FallimentoAccertamento(messaggio, lavoro.Errore());
    } catch (const fb::Error &e) {
        return FallimentoAccertamento(messaggio, e.messaggio());
    }
    return Esito::riuscito();
}

} // namespace

Esito ElencaAccertamentiIntegrativi(int azienda, int visita, QList<AccertamentoIntegrativo> &righe, Database *db)
{
    righe.clear();
    Database *d = DatabaseOPredefinito(db);
    try {
        // The inner join drops a link whose exam visit was deleted elsewhere.
        const fb::ResultSet rs = d->Seleziona(ComandoSql::ConParametri(
            u"SELECT VISITE.COD_VIS, VISITE.DAT_VIS, VISITE.COD_ESA, VISITE.VAL_RIS FROM VIS_ACC_INT "
            u"INNER JOIN VISITE ON VIS_ACC_INT.COD_ACC_INT = VISITE.COD_VIS AND VIS_ACC_INT.COD_AZI = VISITE.COD_AZI "
            u"WHERE VIS_ACC_INT.COD_VIS = ? AND VIS_ACC_INT.COD_AZI = ? ORDER BY VISITE.DAT_VIS, VISITE.COD_VIS"_qs,
            {Valore(visita), Valore(azienda)}));
        for (int r = 0; r < rs.ContaRighe(); ++r) {
            AccertamentoIntegrativo a;
            a.codice = rs.valore(r, 0).toInt();
            a.data = rs.valore(r, 1).toDate();
            const int esame = rs.valore(r, 2).toInt();
            // Code 0 means no exam, so no description is looked up for it.
            a.esame = esame ? GetDescrizioneEsame(esame, d) : QString();
            a.risultato = rs.valore(r, 3).toString();
            righe << a;
        }
    } catch (const fb::Error &e) {
        // An error halfway through the loop would otherwise leave the caller a partial list that
        // looks complete.
        righe.clear();
        return FallimentoAccertamento(MessaggioTabellaNonLetta(u"VIS_ACC_INT"_qs, e.messaggio()), e.messaggio());
    }
    return Esito::riuscito();
}

Esito CancellaAccertamentoIntegrativo(records::TR_Visita &accertamento, int visita)
{
    Database *db = accertamento.GetDatabase();
    return InUnitaDiLavoroAccertamento(db, u"Impossibile cancellare l'accertamento integrativo."_qs, [&] {
        accertamento.SetStato(tstrDelete);
        if (!accertamento.Cancella())
            return Esito::fallito(accertamento.GetUltimoErrore(), {}, accertamento.GetUltimoSQL());
        // The link goes second and takes its keys from the record still in memory. If this step
        // fails, the deletion above is undone with it.
        return records::ScollegaAccertamento(accertamento.GetCOD_AZI(), visita, accertamento.GetCOD_VIS(), db);
    });
}

} // namespace vorkan::services
