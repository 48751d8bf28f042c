#pragma once

#include "core/base/money.h"

#include <QString>

// The number and field patterns of the documents, the one place that reads them.
namespace vorkan::documents {

// The format with its one field "%[-][width]s" or "%[-][width]d" replaced by the value:
// padded with blanks on the left to the width, on the right with '-'; a longer value
// is kept whole. "%%" is a percent sign. "%3d" of 5 is "  5", "%-50s" pads to 50.
QString FormattaCampo(const QString &formato, const QString &valore);
QString FormattaCampo(const QString &formato, qint64 valore);

// A number by a picture of '0' (a digit always written), '#' (a digit written when
// needed) and '.' (the decimal comma): "#0.00" of 22.857 is "22,86", of 0.5 "0,50";
// "###.#" of 100 is "100". Rounded half away from zero; no grouping.
QString FormattaNumero(const QString &picture, double valore);
// An amount in the documents' "#,##0.00": rounded to cents, thousands grouped by points
// ("1.234,56", "-0,50").
QString FormattaImporto(core::Money importo);

} // namespace vorkan::documents
