#pragma once

#include "services/modellogriglia.h"

#include <QString>
#include <QStringList>

// The result grids of the statistics and search windows as office documents.
namespace vorkan::reports {

// Writes the grid as a table into the program's temporary folder under `nome` and the
// suite's extension (TIPO_OFFICE 1 Word ".docx", 2 OpenOffice ".odt"; nothing for any
// other), portrait (0) or landscape (1), and opens it. Above the grid's headers go the
// texts of `righeSopra`: the first as the title row, each further one as a row in column
// 0; the headers then follow as a bold row (no texts: the grid as it is). A failure is
// shown. The file written, or empty.
QString ApriGrigliaInOffice(const services::TModelloGriglia &griglia, const QStringList &righeSopra,
                            const QString &nome, int orientamento);

} // namespace vorkan::reports
