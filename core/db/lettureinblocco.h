#pragma once

#include "core/db/comandosql.h"
#include "core/db/fbclient.h"

#include <QHash>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

namespace vorkan::core {

class Database;
template<class T> class AmbitiAperti;

// While it lives (a run of many documents over the visits of one company, the multiple
// print) the record lists of the database read in blocks: a statement run again with the
// same values gives the rows it gave the first time, and a table read by one row of a
// group (a visit's rows within its company) is read once for the whole group, one
// statement instead of one per row. It forgets what it read as soon as the connection
// writes anything, and it is not used inside a unit of work, whose reads may see rows not
// yet committed; changes made on another connection while it lives are seen by the next
// run, as with CacheTabelle. Scopes on one database nest: the outermost serves. nullptr
// is the data module's database; without one it does nothing.
class [[nodiscard]] LettureInBlocco
{
public:
    // Rows of a result read earlier, by index, in the order the statement gave them.
    struct Righe {
        std::shared_ptr<const fb::ResultSet> risultato;
        std::vector<int> indici;
    };

    explicit LettureInBlocco(Database *db = nullptr);
    ~LettureInBlocco();
    LettureInBlocco(const LettureInBlocco &) = delete;
    LettureInBlocco &operator=(const LettureInBlocco &) = delete;

    // The scope serving the database now: nullptr when none is open or a unit of work is.
    static LettureInBlocco *Aperta(Database *db);

    // The rows of the SELECT, run at its first call with these values. Throws fb::Error,
    // and a failed statement is not kept.
    Righe Seleziona(const ComandoSql &select);
    // The rows of SELECT * FROM tabella WHERE colonnaGruppo = gruppo AND colonna = valore,
    // from one SELECT * FROM tabella WHERE colonnaGruppo = gruppo run at the first call for
    // the group. Neither query asks for an order, so both give a row's rows in the table's
    // own order. Throws fb::Error.
    Righe RighePer(const QString &tabella, const QString &colonnaGruppo, int gruppo, const QString &colonna,
                          int valore);

    // A value made from the run's readings (a record built from a wide row): made by crea
    // at the first call with the key and kept, as the rows are, until the connection
    // writes. crea gives a std::shared_ptr<const T>; a null one is not kept.
    template<class T, class Crea> std::shared_ptr<const T> Conservato(const QString &chiave, Crea crea)
    {
        verificaScritture();
        if (const auto it = m_conservati.find(chiave); it != m_conservati.end())
            return std::static_pointer_cast<const T>(it->second);
        std::shared_ptr<const T> fatto = crea();
        if (fatto)
            m_conservati.emplace(chiave, fatto);
        return fatto;
    }

private:
    friend class AmbitiAperti<LettureInBlocco>;
    struct Lettura {
        std::vector<Valore> parametri;
        Righe righe;
    };
    struct Gruppo {
        std::shared_ptr<const fb::ResultSet> risultato;
        std::unordered_map<int, Righe> perValore;
        Righe vuote;
    };

    void verificaScritture();

    Database *m_db = nullptr;
    quint64 m_scritture = 0;
    std::unordered_map<QString, std::vector<Lettura>> m_letture;
    // By table, group column, group and row column.
    std::unordered_map<QString, Gruppo> m_gruppi;
    std::unordered_map<QString, std::shared_ptr<const void>> m_conservati;
};

} // namespace vorkan::core
