/*
 * Splits a cell text at its mark-up in one pass, giving each piece the bold and italic state in
 * force where it stands.
 */
#include "services/marcaturacella.h"

#include <QRegularExpression>

#include <algorithm>

namespace vorkan::services {

QList<PezzoCella> PezziCella(const QString &testo)
{
    QList<PezzoCella> pezzi;
    // Depths instead of flags, so nested marks work: in "<b>a<b>b</b>c</b>" the "c" is still bold.
    int grassetto = 0, corsivo = 0;
    const auto aggiungi = [&](QStringView t) {
        if (!t.isEmpty())
            pezzi.append({t.toString(), grassetto > 0, corsivo > 0, false});
    };
    // Most cells hold no mark-up: the pattern costs more than the rest.
    if (!testo.contains(u'<')) {
        aggiungi(testo);
        return pezzi;
    }
    static const QRegularExpression marca(u"<(/?)(b|i|br)\\s*(/?)>"_qs, QRegularExpression::CaseInsensitiveOption);
    qsizetype da = 0;
    for (QRegularExpressionMatchIterator it = marca.globalMatch(testo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool chiusa = !m.capturedView(1).isEmpty();
        const QString nome = m.captured(2).toLower();
        // "</br>" and "<b/>" are no mark-up a grid writes: kept as text.
        if ((nome == u"br" && chiusa) || (nome != u"br" && !m.capturedView(3).isEmpty()))
            continue;
        aggiungi(QStringView(testo).mid(da, m.capturedStart() - da));
        da = m.capturedEnd();
        if (nome == u"br")
            pezzi.append({{}, grassetto > 0, corsivo > 0, true});
        else
            (nome == u"b" ? grassetto : corsivo) += chiusa ? -1 : 1;
        // A stray end mark must not cancel a later start: in "</b>x<b>y" the depth returns to 0,
        // and "y" is bold.
        grassetto = std::max(grassetto, 0);
        corsivo = std::max(corsivo, 0);
    }
    aggiungi(QStringView(testo).mid(da));
    return pezzi;
}

} // namespace vorkan::services
