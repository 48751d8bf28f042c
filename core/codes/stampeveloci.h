#pragma once

#include <QString>
#include <QStringList>

namespace vorkan::core {

// The report file of a quick-print row: the health record by visit kind (rows 2 and 4),
// the drug test with buprenorphine when the practice handles it (row 9), otherwise the
// row's own file; empty outside the table.
QString GetPrototipoVeloce(int riga, int tipoVisita);
// The layout file that takes a report file's place: our layouts are HTML, so ".fr3" reads
// as ".html" (any letter case); other names stay as they are.
QString GetFileLayoutStampaVeloce(const QString &fileReport);
// Every layout file the quick prints can use, by name.
QStringList ElencoLayoutStampeVeloci();

} // namespace vorkan::core
