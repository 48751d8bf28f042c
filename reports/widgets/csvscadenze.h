#pragma once

#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}
namespace vorkan::services {
class TModelloGriglia;
}

// The drug-test candidates of the deadline grid as the semicolon-separated file an outside
// system of one practice reads.
namespace vorkan::reports {

// One line per employee of the grid who is due a drug test (a drug-test exam, or never
// visited), at his first such row: 15 fields each followed by ";", no quoting. Inside a
// value ";" becomes "," and a line break a blank, so that no value breaks the line. The
// rows whose reading fails go to `errori`.
QStringList RigheCsvTestDroghe(const services::TModelloGriglia &griglia, QStringList &errori,
                               core::Database *db = nullptr);

// "&Genera CSV": the lines saved on the Desktop as "Dipendenti tox DD MM YYYY.csv" in
// Windows-1252, even with no line, then opened; errors shown.
void GeneraCsvTestDroghe(const services::TModelloGriglia &griglia, core::Database *db = nullptr);

} // namespace vorkan::reports
