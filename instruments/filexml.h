#pragma once

// Reading an instrument's XML result file whole.

#include <QString>

#include <pugixml.hpp>

namespace vorkan::instruments {

// Parses the file into doc. False, with an Italian message naming the file and the fault in
// errore, when it cannot be read or is not well-formed XML.
[[nodiscard]] bool LeggiFileXml(const QString &file, pugi::xml_document &doc, QString &errore);

} // namespace vorkan::instruments
