#pragma once

#include "core/db/database.h"

#include <algorithm>
#include <vector>

namespace vorkan::core {

// The scopes of one kind (T, with a member m_db) open on this thread, outermost first: a
// database is used by one thread, and the outermost scope on it serves.
template<class T> class AmbitiAperti
{
public:
    // Registers the scope on db (nullptr: the data module's database) and gives that
    // database; nullptr, nothing registered, when there is none.
    static Database *Apri(T *ambito, Database *db)
    {
        Database *d = nullptr;
        try {
            d = DatabaseOPredefinito(db);
        } catch (const fb::Error &) {
            // No database: the reads fail on their own, there is nothing to keep.
            return nullptr;
        }
        s_aperti.push_back(ambito);
        return d;
    }
    static void Chiudi(T *ambito) { s_aperti.erase(std::remove(s_aperti.begin(), s_aperti.end(), ambito), s_aperti.end()); }
    // The outermost scope open on db, nullptr when none is.
    static T *Su(const Database *db)
    {
        const auto it = std::find_if(s_aperti.begin(), s_aperti.end(), [&](const T *a) { return a->m_db == db; });
        return it == s_aperti.end() ? nullptr : *it;
    }
    static bool Nessuno() { return s_aperti.empty(); }

private:
    inline static thread_local std::vector<T *> s_aperti;
};

} // namespace vorkan::core
