/*
 * Keeps the column names of TABELLE per connection, in a map guarded by one mutex. A kept set is
 * used only while the connection is open and still names the same database.
 */
#include "core/codes/colonnetabelle.h"

#include "core/db/catalogo.h"
#include "core/db/database.h"

#include <mutex>
#include <unordered_map>

namespace vorkan::core {

namespace {

// The name is kept with the columns because the map's key is just an address, which may later
// stand for another database.
struct Lettura {
    QString database;
    QSet<QString> colonne;
};

// Workstation threads each hold a connection of their own: the map is shared.
std::mutex g_mutex;
std::unordered_map<const Database *, Lettura> g_letture;

} // namespace

QSet<QString> ColonneTabelle(Database *db)
{
    db = DatabaseOPredefinito(db);
    const QString nome = db->DatabaseName();
    if (db->IsOpen()) {
        const std::lock_guard<std::mutex> blocco(g_mutex);
        const auto it = g_letture.find(db);
        if (it != g_letture.end() && it->second.database == nome)
            return it->second.colonne;
    }
    // Read with the mutex released, so a slow query does not hold up other threads.
    const QSet<QString> colonne = ColonneTabella(*db, u"TABELLE"_qs);
    const std::lock_guard<std::mutex> blocco(g_mutex);
    g_letture[db] = Lettura{nome, colonne};
    return colonne;
}

void DimenticaColonneTabelle(Database *db)
{
    const std::lock_guard<std::mutex> blocco(g_mutex);
    g_letture.erase(DatabaseOPredefinito(db));
}

} // namespace vorkan::core
