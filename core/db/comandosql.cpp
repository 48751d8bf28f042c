#include "core/db/comandosql.h"

namespace vorkan::core {

ComandoSql &ComandoSql::Testo(const QString &frammento)
{
    m_sql += frammento;
    m_letteraleValido = false;
    return *this;
}

ComandoSql &ComandoSql::Parametro(const Valore &valore)
{
    m_posizioni.push_back(m_sql.size());
    m_sql += u'?';
    m_letteraleValido = false;
    m_parametri.push_back(valore);
    return *this;
}

ComandoSql &ComandoSql::Accoda(const ComandoSql &altro)
{
    for (qsizetype p : altro.m_posizioni)
        m_posizioni.push_back(p + m_sql.size());
    m_sql += altro.m_sql;
    m_letteraleValido = false;
    m_parametri.insert(m_parametri.end(), altro.m_parametri.begin(), altro.m_parametri.end());
    return *this;
}

ComandoSql &ComandoSql::Elenco(const QList<int> &valori)
{
    Testo(u"("_qs);
    for (qsizetype i = 0; i < valori.size(); ++i) {
        if (i > 0)
            Testo(u", "_qs);
        Parametro(valori.at(i));
    }
    return Testo(u")"_qs);
}

ComandoSql ComandoSql::ConParametri(QString sql, std::vector<Valore> parametri)
{
    ComandoSql c;
    c.m_sql = std::move(sql);
    c.m_parametri = std::move(parametri);
    c.m_posizioni.reserve(c.m_parametri.size());
    for (qsizetype i = 0; i < c.m_sql.size(); ++i) {
        if (c.m_sql.at(i) == u'?')
            c.m_posizioni.push_back(i);
    }
    return c;
}

const QString &ComandoSql::Letterale() const
{
    if (!m_letteraleValido) {
        m_letterale.clear();
        qsizetype da = 0;
        for (size_t i = 0; i < m_posizioni.size(); ++i) {
            m_letterale += QStringView(m_sql).mid(da, m_posizioni[i] - da);
            m_letterale += m_parametri[i].Letterale();
            da = m_posizioni[i] + 1;
        }
        m_letterale += QStringView(m_sql).mid(da);
        m_letteraleValido = true;
    }
    return m_letterale;
}

// An empty term (a rule that keeps every row) adds nothing, not a dangling " AND ".
void AccodaAnd(ComandoSql &condizione, const ComandoSql &termine)
{
    if (termine.isEmpty())
        return;
    if (condizione.isEmpty())
        condizione = termine;
    else
        condizione.Testo(u" AND "_qs).Accoda(termine);
}

void AccodaOr(ComandoSql &condizione, const ComandoSql &termine)
{
    if (termine.isEmpty())
        return;
    if (condizione.isEmpty())
        condizione = termine;
    else
        condizione.Testo(u" OR "_qs).Accoda(termine);
}

} // namespace vorkan::core
