#pragma once

#include "core/db/comandosql.h"
#include "core/filters/visibilitavisite.h"
#include "core/identity/ricerche.h"

#include <QString>

#include <optional>

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Visita;
}

// The visits a doctor user sees (the doctor from core::DottoreVisiteVisibili): those he
// signed, and the unsigned ones of the companies whose documents he signs. Both forms
// below give the same answer; an empty doctor sees every visit.
namespace vorkan::services {

// The condition on VISITE of core::ClausolaVisiteVisibili for that doctor: FIRMA trimmed
// is the doctor, or FIRMA is empty and the visit's company signs with him; empty for an
// empty doctor. The database is not read.
core::ComandoSql ClausolaVisiteVisibili(const QString &dottore, core::Database *db = nullptr);

// The same for one visit, reading its company when the visit is unsigned; a company that
// cannot be read shows no unsigned visit.
bool VisitaVisibile(records::TR_Visita &visita, const QString &dottore);
bool VisitaVisibile(records::TR_Visita &visita, const core::VisibilitaVisite &visibilita);

// Both halves of the rule for a user, read once for a whole search: the companies of the
// company rule (nullopt: every company) and the visit clause (empty: every visit). An
// empty user is nobody's rule. Throws fb::Error, naming the user, when the user or the
// companies cannot be read.
struct RegolaUtente {
    std::optional<core::AziendeUtente> aziende;
    core::ComandoSql visite;
    QString dottore; // the doctor whose visits he sees; empty: every visit
    core::VisibilitaVisite visibilita = core::VisibilitaVisite::Tutte();
    bool Accessibile(qint64 azienda) const { return !aziende || aziende->contiene(azienda); }
};
RegolaUtente CaricaRegolaUtente(const QString &utente, core::Database *db = nullptr);

// A count that agrees with the list the rule gives: "SELECT colonnaAzienda, COUNT(*)" and
// da (" FROM ... WHERE ..."), with the visit clause of the rule, counted over the companies
// he may open. Throws fb::Error when the database fails.
int ContaPerRegola(const core::ComandoSql &da, const QString &colonnaAzienda, const RegolaUtente &regola,
                   core::Database *db = nullptr);

} // namespace vorkan::services
