#pragma once

// How a workstation process of these tests talks to the test: one line a step on its
// standard output, flushed at once, for the test reads while it waits.

#include <QString>

#include <cstdio>

namespace vorkan::test {

inline void ScriviRiga(const QString &riga)
{
    std::fputs(riga.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

// A database's text of several lines as one.
inline QString SuUnaRiga(QString testo) { return testo.replace(u'\n', u" | "_qs); }

} // namespace vorkan::test
