/*
 * Builds SQL conditions and literals as text. Joined terms get no parentheses, so AND binds before
 * OR where a condition mixes both.
 */
#include "core/base/testosql.h"

namespace vorkan::core {

void AccodaAnd(QString &testo, const QString &termine)
{
    testo = testo.isEmpty() ? termine : testo + u" AND "_qs + termine;
}

void AccodaOr(QString &testo, const QString &termine)
{
    testo = testo.isEmpty() ? termine : testo + u" OR "_qs + termine;
}

QString QuotaTesto(const QString &testo)
{
    QString s = testo;
    s.replace(u'\'', u"''"_qs);
    return u'\'' + s + u'\'';
}

} // namespace vorkan::core
