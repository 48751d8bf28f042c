#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace vorkan::core {

// The zero date of the stored data (an unset date is written as 12/30/1899).
inline QDate DataZero() { return QDate(1899, 12, 30); }
// True for a null date and for the zero date.
inline bool IsDataZero(const QDate &d) { return !d.isValid() || d == DataZero(); }

// Formats a date or a moment with a format in the system's notation (d, dd, m, mm, mmm,
// mmmm, yy, yyyy, h, hh, n, nn, s, ss, z, zzz; quoted parts are copied). With
// zeroComeVuoto, a zero date gives the empty text. Month and day names are Italian.
QString FormattaData(const QString &formato, bool zeroComeVuoto, const QDate &data);
QString FormattaDataOra(const QString &formato, bool zeroComeVuoto, const QDateTime &momento);
// A time as "hh:nn:ss:zzz", the form the journal and the slave log store.
QString FormattaOraMillisecondi(const QTime &ora);

// Whole years from the birth date to the reference date (a null reference means today).
int CalcolaAnniTraDate(const QDate &nascita, const QDate &riferimento);

} // namespace vorkan::core
