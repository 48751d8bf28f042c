/*
 * Gives the deadline and employee lists their shared steps. AmbitoRicerca loads the doctor-user
 * rule on construction, the search then uses it for companies and visits, and OrdinaENumera
 * finishes the grid once the rows are in.
 */
#include "reports/elencoscadenze.h"

#include "core/base/avanzamento.h"
#include "core/base/date.h"
#include "core/db/database.h"
#include "reports/registro.h"
#include "services/modellogriglia.h"
#include "services/visitevisibili.h"

namespace vorkan::reports {

using core::ComandoSql;

bool ControllaPeriodo(const QDate &da, const QDate &a, QString &messaggio)
{
    if (core::IsDataZero(da) != core::IsDataZero(a)) {
        messaggio += u"Impostare entrambe le date di scadenza\n"_qs;
        return false;
    }
    return true;
}

QDate InizioPeriodo(const QDate &da) { return core::IsDataZero(da) ? core::DataZero() : da; }

QDate FinePeriodo(const QDate &a) { return core::IsDataZero(a) ? QDate(2999, 12, 31) : a; }

bool RegolaUtente::Carica(const QString &utente, core::Database *db, QStringList &errori)
{
    // Cleared first so that nothing of an earlier user survives a failed read. The cleared state
    // restricts nothing, which is why the result of Carica must be checked.
    m_aziende.reset();
    m_dottore.clear();
    m_visite = {};
    try {
        services::RegolaUtente r = services::CaricaRegolaUtente(utente, db);
        m_aziende = std::move(r.aziende);
        m_dottore = r.dottore;
        m_visite = std::move(r.visite);
    } catch (const core::fb::Error &e) {
        qCWarning(registroReports).noquote() << "doctor-user rule not read:" << e.messaggio();
        errori << e.messaggio();
        return false;
    }
    return true;
}

ComandoSql RegolaUtente::CondizioneVisite() const
{
    ComandoSql c;
    if (!m_visite.isEmpty())
        c.Testo(u" AND "_qs).Accoda(m_visite);
    return c;
}

// Members are initialized in the order they are declared: m_db and m_regola have to come before
// m_ok, whose initializer uses both.
AmbitoRicerca::AmbitoRicerca(const QString &utente, core::Database *db, QStringList &errori)
    : m_db(core::DatabaseOPredefinito(db))
    , m_ok(m_regola.Carica(utente, m_db, errori))
{ }

void OrdinaENumera(services::TModelloGriglia &g, int colonnaGrassetto)
{
    // Sorting first makes the numbers follow the displayed order.
    g.OrdinaPerColonne({{1, Qt::AscendingOrder}});
    for (int r = 0; r < g.rowCount(); ++r)
        g.ImpostaTesto(r, 0, QString::number(r + 1));
    services::ColoraRigheModello(g, colonnaGrassetto);
}

} // namespace vorkan::reports
