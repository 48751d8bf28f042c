/*
 * Turns the rule on which visits and companies a user may see into three forms: an SQL clause, a
 * rule loaded once for a search, and a test on a single visit. The forms build on the same
 * VisibilitaVisite value, so a list and its count agree. The rule has to be loaded first and is
 * then handed to the count.
 */
#include "services/visitevisibili.h"

#include "core/db/database.h"
#include "records/employee_visit/visita.h"

namespace vorkan::services {

using namespace core;

ComandoSql ClausolaVisiteVisibili(const QString &dottore, Database *)
{
    return core::ClausolaVisiteVisibili(VisibilitaVisite::DelDottore(dottore));
}

RegolaUtente CaricaRegolaUtente(const QString &utente, Database *db)
{
    RegolaUtente r;
    if (utente.isEmpty())
        return r;
    db = DatabaseOPredefinito(db);
    const std::optional<AziendeUtente> aziende = AziendeAccessibiliUtente(utente, db);
    // The doctor is looked up after the companies were read, so a failure of either lookup ends in
    // the one throw below.
    const std::optional<QString> dottore = aziende ? DottoreVisiteVisibili(utente, db) : std::nullopt;
    if (!dottore)
        throw fb::Error(u"Utente "_qs + utente + u" : lettura non riuscita"_qs);
    if (!aziende->tutte)
        r.aziende = aziende;
    r.dottore = *dottore;
    r.visibilita = VisibilitaVisite::DelDottore(*dottore);
    r.visite = core::ClausolaVisiteVisibili(r.visibilita);
    return r;
}

int ContaPerRegola(const ComandoSql &da, const QString &colonnaAzienda, const RegolaUtente &regola, Database *db)
{
    // Grouping by company lets Accessibile judge the groups here instead of in SQL: with groups
    // (1, 4) and (2, 6) and only company 1 open to the user, the count is 4. The condition is
    // joined with AND, so da must already hold a WHERE.
    ComandoSql conta(u"SELECT "_qs + colonnaAzienda + u", COUNT(*)"_qs);
    conta.Accoda(da);
    if (!regola.visite.isEmpty())
        conta.Testo(u" AND "_qs).Accoda(regola.visite);
    conta.Testo(u" GROUP BY "_qs + colonnaAzienda);
    const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(conta);
    qint64 totale = 0;
    for (int r = 0; r < rs.ContaRighe(); ++r)
        if (regola.Accessibile(rs.valore(r, 0).toInt64()))
            totale += rs.valore(r, 1).toInt64();
    return int(totale);
}

bool VisitaVisibile(records::TR_Visita &visita, const QString &dottore)
{
    return VisitaVisibile(visita, VisibilitaVisite::DelDottore(dottore));
}

// The two extreme cases are settled first, so GetFIRMA, which may need the company, is called just
// for a real doctor.
bool VisitaVisibile(records::TR_Visita &visita, const VisibilitaVisite &visibilita)
{
    // GetFIRMA falls back to the company's signing doctor.
    return visibilita.IsTutte() || (!visibilita.IsNessuna() && visita.GetFIRMA().trimmed() == visibilita.Dottore());
}

} // namespace vorkan::services
