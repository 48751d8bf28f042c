/*
 * Turns typed text into numbers, percentages and exam outcomes, reporting failure as 0, false,
 * nothing or an empty text. Decimal readings all pass through leggiNumero, which fixes the Italian
 * locale, while whole numbers are filtered by a pattern before conversion. TestoPercentuale chains
 * calculation and formatting, so a percentage that cannot be computed and a zero one both come out
 * empty.
 */
#include "core/base/conversioni_sicure.h"

#include "core/base/lettere.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace vorkan::core {

namespace {

// Italian numbers as typed: a decimal comma and no thousands separators.
bool leggiNumero(const QString &testo, double &valore)
{
    // Built once, at the first call. Rejecting the grouping point makes "1.234" a failure instead
    // of 1234.
    static const QLocale italiano = [] {
        QLocale l(QLocale::Italian, QLocale::Italy);
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        return l;
    }();
    bool ok = false;
    const double v = italiano.toDouble(testo.trimmed(), &ok);
    // QLocale also accepts "inf" and "nan", so they are turned away here; valore keeps its old
    // content on failure.
    if (!ok || !std::isfinite(v))
        return false;
    valore = v;
    return true;
}

} // namespace

int ConvertiStringaIntero(const QString &testo)
{
    static const QRegularExpression intero(u"^[+-]?[0-9]+$"_qs);
    // toInt alone would tolerate spaces around the digits. Digits too large for an int, such as
    // "2147483648", pass the pattern and become 0 below.
    if (!intero.match(testo).hasMatch())
        return 0;
    bool ok = false;
    const int v = testo.toInt(&ok, 10);
    return ok ? v : 0;
}

std::optional<int> ConvertiStringaInteroNonNegativo(const QString &testo)
{
    static const QRegularExpression intero(u"^[+]?[0-9]+$"_qs);
    if (!intero.match(testo).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int v = testo.toInt(&ok, 10);
    return ok ? std::optional<int>(v) : std::nullopt;
}

double ConvertiStringaInFloat(const QString &testo)
{
    double v = 0;
    return leggiNumero(testo, v) ? v : 0;
}

bool CalcolaPercentuale(const QString &numeratore, const QString &denominatore, double &valore)
{
    double n = 0;
    double d = 0;
    // Instruments and users store either separator, never a grouping: a point is a comma.
    const auto decimale = [](const QString &t) { return QString(t).replace(u'.', u','); };
    if (!leggiNumero(decimale(numeratore), n) || !leggiNumero(decimale(denominatore), d) || d == 0)
        return false;
    valore = n / d * 100;
    return true;
}

QString FormattaPercentuale(double valore)
{
    // Rounding comes first, so 0.04 becomes "0.0", then "0", and ends as an empty text; -0.4 ends
    // as "-,4".
    QString testo = QString::number(valore, 'f', 1);
    if (testo.endsWith(u".0"_qs))
        testo.chop(2);
    // "#" prints no digit of its own: no zero before the comma, nothing for zero.
    if (testo == u"0"_qs || testo == u"-0"_qs)
        return {};
    if (testo.startsWith(u"0."_qs))
        testo.remove(0, 1);
    else if (testo.startsWith(u"-0."_qs))
        testo.remove(1, 1);
    return testo.replace(u'.', u',');
}

QString TestoPercentuale(const QString &numeratore, const QString &denominatore)
{
    double valore = 0;
    return CalcolaPercentuale(numeratore, denominatore, valore) ? FormattaPercentuale(valore) : QString();
}

int ConvertiEsitoEsame(const QString &esito)
{
    const QString t = esito.toUpper();
    if (t.contains(u"EX"))
        return 3;
    if (t.contains(u"NO"))
        return 2;
    return esito.trimmed().isEmpty() ? 0 : 1;
}

QString FormattaMaiuscolaIniziale(const QString &testo)
{
    if (testo.isEmpty())
        return {};
    return MaiuscoloAZ(testo.left(1)) + MinuscoloAZ(testo.mid(1));
}

} // namespace vorkan::core
