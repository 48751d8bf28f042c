#pragma once

#include <QString>

class QAbstractItemModel;

namespace vorkan::statutory {

// The grid as a Word document (or OpenOffice's, by the practice's office suite) at file
// with that suite's extension added, then shown; nothing without a suite. A failure is
// shown.
void ApriGrigliaComeDocumento(const QAbstractItemModel &griglia, const QString &fileSenzaEstensione, int orientamento,
                              qint64 azienda);

} // namespace vorkan::statutory
