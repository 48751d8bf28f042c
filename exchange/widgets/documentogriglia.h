#pragma once

#include <QString>

class QAbstractItemModel;

namespace vorkan::exchange {

// The grid written by the practice's office suite (TIPO_OFFICE 1 Word, 2 OpenOffice) into
// the temporary folder as the name with the suite's extension, then shown; an error is
// told. Without an office suite nothing is written.
void MostraGrigliaInDocumento(const QAbstractItemModel &griglia, const QString &nome);

} // namespace vorkan::exchange
