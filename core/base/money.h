#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>

namespace vorkan::core {

// An amount in fixed point with four decimals, like the currency type the stored
// amounts were made with. There is no constructor from double: doubles read from the
// database become amounts only through FromDoubleRounded.
class Money
{
public:
    static constexpr qint64 kScala = 10000;

    constexpr Money() = default;
    static constexpr Money FromUnits(qint64 unita)
    {
        Money m;
        m.m_unita = unita;
        return m;
    }
    // Rounds half away from zero to four decimals.
    static Money FromDoubleRounded(double valore);
    // A scaled integer (value * 10^-scale, scale >= 0), rounded to four decimals.
    static Money FromScaled(qint64 valore, int scala);
    // Parses "1234,56", "1.234,56" or "1234.56"; false on anything else.
    static bool Parse(const QString &testo, Money &risultato);

    constexpr qint64 Units() const { return m_unita; }
    double ToDouble() const { return double(m_unita) / kScala; }
    // Shortest form with a point ("12.5", "-3", "0.0001").
    QString ToSqlText() const;
    // Shortest form with a comma ("12,5").
    QString ToText() const;
    // Fixed decimals with a comma ("12,50").
    QString ToText(int decimali) const;
    // Fixed decimals with a point ("104.00"), the form of XML amounts.
    QString ToPointText(int decimali) const;
    Money Rounded(int decimali) const;

    constexpr Money operator+(Money o) const { return FromUnits(m_unita + o.m_unita); }
    constexpr Money operator-(Money o) const { return FromUnits(m_unita - o.m_unita); }
    constexpr Money operator-() const { return FromUnits(-m_unita); }
    Money &operator+=(Money o)
    {
        m_unita += o.m_unita;
        return *this;
    }
    Money &operator-=(Money o)
    {
        m_unita -= o.m_unita;
        return *this;
    }
    // The amount of a quantity ("nr."), exact.
    constexpr Money operator*(qint64 quantita) const { return FromUnits(m_unita * quantita); }
    // The amount of a measure that is no whole number (hours, to nine decimals), rounded
    // half away from zero to four decimals once, after the product.
    Money Times(double misura) const;
    // percentuale % of the amount ("4" or "4,5" as an amount), rounded half away from zero
    // to four decimals.
    Money Percent(Money percentuale) const;

    constexpr auto operator<=>(const Money &) const = default;

private:
    qint64 m_unita = 0;
};

} // namespace vorkan::core
