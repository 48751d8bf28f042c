#pragma once

#include "core/base/esito.h"

#include <QString>

namespace pugi {
class xml_document;
}

namespace vorkan::core {

// Writes the document as UTF-8, indented by two blanks, through a file that replaces the
// old one only once complete; a failure gives the file's error text as message.
Esito SalvaDocumentoXml(const pugi::xml_document &documento, const QString &file);
// The Italian text of a pugixml parse status (pugi::xml_parse_status as an int).
QString DescrizioneErroreXml(int stato);

} // namespace vorkan::core
