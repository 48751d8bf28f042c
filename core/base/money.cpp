/*
 * Does fixed-point arithmetic on a qint64 count of ten-thousandths, so 12,5 is held as 125000
 * units. Integer rounding goes through the two dividers below, and text output goes through
 * testoBreve. Products that may outgrow 64 bits are formed in Int128 and narrowed only after the
 * division.
 */
#include "core/base/money.h"

#include <QRegularExpression>

#include <cmath>

namespace vorkan::core {

namespace {

// Products of two amounts need more than 64 bits before they are scaled back.
__extension__ typedef __int128 Int128;

// An n of zero or less gives 1; 18 is the largest n whose power fits in qint64.
qint64 potenza10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Divides rounding half away from zero.
qint64 dividiArrotondando(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    const qint64 r = a % b;
    // b must be positive. The sign is taken from a because q can be 0: -7 / 10 leaves q = 0 and r
    // = -7, and 14 >= 10 gives -1.
    if (2 * (r < 0 ? -r : r) >= b)
        return a < 0 ? q - 1 : q + 1;
    return q;
}

qint64 dividiArrotondando128(Int128 a, Int128 b)
{
    const Int128 q = a / b;
    const Int128 r = a % b;
    if (2 * (r < 0 ? -r : r) >= b)
        return qint64(a < 0 ? q - 1 : q + 1);
    return qint64(q);
}

QString testoBreve(qint64 unita, QChar separatore)
{
    const bool negativo = unita < 0;
    // Adding 1 before the negation keeps the lowest qint64 from overflowing when its sign is
    // changed.
    const quint64 assoluto = negativo ? quint64(-(unita + 1)) + 1 : quint64(unita);
    QString intero = QString::number(assoluto / Money::kScala);
    // The padding keeps the place value: 5 units become "0005", while 5000 units become "5000",
    // cut to "5" below.
    QString decimali = QString::number(assoluto % Money::kScala).rightJustified(4, u'0');
    while (decimali.endsWith(u'0'))
        decimali.chop(1);
    QString s = negativo ? u"-"_qs + intero : intero;
    if (!decimali.isEmpty())
        s += separatore + decimali;
    return s;
}

} // namespace

Money Money::FromDoubleRounded(double valore) { return FromUnits(qint64(std::llround(valore * kScala))); }

Money Money::FromScaled(qint64 valore, int scala)
{
    // 1234 at scale 2 becomes 123400 units (12,34); 1234567 at scale 6 is divided by 100 and
    // rounds to 12346 units (1,2346).
    if (scala <= 4)
        return FromUnits(valore * potenza10(4 - scala));
    return FromUnits(dividiArrotondando(valore, potenza10(scala - 4)));
}

bool Money::Parse(const QString &testo, Money &risultato)
{
    // Tried first, so "1.234" is read as 1234; "12.5" has no group of three digits and falls to
    // conPunto.
    static const QRegularExpression conVirgola(u"^\\s*([+-]?)(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?\\s*$"_qs);
    static const QRegularExpression conPunto(u"^\\s*([+-]?)(\\d+)\\.(\\d+)\\s*$"_qs);
    QRegularExpressionMatch m = conVirgola.match(testo);
    QString intero, decimali, segno;
    if (m.hasMatch()) {
        segno = m.captured(1);
        intero = m.captured(2).remove(u'.');
        decimali = m.captured(3);
    } else if ((m = conPunto.match(testo)).hasMatch()) {
        segno = m.captured(1);
        intero = m.captured(2);
        decimali = m.captured(3);
    } else {
        return false;
    }
    bool ok = false;
    const qint64 parteIntera = intero.toLongLong(&ok);
    if (!ok)
        return false;
    qint64 unita = parteIntera * kScala;
    if (!decimali.isEmpty()) {
        const int cifre = int(decimali.size());
        // Eighteen digits fit in qint64, later ones are dropped. The rounding may carry: in
        // "1,99999" the decimals become 10000 units, and the amount is 2.
        const qint64 d = decimali.left(18).toLongLong(&ok);
        if (!ok)
            return false;
        unita += FromScaled(d, std::min(cifre, 18)).Units();
    }
    risultato = FromUnits(segno == u"-"_qs ? -unita : unita);
    return true;
}

QString Money::ToSqlText() const { return testoBreve(m_unita, u'.'); }

QString Money::ToText() const { return testoBreve(m_unita, u','); }

QString Money::ToText(int decimali) const
{
    // After the rounding no more than decimali digits remain, so the padding count below is never
    // negative.
    const Money r = Rounded(decimali);
    QString s = testoBreve(r.m_unita, u',');
    if (decimali <= 0)
        return s;
    int virgola = int(s.indexOf(u','));
    if (virgola < 0) {
        s += u',';
        virgola = int(s.size()) - 1;
    }
    const int presenti = int(s.size()) - virgola - 1;
    return s + QString(decimali - presenti, u'0');
}

QString Money::ToPointText(int decimali) const { return ToText(decimali).replace(u',', u'.'); }

Money Money::Times(double misura) const
{
    // Through the decimal text of the measure to nine decimals, so that 2.5 hours are 2.5
    // and not the double nearest to it, and a third of an hour is not cut to four decimals
    // before the price is applied: the product alone is rounded.
    constexpr int kCifre = 9;
    QString testo = QString::number(misura, 'f', kCifre);
    const qsizetype punto = testo.indexOf(u'.');
    if (punto >= 0)
        testo.remove(punto, 1);
    bool ok = false;
    // Fails for infinities, NaN and measures too large for 64 bits once scaled; the plain double
    // product then takes over.
    const qint64 scalata = testo.toLongLong(&ok);
    if (!ok)
        return FromDoubleRounded(ToDouble() * misura);
    return FromUnits(dividiArrotondando128(Int128(m_unita) * scalata, Int128(potenza10(kCifre))));
}

Money Money::Percent(Money percentuale) const
{
    // 4 % of 100,00 is 1000000 * 40000 / 1000000 = 40000 units, or 4,00; kScala takes out the
    // percentage's own scale.
    return FromUnits(dividiArrotondando128(Int128(m_unita) * percentuale.m_unita, Int128(100) * kScala));
}

Money Money::Rounded(int decimali) const
{
    if (decimali >= 4)
        return *this;
    const qint64 passo = potenza10(4 - std::max(decimali, 0));
    return FromUnits(dividiArrotondando(m_unita, passo) * passo);
}

} // namespace vorkan::core
