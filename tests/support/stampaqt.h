/*
 * Prints strings in quotes and lists as {"a", "b"}; GoogleTest finds these overloads by
 * argument-dependent lookup, so they sit in Qt's own namespace.
 */
#pragma once

// Lets GoogleTest print Qt values in failure messages.

#include <QString>
#include <QStringList>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i)
        *os << (i ? ", " : "") << '"' << l.at(i).toStdString() << '"';
    *os << '}';
}
QT_END_NAMESPACE
