#pragma once

#include <QString>

namespace vorkan::core {

// The version of the program (file empty, or the program's own file) and its date as
// dd/mm/yyyy; false for any other file, which carries no version here.
bool LeggiVersioneFile(const QString &file, QString &versione, QString &data);
// The same with the build number.
bool LeggiVersioneFile(const QString &file, QString &versione, QString &build, QString &data);
// "Versione " + version + " del " + date; empty when the version cannot be read.
QString GetTestoVersione(const QString &file = {});
// "Versione " + version + " Build " + build + " del " + date: the text of versione.txt, which
// the tools of a laptop compare with their own (all built with the program).
QString TestoVersioneFile();

} // namespace vorkan::core
