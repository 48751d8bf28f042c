#pragma once

#include "core/base/money.h"

#include <QDate>
#include <QLocale>
#include <QString>

// Amounts as the billing windows show and read them: with the separators of the locale
// that formats them, so that what a window wrote reads back as the same amount.
namespace vorkan::billing {

// A date as the billing texts write it ("05/03/2021"); empty for no date.
QString TestoGiorno(const QDate &data);
// Two decimals with the locale's decimal separator and no grouping ("1234,50").
QString TestoImporto(core::Money importo, const QLocale &locale = QLocale());
// Two decimals grouped in thousands, with the locale's separators ("1.234,50").
QString TestoImportoRaggruppato(core::Money importo, const QLocale &locale = QLocale());
// An amount typed in the locale ("1.234,50" or "1234,5" in it_IT, "1,234.50" in en_US);
// false on anything else.
[[nodiscard]] bool LeggiImporto(const QString &testo, core::Money &importo, const QLocale &locale = QLocale());

} // namespace vorkan::billing
