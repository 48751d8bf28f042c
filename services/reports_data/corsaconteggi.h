#pragma once

// The employees and the code table that a run of yearly counts on one company shares.

#include "core/db/fbclient.h"
#include "records/employee_visit/dipendente.h"
#include "services/reports_data/lettura.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace vorkan::core {
class Database;
template<class T> class AmbitiAperti;
} // namespace vorkan::core

namespace vorkan::services::reports {

// The employees of one company narrowed by a criterion, with their sex, as a count reads them.
struct DipendentiConteggio {
    explicit DipendentiConteggio(core::Database *db)
        : lista(db)
    { }
    records::TRL_Dipendente lista;
    QHash<int, records::TR_Dipendente *> perCodice;
    QHash<int, int> sesso;
};

// While it lives, the yearly counters on its database read each company's employees (per
// criterion), the code table and each of their statements (with its values) once, at the
// first count that needs them, where every count would read them again: a preparation that runs several counts over one company
// opens it around them. It does not see rows written while it lives, so it is opened
// around reads only. A failed read is not kept. Scopes on one database nest: the
// outermost serves. nullptr is the data module's database; without one it does nothing.
class [[nodiscard]] CorsaConteggi
{
public:
    explicit CorsaConteggi(core::Database *db = nullptr);
    ~CorsaConteggi();
    CorsaConteggi(const CorsaConteggi &) = delete;
    CorsaConteggi &operator=(const CorsaConteggi &) = delete;

    // The scope open on the database, nullptr when none is.
    static CorsaConteggi *Aperta(core::Database *db);

    // The employees of the company under the criterion, read at the first call.
    DipendentiConteggio *Dipendenti(int azienda, const core::TFiltroDipendente &criterio, QStringList &errori);
    // The code table of the run, read at the first call.
    VociDipendenti *Voci(QStringList &errori);
    // The rows of the SELECT, run at its first call with these values. Throws fb::Error,
    // and a failed statement is not kept.
    std::shared_ptr<const core::fb::ResultSet> Seleziona(const core::ComandoSql &select);

private:
    friend class core::AmbitiAperti<CorsaConteggi>;
    core::Database *m_db = nullptr;
    std::unique_ptr<VociDipendenti> m_voci;
    std::map<std::pair<int, QString>, std::unique_ptr<DipendentiConteggio>> m_dipendenti;
    QHash<QString, std::shared_ptr<const core::fb::ResultSet>> m_letture;
};

// Reads the company's employees under the criterion into d, their sex from voci; false, listed, on failure.
[[nodiscard]] bool CaricaDipendentiConteggio(int azienda, const core::TFiltroDipendente &criterio,
                                             VociDipendenti &voci, DipendentiConteggio &d, QStringList &errori);

} // namespace vorkan::services::reports
