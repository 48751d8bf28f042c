/*
 * Walks an SQL script once, gathering text until the current terminator closes a statement.
 */
#include "core/db/script.h"

#include <QRegularExpression>

namespace vorkan::core {

QStringList DividiScript(const QString &script)
{
    QStringList out;
    QString terminatore = u";"_qs;
    QString corrente;
    static const QRegularExpression setTerm(u"^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"_qs,
                                            QRegularExpression::CaseInsensitiveOption);
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = script.at(i);
        // Copied in one go, so a terminator or comment mark inside quotes has no effect. A doubled
        // quote needs no case of its own: 'it''s' is copied as 'it' and then 's'. Without a
        // closing quote the rest of the script is taken.
        if (c == u'\'' || c == u'"') {
            const qsizetype j = script.indexOf(c, i + 1);
            const qsizetype fine = j < 0 ? n : j + 1;
            corrente += script.mid(i, fine - i);
            i = fine;
            continue;
        }
        if (c == u'-' && i + 1 < n && script.at(i + 1) == u'-') {
            const qsizetype j = script.indexOf(u'\n', i);
            // Stops on the line break, not after it, so the words around the comment stay apart.
            i = j < 0 ? n : j;
            continue;
        }
        if (c == u'/' && i + 1 < n && script.at(i + 1) == u'*') {
            const qsizetype j = script.indexOf(u"*/"_qs, i + 2);
            i = j < 0 ? n : j + 2;
            continue;
        }
        if (script.mid(i, terminatore.size()) == terminatore) {
            const QString istruzione = corrente.trimmed();
            corrente.clear();
            i += terminatore.size();
            const QRegularExpressionMatch m = setTerm.match(istruzione);
            // SET TERM is obeyed but not returned: "SET TERM ^ ;" makes ^ the terminator, and "SET
            // TERM ; ^" brings the semicolon back.
            if (m.hasMatch())
                terminatore = m.captured(1);
            else if (!istruzione.isEmpty())
                out.append(istruzione);
            continue;
        }
        corrente += c;
        ++i;
    }
    if (!corrente.trimmed().isEmpty())
        out.append(corrente.trimmed());
    return out;
}

} // namespace vorkan::core
