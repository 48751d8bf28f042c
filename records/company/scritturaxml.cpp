#include "records/company/scritturaxml.h"

#include "core/base/date.h"
#include "core/base/testoxml.h"
#include "core/files/documentoxml.h"

#include <QByteArray>
#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

namespace {

// The text in UTF-8, NUL-terminated, in the buffer when it fits: exports write hundreds of
// thousands of short children, and a heap copy each would cost more than the child. What
// XML 1.0 does not allow is left out, so the file reads back in a strict parser.
const char *Utf8(const QString &testo, std::array<char, 256> &buffer, QByteArray &grande)
{
    size_t n = 0;
    for (QChar c : testo) {
        if (c.unicode() >= 0x80 || c.unicode() < 0x20 || n + 1 >= buffer.size()) {
            grande = SenzaCaratteriNonXml(testo).toUtf8();
            return grande.constData();
        }
        buffer[n++] = char(c.unicode());
    }
    buffer[n] = 0;
    return buffer.data();
}

} // namespace

void FiglioXML(pugi::xml_node nodo, const char *nome, const QString &testo)
{
    pugi::xml_node e = nodo.append_child(nome);
    if (testo.isEmpty())
        return;
    std::array<char, 256> buffer;
    QByteArray grande;
    e.text().set(Utf8(testo, buffer, grande));
}

void FiglioXML(pugi::xml_node nodo, const char *nome, qint64 numero)
{
    std::array<char, 24> buffer{};
    const auto fine = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, numero);
    *fine.ptr = 0;
    nodo.append_child(nome).text().set(buffer.data());
}

void FiglioXML(pugi::xml_node nodo, const char *nome, int numero) { FiglioXML(nodo, nome, qint64(numero)); }

void FiglioFlagXML(pugi::xml_node nodo, const char *nome, bool flag)
{
    nodo.append_child(nome).text().set(flag ? "S" : "N");
}

QString DecimaleXML(double valore)
{
    // The C locale fixes the digits; the comma is the exchange's, not the machine's.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    return c.toString(valore, 'g', 15).replace(u'.', u',');
}

QString DataXML(const QDate &data) { return FormattaData(u"dd/mm/yyyy"_qs, false, data.isValid() ? data : DataZero()); }

void FiglioDataXML(pugi::xml_node nodo, const char *nome, const QDate &data) { FiglioXML(nodo, nome, DataXML(data)); }

QString TestoFiglioXML(pugi::xml_node nodo, const char *nome)
{
    return TestoNodoXml(nodo.child(nome));
}

int InteroFiglioXML(pugi::xml_node nodo, const char *nome)
{
    bool ok = false;
    const int n = TestoFiglioXML(nodo, nome).trimmed().toInt(&ok);
    return ok ? n : 0;
}

QDate DataFiglioXML(pugi::xml_node nodo, const char *nome)
{
    const QString testo = TestoFiglioXML(nodo, nome).trimmed();
    QDate data = ConvertiStringaData(testo);
    if (!data.isValid())
        data = QDate::fromString(testo, Qt::ISODate);
    return IsDataZero(data) ? QDate() : data;
}

std::optional<double> DecimaleFiglioXML(pugi::xml_node nodo, const char *nome, QString &errore)
{
    // Decimals only: a point is never a group separator in the exchange.
    const QString letto = TestoFiglioXML(nodo, nome).trimmed();
    QString testo = letto;
    testo.replace(u',', u'.');
    bool ok = false;
    const double n = QLocale::c().toDouble(testo, &ok);
    if (!ok)
        return 0.0;
    if (!std::isfinite(n) || std::fabs(n) > 1e14) {
        errore = u"Valore numerico non valido nell'elemento \"%1\": %2"_qs.arg(QString::fromUtf8(nome), letto);
        return std::nullopt;
    }
    return n;
}

std::optional<Money> ImportoFiglioXML(pugi::xml_node nodo, const char *nome, QString &errore)
{
    const std::optional<double> n = DecimaleFiglioXML(nodo, nome, errore);
    if (!n)
        return std::nullopt;
    return Money::FromDoubleRounded(*n);
}

namespace {

template<class T, class Lettura>
void LeggiNumero(pugi::xml_node nodo, const char *nome, T &valore, QString &errore, Lettura lettura)
{
    QString motivo;
    if (const std::optional<T> n = lettura(nodo, nome, motivo))
        valore = *n;
    else if (errore.isEmpty())
        errore = motivo;
}

} // namespace

void LeggiNumeroFiglioXML(pugi::xml_node nodo, const char *nome, double &valore, QString &errore)
{
    LeggiNumero(nodo, nome, valore, errore, DecimaleFiglioXML);
}

void LeggiNumeroFiglioXML(pugi::xml_node nodo, const char *nome, Money &valore, QString &errore)
{
    LeggiNumero(nodo, nome, valore, errore, ImportoFiglioXML);
}

} // namespace vorkan::records
