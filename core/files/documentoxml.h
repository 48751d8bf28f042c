#pragma once

#include "core/base/esito.h"

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

namespace vorkan::core {

// Every XML the program writes leaves through these: the characters XML 1.0 forbids are
// dropped from every text, CDATA, comment, instruction and attribute value on the way
// out (pugixml would write "&#1;", which strict readers and the office suite refuse).
// The caller's document is left as it is.

// Writes the document as UTF-8 (indented by two blanks unless told otherwise) through a
// file that replaces the old one only once complete; a failure gives the file's error
// text as message.
Esito SalvaDocumentoXml(const pugi::xml_document &documento, const QString &file, const char *rientro = "  ",
                        unsigned int formato = pugi::format_default);
// The same bytes in memory: a document with its declaration (unless the format leaves it
// out), a node as pugixml prints it.
QByteArray SerializzaXml(const pugi::xml_document &documento, const char *rientro = "  ",
                         unsigned int formato = pugi::format_default);
QByteArray SerializzaXml(const pugi::xml_node &nodo, const char *rientro = "  ",
                         unsigned int formato = pugi::format_default);
// An element's text and an attribute's value as every reader of outside XML takes them:
// the characters XML 1.0 forbids, which a lenient parser lets through as "&#1;", are
// dropped (tab, LF and CR stay), so that nothing read can be stored that no file may carry.
QString TestoNodoXml(const pugi::xml_node &nodo);
QString ValoreAttributoXml(const pugi::xml_attribute &attributo);
// The Italian text of a pugixml parse status (pugi::xml_parse_status as an int).
QString DescrizioneErroreXml(int stato);

} // namespace vorkan::core
