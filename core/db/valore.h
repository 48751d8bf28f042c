#pragma once

#include "core/base/date.h"
#include "core/base/money.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <variant>

namespace vorkan::core {

// One value that travels between a record and the database: a bound parameter on the
// way in, a typed column value on the way out.
class Valore
{
public:
    // A scaled integer: units * 10^-scala, as dialect 1 keeps NUMERIC(p<=9,s).
    struct Decimale {
        qint64 unita = 0;
        int scala = 0;
        bool operator==(const Decimale &) const = default;
    };
    // A date with its time of day (a DATE column of dialect 1).
    struct Momento {
        QDate data;
        QTime ora;
        bool operator==(const Momento &) const = default;
    };

    enum class Tipo { Nullo, Intero, Reale, Decimale, Importo, Testo, Data, Momento, Binario };

    Valore() = default;
    Valore(int v)
        : m_v(qint64(v))
    { }
    Valore(qint64 v)
        : m_v(v)
    { }
    Valore(double v)
        : m_v(v)
    { }
    Valore(Decimale v)
        : m_v(v)
    { }
    Valore(Money v)
        : m_v(v)
    { }
    Valore(const QString &v)
        : m_v(v)
    { }
    Valore(QString &&v)
        : m_v(std::move(v))
    { }
    Valore(const char16_t *v)
        : m_v(QString::fromUtf16(v))
    { }
    // A null date is the zero date (12/30/1899).
    Valore(const QDate &v)
        : m_v(v.isValid() ? v : DataZero())
    { }
    Valore(Momento v)
        : m_v(v)
    { }
    Valore(const QDateTime &v)
        : m_v(Momento{v.date(), v.time()})
    { }
    Valore(const QByteArray &v)
        : m_v(v)
    { }
    Valore(bool) = delete; // flags are written as 'S'/'N' texts: use Flag()

    static Valore Flag(bool v) { return Valore(v ? u"S"_qs : u"N"_qs); }
    // A stored secret (an encrypted password): bound as the text itself, but written as
    // '***' wherever it is shown (the last statement a record keeps, an error report).
    static Valore Riservato(const QString &testo)
    {
        Valore v(testo);
        v.m_riservato = true;
        return v;
    }

    Tipo tipo() const { return Tipo(m_v.index()); }
    bool isNull() const { return tipo() == Tipo::Nullo; }

    // Conversions for typed reads; a null gives the neutral value of the type.
    QString toString() const;
    qint64 toInt64() const;
    int toInt() const { return int(toInt64()); }
    double toDouble() const;
    // Decimals and doubles rounded to four decimals.
    Money toMoney() const;
    // The date part; the zero date and null give a null QDate.
    QDate toDate() const;
    QDateTime toDateTime() const;
    QByteArray toBytes() const;
    // True only for the stored flag 'S'.
    bool toFlag() const;

    // The value written the way the system writes SQL literals: texts quoted with quotes
    // doubled, dates 'mm/dd/yyyy', decimals with a point, NULL for null.
    QString Letterale() const;
    // The value as the generic search shows it: empty for null and the zero date, dates
    // dd/mm/yyyy, decimals with a comma.
    QString TestoGenerico() const;

    const auto &variante() const { return m_v; }
    // The values alone: a reserved text equals the same text read back.
    bool operator==(const Valore &altro) const { return m_v == altro.m_v; }

private:
    std::variant<std::monostate, qint64, double, Decimale, Money, QString, QDate, Momento, QByteArray> m_v;
    bool m_riservato = false;
};

} // namespace vorkan::core
