#pragma once

#include "core/db/valore.h"

#include <QString>

#include <memory>
#include <vector>

namespace vorkan::core {

// A value shared by the copies of its holder, copied when one of them changes it.
template<class T> class Condiviso
{
public:
    const T &get() const
    {
        static const T vuoto;
        return m_p ? *m_p : vuoto;
    }
    T &modifica()
    {
        if (!m_p)
            m_p = std::make_shared<T>();
        else if (m_p.use_count() > 1)
            m_p = std::make_shared<T>(*m_p);
        return *m_p;
    }
    void imposta(T valore) { m_p = std::make_shared<T>(std::move(valore)); }

private:
    std::shared_ptr<T> m_p;
};

// A statement with its bound parameters, and beside it the same statement with the
// values written as literals, which is what the system shows as "last statement".
class ComandoSql
{
public:
    ComandoSql() = default;
    // A statement without parameters.
    ComandoSql(const QString &sql)
        : m_sql(sql)
    { }
    ComandoSql(const char16_t *sql)
        : ComandoSql(QString::fromUtf16(sql))
    { }

    // Generated SQL whose '?' markers (none inside quotes) take the parameters in order.
    static ComandoSql ConParametri(QString sql, std::vector<Valore> parametri);
    // The same text and markers with these values bound, one per marker.
    ComandoSql ConValori(std::vector<Valore> valori) const;
    // Appends SQL text.
    ComandoSql &Testo(const QString &frammento);
    // Appends a parameter marker bound to the value.
    ComandoSql &Parametro(const Valore &valore);
    // Appends another statement fragment with its parameters.
    ComandoSql &Accoda(const ComandoSql &altro);
    // Appends "(?, ?, ...)" with one bound parameter per value, for an IN condition.
    ComandoSql &Elenco(const QList<int> &valori);

    const QString &sql() const { return m_sql; }
    const std::vector<Valore> &parametri() const { return m_parametri.get(); }
    const QString &Letterale() const;
    bool isEmpty() const { return m_sql.isEmpty(); }

private:
    QString m_sql;
    // Shared by copies: a record keeps its last statement and its query the one it runs,
    // an insert's markers are those of its table's text.
    Condiviso<std::vector<Valore>> m_parametri;
    Condiviso<std::vector<qsizetype>> m_posizioni;
    mutable QString m_letterale;
    mutable bool m_letteraleValido = false;
};

// Appends a term to a condition: the term alone when empty, else joined with " AND ".
void AccodaAnd(ComandoSql &condizione, const ComandoSql &termine);
void AccodaOr(ComandoSql &condizione, const ComandoSql &termine);

} // namespace vorkan::core
