#pragma once

#include <QString>
#include <QStringList>

namespace vorkan::forms {

// The text's lines with more lines after them, as adding lines to a memo does.
inline QString ConRigheAggiunte(const QString &testo, const QStringList &righe)
{
    QStringList tutte;
    if (!testo.isEmpty())
        tutte = testo.split(u'\n');
    for (const QString &r : righe)
        tutte << r.split(u'\n');
    return tutte.join(u'\n');
}

} // namespace vorkan::forms
