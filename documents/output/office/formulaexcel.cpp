/*
 * Finds the cell references in a formula by a single left-to-right scan and rewrites them through
 * a callback, copying the rest as it stands. A candidate word is parsed by LeggiCorpo into numbers
 * and "$" flags, changed by the callback and spelled again by ScriviCorpo. TraslaFormula and
 * SpostaRighe differ only in the callback they pass: the first obeys "$", the second ignores it.
 * FormulaDaLocale works on separators alone and does not use the scan.
 */
#include "documents/output/office/formulaexcel.h"

#include "documents/output/office/libroexcel.h"

#include <QRegularExpression>

namespace vorkan::documents::excel {

namespace {

// "$" counts as part of a name so that "$B$5" reaches LeggiCorpo as one word.
bool IsCarattereNome(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$' || c == u'\\';
}

bool Valida(int riga, int colonna) { return riga > 0 && riga <= kRigheMax && colonna > 0 && colonna <= kColonneMax; }

// A reference body after its sheet: B5, $B$5, B5:C9, 5:9, B:C.
bool LeggiCorpo(const QString &t, Riferimento &r)
{
    static const QRegularExpression cella(
        u"^(\\$?)([A-Za-z]{1,3})(\\$?)([0-9]{1,7})(?::(\\$?)([A-Za-z]{1,3})(\\$?)([0-9]{1,7}))?$"_qs);
    static const QRegularExpression righe(u"^(\\$?)([0-9]{1,7}):(\\$?)([0-9]{1,7})$"_qs);
    static const QRegularExpression colonne(u"^(\\$?)([A-Za-z]{1,3}):(\\$?)([A-Za-z]{1,3})$"_qs);
    if (const QRegularExpressionMatch m = cella.match(t); m.hasMatch()) {
        r.colonnaAss1 = !m.captured(1).isEmpty();
        r.colonna1 = NumeroColonna(m.captured(2));
        r.rigaAss1 = !m.captured(3).isEmpty();
        r.riga1 = m.captured(4).toInt();
        r.area = !m.captured(6).isEmpty();
        if (r.area) {
            r.colonnaAss2 = !m.captured(5).isEmpty();
            r.colonna2 = NumeroColonna(m.captured(6));
            r.rigaAss2 = !m.captured(7).isEmpty();
            r.riga2 = m.captured(8).toInt();
        } else {
            // A single cell fills both corners alike, so callbacks can treat it as an area of one;
            // ScriviCorpo then writes only the first.
            r.colonna2 = r.colonna1;
            r.riga2 = r.riga1;
            r.colonnaAss2 = r.colonnaAss1;
            r.rigaAss2 = r.rigaAss1;
        }
        // The pattern also fits names whose letters or digits lie outside the grid; these are
        // refused here and copied as plain names.
        return Valida(r.riga1, r.colonna1) && Valida(r.riga2, r.colonna2);
    }
    if (const QRegularExpressionMatch m = righe.match(t); m.hasMatch()) {
        r.area = true;
        r.rigaAss1 = !m.captured(1).isEmpty();
        r.riga1 = m.captured(2).toInt();
        r.rigaAss2 = !m.captured(3).isEmpty();
        r.riga2 = m.captured(4).toInt();
        // Whole rows keep their columns at 0; the 1 passed here only satisfies the column check.
        return Valida(r.riga1, 1) && Valida(r.riga2, 1);
    }
    if (const QRegularExpressionMatch m = colonne.match(t); m.hasMatch()) {
        r.area = true;
        r.colonnaAss1 = !m.captured(1).isEmpty();
        r.colonna1 = NumeroColonna(m.captured(2));
        r.colonnaAss2 = !m.captured(3).isEmpty();
        r.colonna2 = NumeroColonna(m.captured(4));
        return r.colonna1 > 0 && r.colonna2 > 0;
    }
    return false;
}

QString Parte(bool assColonna, int colonna, bool assRiga, int riga)
{
    QString s;
    // A part at 0 is left out, which is how "5:9" and "B:C" come back without gaining a column or
    // a row.
    if (colonna > 0)
        s += (assColonna ? u"$"_qs : QString()) + NomeColonna(colonna);
    if (riga > 0)
        s += (assRiga ? u"$"_qs : QString()) + QString::number(riga);
    return s;
}

QString ScriviCorpo(const Riferimento &r)
{
    const QString primo = Parte(r.colonnaAss1, r.colonna1, r.rigaAss1, r.riga1);
    return r.area ? primo + u':' + Parte(r.colonnaAss2, r.colonna2, r.rigaAss2, r.riga2) : primo;
}

// The end of a quoted run starting at i (the index after its closing quote); a doubled
// quote stays inside.
qsizetype FineQuotata(const QString &s, qsizetype i, QChar q)
{
    // In "a""b" the pair at 2 and 3 is skipped and the quote at 5 closes the run, giving 6. An
    // unclosed run reaches the end of the text.
    qsizetype j = i + 1;
    while (j < s.size()) {
        if (s[j] == q) {
            if (j + 1 < s.size() && s[j + 1] == q) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return s.size();
}

} // namespace

QString TrasformaRiferimenti(const QString &formula, const std::function<void(Riferimento &)> &trasforma)
{
    QString out;
    out.reserve(formula.size() + 8);
    const qsizetype n = formula.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = formula[i];
        // String literals are copied whole, so a "B5" inside quoted text never moves.
        if (c == u'"') {
            const qsizetype fine = FineQuotata(formula, i, u'"');
            out += formula.mid(i, fine - i);
            i = fine;
            continue;
        }
        if (c == u'[') { // an external workbook or a structured reference: kept as it is
            const qsizetype j = formula.indexOf(u']', i);
            const qsizetype fine = j < 0 ? n : j + 1;
            out += formula.mid(i, fine - i);
            i = fine;
            continue;
        }
        if (c != u'\'' && !IsCarattereNome(c)) {
            out += c;
            ++i;
            continue;
        }
        // A word: an optional sheet ('quoted' or plain, then '!') and what follows.
        const qsizetype inizio = i;
        QString foglio;
        qsizetype j = i;
        if (c == u'\'') {
            j = FineQuotata(formula, i, u'\'');
            if (j >= n || formula[j] != u'!') {
                out += formula.mid(i, j - i);
                i = j;
                continue;
            }
            // The name is unquoted only for comparison, so 'L''anno'!B5 yields L'anno; prefisso
            // keeps the original spelling for the output.
            foglio = formula.mid(i + 1, j - i - 2).replace(u"''"_qs, u"'"_qs);
            ++j;
        }
        qsizetype k = j;
        // Taking ":" and "!" into the word keeps "Foglio1!B5:C9" in one piece; an unquoted sheet
        // is split off below.
        while (k < n && (IsCarattereNome(formula[k]) || formula[k] == u':' || formula[k] == u'!'))
            ++k;
        QString parola = formula.mid(j, k - j);
        QString prefisso = formula.mid(inizio, j - inizio);
        if (foglio.isEmpty()) {
            if (const qsizetype esc = parola.indexOf(u'!'); esc >= 0) {
                foglio = parola.left(esc);
                prefisso = parola.left(esc + 1);
                parola = parola.mid(esc + 1);
            }
        }
        // A function name can look like a cell: LOG10 is also column LOG, row 10. An opening
        // parenthesis after it, even past spaces, tells them apart. The spaces are only peeked at;
        // the scan resumes at k and copies them.
        qsizetype dopo = k;
        while (dopo < n && formula[dopo] == u' ')
            ++dopo;
        Riferimento r;
        r.foglio = foglio;
        const bool funzione = dopo < n && formula[dopo] == u'(';
        if (!funzione && LeggiCorpo(parola, r)) {
            trasforma(r);
            out += prefisso + ScriviCorpo(r);
        } else {
            out += formula.mid(inizio, k - inizio);
        }
        i = k;
    }
    return out;
}

QString TraslaFormula(const QString &formula, int dr, int dc)
{
    // Moving "$A2+B$1" by 3 rows and 1 column gives "$A5+C$1". The tests for > 0 keep a 0 meaning
    // "all" from turning into a real row or column.
    return TrasformaRiferimenti(formula, [&](Riferimento &r) {
        if (r.riga1 > 0 && !r.rigaAss1)
            r.riga1 += dr;
        if (r.riga2 > 0 && !r.rigaAss2)
            r.riga2 += dr;
        if (r.colonna1 > 0 && !r.colonnaAss1)
            r.colonna1 += dc;
        if (r.colonna2 > 0 && !r.colonnaAss2)
            r.colonna2 += dc;
    });
}

QString SpostaRighe(const QString &formula, const QString &formulaDi, const QString &foglio, int riga)
{
    return TrasformaRiferimenti(formula, [&](Riferimento &r) {
        const QString di = r.foglio.isEmpty() ? formulaDi : r.foglio;
        // An unqualified reference in a defined name has no sheet to compare and is left alone, as
        // are whole columns, which have no rows to move.
        if (di.isEmpty() || di.compare(foglio, Qt::CaseInsensitive) != 0 || r.riga1 == 0)
            return;
        // An area that spans the new row grows; one below it moves down.
        if (r.riga1 >= riga)
            ++r.riga1;
        // "$" plays no part, because the cells themselves have moved: with riga 5, "$B$3:$B$8"
        // becomes "$B$3:$B$9", while "B2:B4" ends above the new row and stays.
        if (r.riga2 >= riga)
            ++r.riga2;
    });
}

QString FormulaDaLocale(const QString &formula)
{
    QString out;
    bool stringa = false;
    // Both replacements happen in one pass; done one after the other, the new commas would become
    // points as well. SUM(1,5;2) gives SUM(1.5,2).
    for (const QChar c : formula) {
        if (c == u'"')
            stringa = !stringa;
        if (!stringa && c == u';')
            out += u',';
        else if (!stringa && c == u',')
            out += u'.';
        else
            out += c;
    }
    return out;
}

} // namespace vorkan::documents::excel
