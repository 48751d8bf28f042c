#pragma once

#include <QString>

namespace vorkan::core {

// The version of the program (file empty, or the program's own file) and its date as
// dd/mm/yyyy; false for any other file, which carries no version here.
bool LeggiVersioneFile(const QString &file, QString &versione, QString &data);
// "Versione " + version + " del " + date; empty when the version cannot be read.
QString GetTestoVersione(const QString &file = {});

} // namespace vorkan::core
