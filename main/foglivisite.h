#pragma once

#include "core/base/esito.h"

#include <QDate>
#include <QList>

class QStandardItemModel;

namespace vorkan::main {

// The rows of "Esporta Vis.": every visit of the period, by company, employee and date, of
// the companies the installation's switches export (under IsClienteQuarzi alone only those
// of the health body "Vernaqua"), in 27 titled columns; the company on its first row only,
// the employee's data on his first row only. False with the message when the visits
// cannot be read.
core::Esito RiempiFoglioVisite(const QDate &da, const QDate &a, QStandardItemModel &griglia);

// The columns of that grid written as text: the birth, visit and deadline dates.
inline const QList<int> kColonneTestoVisite{6, 17, 19};

} // namespace vorkan::main
