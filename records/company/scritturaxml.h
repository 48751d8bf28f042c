#pragma once

// Children of the exchange's XML elements, as every record writes them: texts as held
// (an empty text gives an empty element), integers in decimal, flags "S"/"N", dates
// "dd/mm/yyyy" with no date written as "30/12/1899".

#include "core/base/money.h"

#include <QDate>
#include <QString>

#include <optional>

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
// The child as a decimal, with a decimal comma or point; 0 when it is not a number.
// Nothing, with the reason naming the element in `errore`, when it is a number that no
// numeric column holds (not finite, or beyond 10^14 in size: the widest column has 14
// digits before its decimals).
std::optional<double> DecimaleFiglioXML(pugi::xml_node nodo, const char *nome, QString &errore);
// The same as an amount (four decimals).
std::optional<core::Money> ImportoFiglioXML(pugi::xml_node nodo, const char *nome, QString &errore);
// The child into `valore` by the two above; a number out of range leaves `valore` as it
// was and puts its reason in `errore` unless an earlier one is there, so a reader of many
// children reports the first.
void LeggiNumeroFiglioXML(pugi::xml_node nodo, const char *nome, double &valore, QString &errore);
void LeggiNumeroFiglioXML(pugi::xml_node nodo, const char *nome, core::Money &valore, QString &errore);

} // namespace vorkan::records
