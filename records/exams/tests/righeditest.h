#pragma once

// The line lists that the print and exchange tests compare.

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace vorkan::test {

// The lines of a test-data file, without the empty one after the last line break.
inline QStringList RigheFile(const QString &percorso)
{
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << percorso.toStdString();
    QStringList righe = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    return righe;
}

// The lines of a fill with the line breaks inside values written as \r\n, as the
// golden files hold them.
inline QStringList RigheScritte(QStringList righe)
{
    for (QString &r : righe)
        r.replace(u"\r\n"_qs, u"\\r\\n"_qs);
    return righe;
}

// The value of the key's "key=value" line; "<assente>" when there is none.
inline QString ValoreRiga(const QStringList &righe, const QString &chiave)
{
    for (const QString &r : righe) {
        if (r.startsWith(chiave + u'='))
            return r.mid(chiave.size() + 1);
    }
    return u"<assente>"_qs;
}

} // namespace vorkan::test
