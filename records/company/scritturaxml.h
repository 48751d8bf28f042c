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

// Reading a child of an element, the forms of both the writers above and older peers.
// The child's text; empty when there is no such child.
QString TestoFiglioXML(pugi::xml_node nodo, const char *nome);
// The child as an integer; 0 when it is missing or not a whole number.
int InteroFiglioXML(pugi::xml_node nodo, const char *nome);
// The child as a date, dd/mm/yyyy or yyyy-mm-dd; a null date when empty, "30/12/1899"
// or not a date.
QDate DataFiglioXML(pugi::xml_node nodo, const char *nome);
// The child as an amount, with a decimal comma or point; 0 when it is not a number.
double DecimaleFiglioXML(pugi::xml_node nodo, const char *nome);

} // namespace vorkan::records
