#pragma once

#include "core/base/avanzamento.h"
#include "core/db/comandosql.h"
#include "core/identity/ricerche.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorkan::core {
class Database;
}
namespace vorkan::services {
class TModelloGriglia;
}

// What the deadline and employee lists share: the period check, the open-ended period,
// the doctor-user rule of a run, the progress display and the sorted, numbered grid.
namespace vorkan::reports {

// Exactly one date set: appends "Impostare entrambe le date di scadenza" and a line break
// and gives false. Both set and both empty pass.
bool ControllaPeriodo(const QDate &da, const QDate &a, QString &messaggio);
// An empty start is the zero date, an empty end 31/12/2999.
QDate InizioPeriodo(const QDate &da);
QDate FinePeriodo(const QDate &a);

// The doctor-user rule for one run: the companies of the company rule and, of their
// visits, those of the visit rule. A user who is not a doctor (or an empty user) sees all.
class RegolaUtente
{
public:
    // Reads the user's companies and doctor; false, listed in errori, when they cannot be
    // read (the caller then shows nothing).
    [[nodiscard]] bool Carica(const QString &utente, core::Database *db, QStringList &errori);
    bool AziendaVisibile(qint64 azienda) const { return !m_aziende || m_aziende->contiene(azienda); }
    // The doctor whose visits and services the user sees; empty for all.
    const QString &Dottore() const { return m_dottore; }
    // " AND " and the condition on VISITE of the visit rule; empty for all.
    core::ComandoSql CondizioneVisite() const;

private:
    std::optional<core::AziendeUtente> m_aziende;
    QString m_dottore;
    core::ComandoSql m_visite;
};

// The progress display "Ricerca in corso" while alive, closed however the search ends.
struct AvanzamentoRicerca : core::AvanzamentoInCorso {
    AvanzamentoRicerca()
        : AvanzamentoInCorso(0, u"Ricerca in corso"_qs)
    { }
};

// One run of a list search: the progress display, the database and the doctor-user rule
// read for the user. Check ok() before searching.
class AmbitoRicerca
{
public:
    AmbitoRicerca(const QString &utente, core::Database *db, QStringList &errori);
    bool ok() const { return m_ok; }
    core::Database *db() const { return m_db; }
    const RegolaUtente &regola() const { return m_regola; }

private:
    AvanzamentoRicerca m_avanzamento;
    core::Database *m_db;
    RegolaUtente m_regola;
    bool m_ok;
};

// Sorts the data rows ascending on the company (column 1), numbers column 0 from 1 and
// colours the rows alternately, column colonnaGrassetto bold (-1: none).
void OrdinaENumera(services::TModelloGriglia &griglia, int colonnaGrassetto = -1);

} // namespace vorkan::reports
