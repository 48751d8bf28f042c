#include "core/db/valore.h"

#include "core/base/date.h"
#include "core/base/testosql.h"

#include <cmath>

namespace vorkan::core {

namespace {

template<class... F> struct Visitatore : F... {
    using F::operator()...;
};
// clang before 17 deduces no aggregate's arguments by itself.
template<class... F> Visitatore(F...) -> Visitatore<F...>;

// The shortest text of a double, like the system's float-to-text, with the given separator.
QString testoReale(double v, QChar separatore)
{
    QString s = QString::number(v, 'g', 15);
    if (s.contains(u'e')) {
        s = s.toUpper();
    }
    if (separatore != u'.')
        s.replace(u'.', separatore);
    return s;
}

QString testoDecimale(const Valore::Decimale &d, QChar separatore)
{
    if (d.scala <= 0)
        return QString::number(d.unita);
    const bool negativo = d.unita < 0;
    QString cifre = QString::number(negativo ? -d.unita : d.unita).rightJustified(d.scala + 1, u'0');
    QString intero = cifre.left(cifre.size() - d.scala);
    QString decimali = cifre.right(d.scala);
    while (decimali.endsWith(u'0'))
        decimali.chop(1);
    QString s = negativo ? u"-"_qs + intero : intero;
    if (!decimali.isEmpty())
        s += separatore + decimali;
    return s;
}

double potenza10(int n) { return std::pow(10.0, n); }

} // namespace

QString Valore::toString() const
{
    return std::visit(Visitatore{
                          [](std::monostate) { return QString(); },
                          [](qint64 v) { return QString::number(v); },
                          [](double v) { return testoReale(v, u'.'); },
                          [](const Decimale &d) { return testoDecimale(d, u'.'); },
                          [](const Money &m) { return m.ToSqlText(); },
                          [](const QString &s) { return s; },
                          [](const QDate &d) { return FormattaData(u"dd/mm/yyyy"_qs, true, d); },
                          [](const Momento &m) { return FormattaData(u"dd/mm/yyyy"_qs, true, m.data); },
                          [](const QByteArray &b) { return QString::fromUtf8(b); },
                      },
                      m_v);
}

qint64 Valore::toInt64() const
{
    return std::visit(Visitatore{
                          [](std::monostate) { return qint64(0); },
                          [](qint64 v) { return v; },
                          [](double v) { return qint64(std::llround(v)); },
                          [](const Decimale &d) { return qint64(std::llround(double(d.unita) / potenza10(d.scala))); },
                          [](const Money &m) { return m.Rounded(0).Units() / Money::kScala; },
                          [](const QString &s) { return s.trimmed().toLongLong(); },
                          [](const QDate &) { return qint64(0); },
                          [](const Momento &) { return qint64(0); },
                          [](const QByteArray &b) { return b.trimmed().toLongLong(); },
                      },
                      m_v);
}

double Valore::toDouble() const
{
    return std::visit(Visitatore{
                          [](std::monostate) { return 0.0; },
                          [](qint64 v) { return double(v); },
                          [](double v) { return v; },
                          [](const Decimale &d) { return double(d.unita) / potenza10(d.scala); },
                          [](const Money &m) { return m.ToDouble(); },
                          [](const QString &s) {
                              QString t = s.trimmed();
                              t.replace(u',', u'.');
                              return t.toDouble();
                          },
                          [](const QDate &) { return 0.0; },
                          [](const Momento &) { return 0.0; },
                          [](const QByteArray &) { return 0.0; },
                      },
                      m_v);
}

Money Valore::toMoney() const
{
    return std::visit(Visitatore{
                          [](std::monostate) { return Money(); },
                          [](qint64 v) { return Money::FromUnits(v * Money::kScala); },
                          [](double v) { return Money::FromDoubleRounded(v); },
                          [](const Decimale &d) { return Money::FromScaled(d.unita, d.scala); },
                          [](const Money &m) { return m; },
                          [](const QString &s) {
                              Money m;
                              return Money::Parse(s, m) ? m : Money();
                          },
                          [](const QDate &) { return Money(); },
                          [](const Momento &) { return Money(); },
                          [](const QByteArray &) { return Money(); },
                      },
                      m_v);
}

QDate Valore::toDate() const
{
    if (const auto *d = std::get_if<QDate>(&m_v))
        return IsDataZero(*d) ? QDate() : *d;
    if (const auto *m = std::get_if<Momento>(&m_v))
        return IsDataZero(m->data) ? QDate() : m->data;
    return {};
}

QDateTime Valore::toDateTime() const
{
    if (const auto *d = std::get_if<QDate>(&m_v))
        return IsDataZero(*d) ? QDateTime() : QDateTime(*d, QTime(0, 0));
    if (const auto *m = std::get_if<Momento>(&m_v))
        return IsDataZero(m->data) && (!m->ora.isValid() || m->ora == QTime(0, 0)) ? QDateTime()
                                                                                   : QDateTime(m->data, m->ora);
    return {};
}

bool Valore::toFlag() const
{
    // Compared where it is held: a loaded row reads several flags.
    if (const auto *s = std::get_if<QString>(&m_v))
        return s->size() == 1 && s->front() == u'S';
    if (const auto *b = std::get_if<QByteArray>(&m_v))
        return *b == "S";
    return false;
}

QByteArray Valore::toBytes() const
{
    if (const auto *b = std::get_if<QByteArray>(&m_v))
        return *b;
    return toString().toUtf8();
}

QString Valore::Letterale() const
{
    if (m_riservato)
        return u"'***'"_qs;
    return std::visit(Visitatore{
                          [](std::monostate) { return u"NULL"_qs; },
                          [](qint64 v) { return QString::number(v); },
                          [](double v) { return testoReale(v, u'.'); },
                          [](const Decimale &d) { return testoDecimale(d, u'.'); },
                          [](const Money &m) { return m.ToSqlText(); },
                          [](const QString &s) { return QuotaTesto(s); },
                          [](const QDate &d) { return QuotaTesto(FormattaData(u"mm/dd/yyyy"_qs, false, d)); },
                          [](const Momento &m) {
                              if (!m.ora.isValid() || m.ora == QTime(0, 0))
                                  return QuotaTesto(FormattaData(u"mm/dd/yyyy"_qs, false, m.data));
                              return QuotaTesto(FormattaData(u"mm/dd/yyyy"_qs, false, m.data) + u' '
                                                + FormattaOraMillisecondi(m.ora));
                          },
                          [](const QByteArray &b) { return QuotaTesto(QString::fromUtf8(b)); },
                      },
                      m_v);
}

QString Valore::TestoGenerico() const
{
    if (m_riservato)
        return u"***"_qs;
    return std::visit(Visitatore{
                          [](std::monostate) { return QString(); },
                          [](qint64 v) { return QString::number(v); },
                          [](double v) { return testoReale(v, u','); },
                          [](const Decimale &d) { return testoDecimale(d, u','); },
                          [](const Money &m) { return m.ToText(); },
                          [](const QString &s) { return s; },
                          [](const QDate &d) { return FormattaData(u"dd/mm/yyyy"_qs, true, d); },
                          [](const Momento &m) { return FormattaData(u"dd/mm/yyyy"_qs, true, m.data); },
                          [](const QByteArray &b) { return QString::fromUtf8(b); },
                      },
                      m_v);
}

} // namespace vorkan::core
