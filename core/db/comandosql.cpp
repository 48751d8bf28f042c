#include "core/db/comandosql.h"

namespace vorkan::core {

ComandoSql &ComandoSql::Testo(const QString &frammento)
{
    m_sql += frammento;
    m_letterale += frammento;
    return *this;
}

ComandoSql &ComandoSql::Parametro(const Valore &valore)
{
    m_sql += u'?';
    m_letterale += valore.Letterale();
    m_parametri.push_back(valore);
    return *this;
}

ComandoSql &ComandoSql::Accoda(const ComandoSql &altro)
{
    m_sql += altro.m_sql;
    m_letterale += altro.m_letterale;
    m_parametri.insert(m_parametri.end(), altro.m_parametri.begin(), altro.m_parametri.end());
    return *this;
}

void AccodaAnd(ComandoSql &condizione, const ComandoSql &termine)
{
    if (condizione.isEmpty())
        condizione = termine;
    else
        condizione.Testo(u" AND "_qs).Accoda(termine);
}

void AccodaOr(ComandoSql &condizione, const ComandoSql &termine)
{
    if (condizione.isEmpty())
        condizione = termine;
    else
        condizione.Testo(u" OR "_qs).Accoda(termine);
}

} // namespace vorkan::core
