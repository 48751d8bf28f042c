/*
 * Formats dates and times from a pattern and computes ages and differences between dates. The
 * public formatters choose the date and time to show, then hand over to formatta, which reads the
 * pattern one run of equal letters at a time. The day and month differences count a null date as
 * the zero date, while the age functions give 0 without a birth date.
 */
#include "core/base/date.h"

#include <QRegularExpression>

#include <array>

namespace vorkan::core {

namespace {

const std::array<const char16_t *, 12> kMesiMinuscoli = {u"gennaio",   u"febbraio", u"marzo",    u"aprile",
                                                         u"maggio",    u"giugno",   u"luglio",   u"agosto",
                                                         u"settembre", u"ottobre",  u"novembre", u"dicembre"};
// Qt numbers the days from 1 for Monday, hence this order and the minus 1 at the lookup.
const std::array<const char16_t *, 7> kGiorni = {u"lunedì",  u"martedì", u"mercoledì", u"giovedì",
                                                 u"venerdì", u"sabato",  u"domenica"};

QString dueCifre(int n) { return QString::number(n).rightJustified(2, u'0'); }

// Counts how many times the character c repeats from position i (case-insensitive).
int ripetizioni(const QString &f, qsizetype i, QChar c)
{
    // Only the pattern's side is lowered, so c must already be lower case.
    int n = 0;
    while (i + n < f.size() && f.at(i + n).toLower() == c)
        ++n;
    return n;
}

QString formatta(const QString &formato, const QDate &d, const QTime &t)
{
    QString out;
    bool dopoOra = false; // "m" right after an hour means minutes, as in the original notation
    for (qsizetype i = 0; i < formato.size();) {
        const QChar c = formato.at(i).toLower();
        if (formato.at(i) == u'\'' || formato.at(i) == u'"') {
            const QChar q = formato.at(i);
            qsizetype j = formato.indexOf(q, i + 1);
            // An unclosed quote copies the rest of the pattern and ends the loop.
            if (j < 0)
                j = formato.size();
            out += formato.mid(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        // At least 1, because c was read at i, so the loop always advances. A longer run is used
        // up whole: "yyyyy" writes one year.
        const int n = ripetizioni(formato, i, c);
        if (c == u'y') {
            out += n >= 3 ? QString::number(d.year()).rightJustified(4, u'0') : dueCifre(d.year() % 100);
        } else if (c == u'm' && !dopoOra) {
            if (n >= 4)
                out += QString::fromUtf16(kMesiMinuscoli[d.month() - 1]);
            else if (n == 3)
                out += QString::fromUtf16(kMesiMinuscoli[d.month() - 1]).left(3);
            else
                out += n == 2 ? dueCifre(d.month()) : QString::number(d.month());
        } else if (c == u'd') {
            if (n >= 4)
                out += QString::fromUtf16(kGiorni[d.dayOfWeek() - 1]);
            else if (n == 3)
                out += QString::fromUtf16(kGiorni[d.dayOfWeek() - 1]).left(3);
            else
                out += n == 2 ? dueCifre(d.day()) : QString::number(d.day());
        } else if (c == u'h') {
            out += n >= 2 ? dueCifre(t.hour()) : QString::number(t.hour());
        } else if (c == u'n' || (c == u'm' && dopoOra)) {
            out += n >= 2 ? dueCifre(t.minute()) : QString::number(t.minute());
        } else if (c == u's') {
            out += n >= 2 ? dueCifre(t.second()) : QString::number(t.second());
        } else if (c == u'z') {
            out += n >= 3 ? QString::number(t.msec()).rightJustified(3, u'0') : QString::number(t.msec());
        } else {
            out += QString(formato.at(i)).repeated(n);
        }
        // Colons and spaces keep the flag, so "hh:mm" shows minutes. Any other run clears it: in
        // "hh:nn mm" the last part is the month. Quoted text leaves it unchanged.
        if (c == u'h')
            dopoOra = true;
        else if (c != u':' && c != u' ')
            dopoOra = false;
        i += n;
    }
    return out;
}

} // namespace

QString FormattaData(const QString &formato, bool zeroComeVuoto, const QDate &data)
{
    // A null date has month 0 and would index the name tables at -1, so DataZero replaces it:
    // "dd/mm/yyyy" then gives 30/12/1899.
    if (IsDataZero(data))
        return zeroComeVuoto ? QString() : formatta(formato, DataZero(), QTime(0, 0));
    return formatta(formato, data, QTime(0, 0));
}

QString FormattaDataOra(const QString &formato, bool zeroComeVuoto, const QDateTime &momento)
{
    if (!momento.isValid() || IsDataZero(momento.date())) {
        if (zeroComeVuoto)
            return {};
        // A valid moment on the zero date still shows its own time.
        return formatta(formato, DataZero(), momento.isValid() ? momento.time() : QTime(0, 0));
    }
    return formatta(formato, momento.date(), momento.time());
}

QString FormattaOraMillisecondi(const QTime &ora) { return formatta(u"hh:nn:ss:zzz"_qs, DataZero(), ora); }

int CalcolaAnniTraDate(const QDate &nascita, const QDate &riferimento)
{
    if (IsDataZero(nascita))
        return 0;
    const QDate rif = IsDataZero(riferimento) ? QDate::currentDate() : riferimento;
    if (!nascita.isValid() || !rif.isValid())
        return 0;
    // From here on the years differ by at least one, so the result cannot be negative.
    if (nascita.year() >= rif.year())
        return 0;
    const int anni = rif.year() - nascita.year();
    if (nascita.month() < rif.month())
        return anni;
    if (nascita.month() > rif.month())
        return anni - 1;
    // Born 15/06/1980, at 14/06/2020: 40 less 1 is 39. A birthday on 29 February counts from 1
    // March in common years.
    return rif.day() < nascita.day() ? anni - 1 : anni;
}

int CalcolaEta(const QDate &nascita, const QDate &riferimento) { return CalcolaAnniTraDate(nascita, riferimento); }

namespace {
// Qt's daysTo returns 0 if either date is invalid, which would hide the distance.
QDate oZero(const QDate &d) { return d.isValid() ? d : DataZero(); }
} // namespace

int CalcolaGiorniTraDate(const QDateTime &inizio, const QDateTime &fine)
{
    // Wall-clock difference, as the stored values carry no time zone.
    constexpr qint64 kGiorno = 86400000;
    const QDate da = oZero(inizio.date());
    const QDate a = oZero(fine.date());
    const QTime oraDa = inizio.isValid() ? inizio.time() : QTime(0, 0);
    const QTime oraA = fine.isValid() ? fine.time() : QTime(0, 0);
    // The time part may be negative: day 1 at 18:00 to day 3 at 06:00 is two days less 12 hours,
    // not a whole number of days, so the result is 0. 64 bits are needed, as 25 days of
    // milliseconds overflow an int.
    const qint64 ms = da.daysTo(a) * kGiorno + oraDa.msecsTo(oraA);
    if (ms % kGiorno != 0)
        return 0;
    return int(ms / kGiorno);
}

int CalcolaGiorniTraDate(const QDate &inizio, const QDate &fine) { return int(oZero(inizio).daysTo(oZero(fine))); }

int CalcolaMesiTraDate(const QDate &inizio, const QDate &fine)
{
    const QDate da = oZero(inizio);
    const QDate a = oZero(fine);
    // 31 January to 1 February gives 1; an end before the start gives a negative count.
    return (a.year() - da.year()) * 12 + (a.month() - da.month());
}

AnniMesiGiorni ConvertiGiorniAnniMesiGiorni(int giorni)
{
    AnniMesiGiorni r;
    // 400 days give 1 year, then 35 left: 1 month and 5 days. The three parts always add back up
    // to the input.
    r.anni = giorni / 365;
    r.mesi = (giorni % 365) / 30;
    r.giorni = (giorni % 365) % 30;
    return r;
}

QDate ConvertiStringaData(const QString &testo)
{
    static const QRegularExpression forma(u"^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"_qs);
    const QRegularExpressionMatch m = forma.match(testo);
    if (!m.hasMatch())
        return {};
    // The pattern checks only the shape; a day such as 31/02/2020 gives an invalid QDate here.
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

} // namespace vorkan::core
