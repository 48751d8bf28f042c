/*
 * Turns values into the text that the documents show, by plain string work. Field patterns are
 * found with one regular expression, while numbers are rounded first and then trimmed, padded or
 * grouped as text. Nothing is kept between calls but the compiled pattern.
 */
#include "documents/composer/formatinumeri.h"

#include <QRegularExpression>

#include <cmath>

namespace vorkan::documents {

QString FormattaCampo(const QString &formato, const QString &valore)
{
    // Group 1 is what follows the percent sign, 2 the minus, 3 the width, 4 the letter. A percent
    // sign followed by something else does not match and is copied as it stands.
    static const QRegularExpression campo(u"%(%|(-?)(\\d*)([sd]))"_qs);
    QString risultato;
    qsizetype da = 0;
    bool fatto = false;
    for (auto it = campo.globalMatch(formato); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        risultato += formato.mid(da, m.capturedStart() - da);
        da = m.capturedEnd();
        if (m.captured(1) == u"%"_qs) {
            risultato += u'%';
            continue;
        }
        if (fatto) { // one field only: a second stays as written
            risultato += m.captured(0);
            continue;
        }
        fatto = true;
        // No width converts to 0, which pads nothing.
        const int larghezza = m.captured(3).toInt();
        risultato += m.captured(2).isEmpty() ? valore.rightJustified(larghezza, u' ') : valore.leftJustified(larghezza, u' ');
    }
    return risultato + formato.mid(da);
}

QString FormattaCampo(const QString &formato, qint64 valore) { return FormattaCampo(formato, QString::number(valore)); }

QString FormattaNumero(const QString &picture, double valore)
{
    const qsizetype punto = picture.indexOf(u'.');
    const QString intera = punto < 0 ? picture : picture.left(punto);
    const QString decimale = punto < 0 ? QString() : picture.mid(punto + 1);
    const int minimoInteri = int(intera.count(u'0'));
    const int minimoDecimali = int(decimale.count(u'0'));
    const int massimoDecimali = int(decimale.size());
    const double scala = std::pow(10.0, massimoDecimali);
    // Rounded without the sign, so that halves go away from zero both ways: 22.857 with two
    // decimals is 2285.7, then 2286, then 22.86.
    const double arrotondato = std::round(std::fabs(valore) * scala) / scala;
    QString testo = QString::number(arrotondato, 'f', massimoDecimali);
    QString interi = testo.section(u'.', 0, 0);
    QString decimali = testo.section(u'.', 1);
    // "###.#" of 100 starts as "100.0"; the optional zero goes, and the comma with it.
    while (decimali.size() > minimoDecimali && decimali.endsWith(u'0'))
        decimali.chop(1);
    if (interi == u"0"_qs && minimoInteri == 0)
        interi.clear();
    interi = interi.rightJustified(minimoInteri, u'0');
    QString risultato = interi;
    if (!decimali.isEmpty())
        risultato += u',' + decimali;
    // -0.001 with two decimals rounds to 0 and gets no minus.
    if (valore < 0 && arrotondato != 0)
        risultato.prepend(u'-');
    return risultato;
}

QString FormattaImporto(core::Money importo)
{
    QString testo = importo.Rounded(2).ToText(2);
    const bool negativo = testo.startsWith(u'-');
    if (negativo)
        testo.remove(0, 1);
    // The sign is off by now: in "-123,45" a point would land right after the minus. "1234567,89"
    // gets its points at 4 and then at 1.
    for (qsizetype i = testo.indexOf(u',') - 3; i > 0; i -= 3)
        testo.insert(i, u'.');
    return negativo ? u'-' + testo : testo;
}

} // namespace vorkan::documents
