/*
 * Turns the ticked kinds, the typed text and the date into up to three patterns, once HaContenuto
 * has found something to look for. Month counts only with a year, day only with a month.
 */
#include "documents/output/selezione/criterioricerca.h"

#include <QStringList>

namespace vorkan::documents {

namespace {

// Text that is no number gives 0 from toInt and so does not count.
bool Conta(const QString &parte) { return parte.trimmed().toInt() > 0; }

} // namespace

bool HaContenuto(const RicercaDocumenti &r) { return !r.testo.isEmpty() || r.idoneita || r.cartelle || Conta(r.anno); }

// With idoneita, the text x, year 2024 and month 05 this gives IDONEITA/x*2024_05, IDONEITA/202405
// and IDONEITA/052024.
std::array<QString, 3> PatternRicerca(const RicercaDocumenti &r)
{
    QStringList tipi;
    if (r.idoneita)
        tipi << u"IDONEITA"_qs;
    if (r.cartelle)
        tipi << u"VISITA MEDICA+CARTELLA"_qs;
    const QString alternative = tipi.isEmpty() ? QString() : tipi.join(u'+') + u'/';
    const bool anno = Conta(r.anno), mese = anno && Conta(r.mese), giorno = mese && Conta(r.giorno);

    QStringList termini;
    if (!r.testo.isEmpty())
        termini << r.testo;
    if (giorno)
        termini << r.anno + u'_' + r.mese + u'_' + r.giorno;
    else if (mese)
        termini << r.anno + u'_' + r.mese;
    else if (anno)
        termini << r.anno;
    std::array<QString, 3> p;
    if (!termini.isEmpty() || !alternative.isEmpty())
        p[0] = alternative + termini.join(u'*');
    if (giorno) {
        p[1] = alternative + r.anno + r.mese + r.giorno;
        p[2] = alternative + r.giorno + r.mese + r.anno;
    } else if (mese) {
        p[1] = alternative + r.anno + r.mese;
        p[2] = alternative + r.mese + r.anno;
    }
    return p;
}

} // namespace vorkan::documents
