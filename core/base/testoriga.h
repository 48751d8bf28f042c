#pragma once

#include <QString>

namespace vorkan::core {

// A field as line formats (GDT, INI, the instruments' request files, CSV) can carry it:
// CR LF, CR, LF, tab and every other control or line-separating character become one
// blank, so that outside text never adds a line, a section or a field.
QString SuUnaRiga(const QString &testo);

} // namespace vorkan::core
