#pragma once

#include "core/codes/tabelle.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <utility>

namespace vorkan::core {

template<class T> class AmbitiAperti;

// The code-table entries looked up by code while it lives (one composition, or a run of
// many): each (kind, code) is read once, at its first lookup, and every CercaVoceCodice
// on that database takes it from here, so the records' own lookups share it. It forgets
// what it read as soon as the connection writes anything, and it is not used inside a
// unit of work, whose reads may see rows not yet committed. Once two codes of a kind were
// read one by one, the next one reads the whole kind in one statement. Changes made on another
// connection while it lives are seen by the next run. Caches on one database nest: the
// outermost serves. nullptr is the data module's database; without one it does nothing.
class [[nodiscard]] CacheTabelle
{
public:
    explicit CacheTabelle(Database *db = nullptr);
    ~CacheTabelle();
    CacheTabelle(const CacheTabelle &) = delete;
    CacheTabelle &operator=(const CacheTabelle &) = delete;

    // The cache open on that database, nullptr when none is.
    static CacheTabelle *Aperta(Database *db);

    // As CercaVoceCodice, through the cache.
    [[nodiscard]] bool Cerca(TR_Tabelle &voce, int codice);

    // The codes by kind that lookups are about to ask for (a window's grids): every kind
    // those lookups would read whole is read now, all of them in one statement, so that
    // they give what they would give one by one, with fewer reads. False when that read
    // failed: the lookups then read as they would have.
    bool Prevedi(const QHash<int, QSet<int>> &codiciPerTipo);

private:
    friend class AmbitiAperti<CacheTabelle>;
    // Every entry of the kinds, by code, in m_voci; false when the read failed.
    bool leggiTipi(const QList<int> &tipi);
    // Forgets everything once the connection wrote.
    void dimenticaDopoScritture();

    Database *m_db = nullptr;
    quint64 m_scritture = 0;
    // nullptr: the kind has no single entry with the code.
    QHash<std::pair<int, int>, std::shared_ptr<const TR_Tabelle>> m_voci;
    // The codes of a kind read one by one so far: a grid's rows each ask for another code.
    QHash<int, int> m_lettePerCodice;
    QSet<int> m_tipiInteri;
};

// Loads into voce the single entry of its kind with that code, as Cerca does with a
// filter on the code alone, through the cache open on voce's database when there is one.
// False, voce unchanged, when the kind has no single entry with the code or the read fails
// (the error is then voce's last error).
[[nodiscard]] bool CercaVoceCodice(TR_Tabelle &voce, int codice);

} // namespace vorkan::core
