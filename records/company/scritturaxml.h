#pragma once

// Children of the exchange's XML elements, as every record writes them: texts as held
// (an empty text gives an empty element), integers in decimal, flags "S"/"N", dates
// "dd/mm/yyyy" with no date written as "30/12/1899".

#include <QDate>
#include <QString>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

void FiglioXML(pugi::xml_node nodo, const char *nome, const QString &testo);
void FiglioXML(pugi::xml_node nodo, const char *nome, qint64 numero);
void FiglioXML(pugi::xml_node nodo, const char *nome, int numero);
void FiglioFlagXML(pugi::xml_node nodo, const char *nome, bool flag);
void FiglioDataXML(pugi::xml_node nodo, const char *nome, const QDate &data);
// A decimal as the exchange writes it, whatever the machine's locale: up to 15
// significant digits, a decimal comma, no group separator ("0,5", "1234,25").
QString DecimaleXML(double valore);
// The date as the exchange writes it.
QString DataXML(const QDate &data);

} // namespace vorkan::records
