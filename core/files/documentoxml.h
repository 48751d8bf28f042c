#pragma once

#include "core/base/esito.h"

#include <QString>

namespace pugi {
class xml_attribute;
class xml_document;
class xml_node;
} // namespace pugi

namespace vorkan::core {

// Writes the document as UTF-8, indented by two blanks, through a file that replaces the
// old one only once complete; a failure gives the file's error text as message.
Esito SalvaDocumentoXml(const pugi::xml_document &documento, const QString &file);
// An element's text and an attribute's value as every reader of outside XML takes them:
// the characters XML 1.0 forbids, which a lenient parser lets through as "&#1;", are
// dropped (tab, LF and CR stay), so that nothing read can be stored that no file may carry.
QString TestoNodoXml(const pugi::xml_node &nodo);
QString ValoreAttributoXml(const pugi::xml_attribute &attributo);
// The Italian text of a pugixml parse status (pugi::xml_parse_status as an int).
QString DescrizioneErroreXml(int stato);

} // namespace vorkan::core
