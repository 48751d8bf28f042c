#include "records/company/scritturaxml.h"

#include "core/base/date.h"

#include <QByteArray>
#include <QLocale>

#include <array>
#include <charconv>

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

namespace {

// The text in UTF-8, NUL-terminated, in the buffer when it fits: exports write hundreds of
// thousands of short children, and a heap copy each would cost more than the child.
const char *Utf8(const QString &testo, std::array<char, 256> &buffer, QByteArray &grande)
{
    size_t n = 0;
    for (QChar c : testo) {
        if (c.unicode() >= 0x80 || n + 1 >= buffer.size()) {
            grande = testo.toUtf8();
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
    return QString::fromUtf8(nodo.child(nome).text().get());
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

double DecimaleFiglioXML(pugi::xml_node nodo, const char *nome)
{
    // Decimals only: a point is never a group separator in the exchange.
    QString testo = TestoFiglioXML(nodo, nome).trimmed();
    testo.replace(u',', u'.');
    bool ok = false;
    const double n = QLocale::c().toDouble(testo, &ok);
    return ok ? n : 0.0;
}

} // namespace vorkan::records
