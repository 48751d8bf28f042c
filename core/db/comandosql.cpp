/*
 * Builds SQL text together with its bound values and the offset of each marker, so that values can
 * later be written into the text without parsing it. The appending methods extend these in step
 * and drop the cached literal form, which is rebuilt when next asked for. Copies share the two
 * vectors until one of them changes its own.
 */
#include "core/db/comandosql.h"

namespace vorkan::core {

ComandoSql &ComandoSql::Testo(const QString &frammento)
{
    // A '?' inside frammento gets no offset, so Letterale() leaves it as it stands.
    m_sql += frammento;
    m_letteraleValido = false;
    return *this;
}

ComandoSql &ComandoSql::Parametro(const Valore &valore)
{
    // Taken before the marker is appended, so the offset is that of the '?' itself: 4 after "a =
    // ".
    m_posizioni.modifica().push_back(m_sql.size());
    m_sql += u'?';
    m_letteraleValido = false;
    m_parametri.modifica().push_back(valore);
    return *this;
}

ComandoSql &ComandoSql::Accoda(const ComandoSql &altro)
{
    const std::vector<qsizetype> &posizioni = altro.m_posizioni.get();
    const std::vector<Valore> &valori = altro.m_parametri.get();
    if (!posizioni.empty()) {
        std::vector<qsizetype> &mie = m_posizioni.modifica();
        // Needs the length before altro's text is added: a marker at 4 appended to 10 characters
        // moves to 14.
        for (qsizetype p : posizioni)
            mie.push_back(p + m_sql.size());
    }
    if (!valori.empty()) {
        std::vector<Valore> &miei = m_parametri.modifica();
        miei.insert(miei.end(), valori.begin(), valori.end());
    }
    m_sql += altro.m_sql;
    m_letteraleValido = false;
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
    std::vector<qsizetype> posizioni;
    posizioni.reserve(parametri.size());
    for (qsizetype i = 0; i < c.m_sql.size(); ++i) {
        if (c.m_sql.at(i) == u'?')
            posizioni.push_back(i);
    }
    c.m_posizioni.imposta(std::move(posizioni));
    c.m_parametri.imposta(std::move(parametri));
    return c;
}

ComandoSql ComandoSql::ConValori(std::vector<Valore> valori) const
{
    Q_ASSERT(valori.size() == m_posizioni.get().size());
    ComandoSql c;
    c.m_sql = m_sql;
    // Shares the offsets instead of scanning the text again; the literal cache is not carried
    // over, as it holds the old values.
    c.m_posizioni = m_posizioni;
    c.m_parametri.imposta(std::move(valori));
    return c;
}

const QString &ComandoSql::Letterale() const
{
    if (!m_letteraleValido) {
        m_letterale.clear();
        qsizetype da = 0;
        const std::vector<qsizetype> &posizioni = m_posizioni.get();
        const std::vector<Valore> &parametri = m_parametri.get();
        // For "a = ? AND b = ?" the offsets are 4 and 14: "a = ", first value, " AND b = ", second
        // value. Starting again at offset + 1 skips the marker.
        for (size_t i = 0; i < posizioni.size(); ++i) {
            m_letterale += QStringView(m_sql).mid(da, posizioni[i] - da);
            m_letterale += parametri[i].Letterale();
            da = posizioni[i] + 1;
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

// No parentheses are added here or in AccodaAnd, so grouping mixed AND and OR terms is up to the
// caller.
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
