#include "core/base/testoriga.h"

#include <algorithm>

namespace vorkan::core {

namespace {

bool SpezzaRiga(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

} // namespace

QString SuUnaRiga(const QString &testo)
{
    if (std::none_of(testo.begin(), testo.end(), SpezzaRiga))
        return testo;
    QString riga;
    riga.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (!SpezzaRiga(testo[i])) {
            riga += testo[i];
            continue;
        }
        // A Windows line end is one break, as the CSV exports always wrote it.
        if (testo[i] == u'\r' && i + 1 < testo.size() && testo[i + 1] == u'\n')
            ++i;
        riga += u' ';
    }
    return riga;
}

} // namespace vorkan::core
