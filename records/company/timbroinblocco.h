#pragma once

// The portable-copy setting that change stamps follow, read once for a run of many writes.

#include <optional>

namespace vorkan::core {
class Database;
template<class T> class AmbitiAperti;
} // namespace vorkan::core

namespace vorkan::records {

// While it lives, TimbroModificheAttivo on its database reads the setting at its first
// call and answers every later one from it, where each stamped write (a run of new visits
// makes hundreds) would read it again. A failed read is not kept. The run must not change
// the setting itself. Scopes on one database nest: the outermost serves. nullptr is the
// data module's database; without one it does nothing.
class [[nodiscard]] TimbroInBlocco
{
public:
    explicit TimbroInBlocco(core::Database *db = nullptr);
    ~TimbroInBlocco();
    TimbroInBlocco(const TimbroInBlocco &) = delete;
    TimbroInBlocco &operator=(const TimbroInBlocco &) = delete;

    // The scope open on the database, nullptr when none is.
    static TimbroInBlocco *Aperto(core::Database *db);

    std::optional<bool> attivo; // the answer read, once read

private:
    friend class core::AmbitiAperti<TimbroInBlocco>;
    core::Database *m_db = nullptr;
};

} // namespace vorkan::records
