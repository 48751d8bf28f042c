/*
 * Converts dates and amounts to the text the user sees, and typed amounts back to Money. Money
 * uses a comma in its own text, so the locale's separators are swapped in on the way out and back
 * to the comma on the way in.
 */
#include "billing/importi.h"

#include <QRegularExpression>

namespace vorkan::billing {

QString TestoGiorno(const QDate &data) { return data.toString(u"dd/MM/yyyy"_qs); }

QString TestoImporto(core::Money importo, const QLocale &locale)
{
    return importo.ToText(2).replace(u',', locale.decimalPoint());
}

QString TestoImportoRaggruppato(core::Money importo, const QLocale &locale)
{
    // Rounding comes first, so the cents cannot overflow into the units afterwards. With an
    // Italian locale 1234.5 is 12345000 units: 1234 whole, 5000 / 100 = 50 cents, "1.234,50".
    const qint64 unita = importo.Rounded(2).Units();
    const qint64 assoluto = unita < 0 ? -unita : unita;
    const qint64 centesimi = (assoluto % core::Money::kScala) / 100;
    // The sign is added separately because the whole part of -0.50 is 0 and would lose it.
    return (unita < 0 ? u"-"_qs : QString()) + locale.toString(assoluto / core::Money::kScala) + locale.decimalPoint()
        + QString::number(centesimi).rightJustified(2, u'0');
}

bool LeggiImporto(const QString &testo, core::Money &importo, const QLocale &locale)
{
    const QString decimale = locale.decimalPoint();
    const QString gruppo = locale.groupSeparator();
    QString t = testo.trimmed();
    // Grouping only in threes before the decimal separator; then the separator becomes
    // the comma Money reads.
    const QString intero = t.section(decimale, 0, 0);
    // "1.234" passes in an Italian locale, "12.34" is refused instead of being read as 1234.
    if (!gruppo.isEmpty() && intero.contains(gruppo)) {
        static const QRegularExpression primo(u"^[+-]?\\d{1,3}$"_qs), altri(u"^\\d{3}$"_qs);
        const QStringList parti = intero.split(gruppo);
        for (qsizetype i = 0; i < parti.size(); ++i) {
            if (!(i == 0 ? primo : altri).match(parti[i]).hasMatch())
                return false;
        }
        t.replace(gruppo, QString());
    }
    if (t.count(decimale) > 1)
        return false;
    // Must follow the removal of the grouping: where the comma groups, it would otherwise be
    // confused with the new decimal comma.
    t.replace(decimale, u","_qs);
    if (t.contains(u'.'))
        return false;
    return core::Money::Parse(t, importo);
}

} // namespace vorkan::billing
