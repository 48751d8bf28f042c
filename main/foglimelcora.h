#pragma once

#include "core/base/esito.h"
#include "core/base/money.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace vorkan::main {

// The template of "Melcora", in the templates folder.
inline const QString kModelloMelcora = u"TRACCIATO FATTURE 626.xls"_qs;

// The rows of "Melcora": the invoice lines of the period of every company whose health body
// is "MELCORA", by company name and then by exam, 13 columns each. Lines without an exam
// code or with a price of 0 get no row. False with the message when the companies or a
// company's lines cannot be read.
core::Esito RigheMelcora(const QDate &da, const QDate &a, QList<QStringList> &righe);

// The price as the layout takes it: "###0.00" in the Italian form whatever the locale, every
// "," removed ("12,50" is "1250"); a negative price is "0".
QString PrezzoMelcora(core::Money prezzo);

} // namespace vorkan::main
