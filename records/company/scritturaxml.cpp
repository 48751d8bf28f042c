#include "records/company/scritturaxml.h"

#include "core/base/date.h"

#include <QByteArray>
#include <QLocale>

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

void FiglioXML(pugi::xml_node nodo, const char *nome, const QString &testo)
{
    pugi::xml_node e = nodo.append_child(nome);
    if (!testo.isEmpty())
        e.text().set(testo.toUtf8().constData());
}

void FiglioXML(pugi::xml_node nodo, const char *nome, qint64 numero)
{
    nodo.append_child(nome).text().set(QByteArray::number(numero).constData());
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
