#pragma once

#include <QString>
#include <QStringList>

namespace vorkan::core {

// Splits an SQL script into statements: ';' ends a statement unless "SET TERM x ;"
// changed the terminator (for triggers and procedures); quoted texts are kept whole,
// comments dropped.
QStringList DividiScript(const QString &script);

} // namespace vorkan::core
