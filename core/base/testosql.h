#pragma once

#include <QString>

namespace vorkan::core {

// Appends a term to a condition: the term alone when the text is empty, else joined with " AND ".
void AccodaAnd(QString &testo, const QString &termine);
// The same with " OR ".
void AccodaOr(QString &testo, const QString &termine);

// A text as an SQL literal of dialect 1: between single quotes, embedded quotes doubled.
QString QuotaTesto(const QString &testo);

} // namespace vorkan::core
