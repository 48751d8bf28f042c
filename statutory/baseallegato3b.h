#pragma once

#include "core/base/esito.h"

#include <QString>

namespace vorkan::statutory {

// The program's own Allegato 3B workbook of a layout (2016 or 2012) at file (.xlsx): each
// cell the layout's filler writes at a fixed place (celleallegato3b.h) has its label in the
// column before it.
[[nodiscard]] core::Esito ScriviBaseAllegato3B(int layout, const QString &file);

} // namespace vorkan::statutory
