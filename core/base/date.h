#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace vorkan::core {

// The zero date of the stored data (an unset date is written as 12/30/1899).
// By its day number: every zero-date check of every loaded date meets it.
constexpr QDate DataZero() { return QDate::fromJulianDay(2415019); }
// True for a null date and for the zero date.
inline bool IsDataZero(const QDate &d) { return !d.isValid() || d == DataZero(); }
// The same day, or both no date (null or zero).
inline bool StessaData(const QDate &a, const QDate &b) { return IsDataZero(a) ? IsDataZero(b) : a == b; }

// Formats a date or a moment with a format in the system's notation (d, dd, m, mm, mmm,
// mmmm, yy, yyyy, h, hh, n, nn, s, ss, z, zzz; quoted parts are copied). With
// zeroComeVuoto, a zero date gives the empty text. Month and day names are Italian.
QString FormattaData(const QString &formato, bool zeroComeVuoto, const QDate &data);
QString FormattaDataOra(const QString &formato, bool zeroComeVuoto, const QDateTime &momento);
// A time as "hh:nn:ss:zzz", the form the journal and the slave log store.
QString FormattaOraMillisecondi(const QTime &ora);

// Whole years from the birth date to the reference date (a null reference means today).
int CalcolaAnniTraDate(const QDate &nascita, const QDate &riferimento);
// The same, as the age at the reference date.
int CalcolaEta(const QDate &nascita, const QDate &riferimento);

// End minus start in whole days; 0 when the difference holds a fraction of a day (a time
// of day on one side only). A null date counts as the zero date.
int CalcolaGiorniTraDate(const QDateTime &inizio, const QDateTime &fine);
int CalcolaGiorniTraDate(const QDate &inizio, const QDate &fine);
// Months between the months of the two dates; the days play no part.
int CalcolaMesiTraDate(const QDate &inizio, const QDate &fine);

struct AnniMesiGiorni {
    int anni = 0;
    int mesi = 0;
    int giorni = 0;
};
// Years of 365 days and months of 30 (364 days are 0 years, 12 months, 4 days).
AnniMesiGiorni ConvertiGiorniAnniMesiGiorni(int giorni);

inline int GetAnno(const QDate &d) { return d.year(); }
inline int GetMese(const QDate &d) { return d.month(); }
inline int GetGiorno(const QDate &d) { return d.day(); }
inline int GetOra(const QDateTime &m) { return m.time().hour(); }
inline int GetMinuti(const QDateTime &m) { return m.time().minute(); }
inline int GetSecondi(const QDateTime &m) { return m.time().second(); }

// The date of an Italian d/m/yyyy text, whatever the system locale; a null date when
// the text is not a date. Never throws.
QDate ConvertiStringaData(const QString &testo);

} // namespace vorkan::core
