/*
 * Gives the Word reports a small set of operations on bookmarks, tables and cells, each passed on
 * to the document or the table. Cell formats all go through Formatta, which sets one property per
 * call. Failures come back as an Esito for the caller to test, except from the two operations that
 * return nothing. The caller keeps the number of the current row, which AggiungiRigaTabella moves
 * forward.
 */
#include "reports/operazioniword.h"

namespace vorkan::reports {

using core::Esito;
using documents::FormatoCella;
using documents::TDocumentoWord;
using documents::TTabellaWord;

namespace {

// One format step on one cell.
template <typename M, typename V>
Esito Formatta(TTabellaWord &t, int riga, int colonna, M FormatoCella::*membro, V valore)
{
    // A new format for each call, with just this member assigned, so no setting carries over from
    // an earlier call. Member and value have separate template types, so the value may convert to
    // the member's type on assignment.
    FormatoCella f;
    f.*membro = valore;
    return t.FormattaCella(riga, colonna, f);
}

} // namespace

void ScriviSegnalibro(TDocumentoWord &doc, const QString &valore, const QString &nome)
{
    doc.ImpostaSegnalibro(valore, nome, true);
}

Esito InserisciImmagineSegnalibro(TDocumentoWord &doc, const QString &file, const QString &nome)
{
    return doc.InserisciImmagineSegnalibro(file, nome, 0, 0);
}

Esito AggiungiTabellaSegnalibro(TDocumentoWord &doc, const QString &ancora, const QString &punto, int colonne,
                                int tipoInterruzione, TTabellaWord &tabella)
{
    return doc.AggiungiTabellaSegnalibro(ancora, punto, colonne, tipoInterruzione, tabella);
}

Esito ImpostaAltezzaRiga(TTabellaWord &t, int riga, double altezza)
{
    return t.ImpostaAltezzaRiga(riga, altezza);
}

Esito ImpostaAltezzaMinimaRiga(TTabellaWord &t, int riga)
{
    return t.ImpostaAltezzaMinimaRiga(riga);
}

Esito AggiungiRigaTabella(TTabellaWord &t, int &riga, bool almeno)
{
    // When the row cannot be added, riga is left alone and still names the last existing row.
    if (Esito e = t.AggiungiRiga(); !e)
        return e;
    // Advanced before the height is set, because the height belongs to the new row: from 3, riga
    // becomes 4 and row 4 is sized. If sizing fails riga stays at 4, since the row exists.
    ++riga;
    return almeno ? t.ImpostaAltezzaMinimaRiga(riga) : t.ImpostaAltezzaRiga(riga, kAltezzaRigaTabella);
}

Esito ScriviCella(TTabellaWord &t, int riga, int colonna, const QString &testo)
{
    return testo.isEmpty() ? Esito::riuscito() : t.ScriviCella(riga, colonna, testo);
}

Esito ImpostaDimensioneCarattereCella(TTabellaWord &t, int riga, int colonna, int dimensione)
{
    return Formatta(t, riga, colonna, &FormatoCella::dimensione, dimensione);
}

Esito ImpostaLarghezzaCella(TTabellaWord &t, int riga, int colonna, double larghezza)
{
    return Formatta(t, riga, colonna, &FormatoCella::larghezza, larghezza);
}

Esito ImpostaSfondoCella(TTabellaWord &t, int riga, int colonna, int colore)
{
    return Formatta(t, riga, colonna, &FormatoCella::sfondo, colore);
}

Esito ImpostaGrassettoCella(TTabellaWord &t, int riga, int colonna, bool grassetto)
{
    return Formatta(t, riga, colonna, &FormatoCella::grassetto, grassetto);
}

Esito UnisciCelle(TTabellaWord &t, int riga, int colonna, int riga2, int colonna2)
{
    // The table's merge takes one row and two columns, so a second row could not be passed on.
    // Cells in rows 2 and 3 give an error naming both rows, and the table is not touched.
    if (riga2 != riga)
        return Esito::fallito(u"Le celle da unire devono essere nella stessa riga (righe "_qs + QString::number(riga)
                              + u" e "_qs + QString::number(riga2) + u")."_qs);
    return t.UnisciCelle(riga, colonna, colonna2);
}

Esito AzzeraSpaziaturaCella(TTabellaWord &t, int riga, int colonna)
{
    return Formatta(t, riga, colonna, &FormatoCella::azzeraSpaziatura, true);
}

Esito AllineaCellaSinistra(TTabellaWord &t, int riga, int colonna)
{
    // The three alignment functions differ only in this number: 0 left, 1 centre, 2 right.
    return Formatta(t, riga, colonna, &FormatoCella::allineamento, 0);
}

Esito AllineaCellaCentro(TTabellaWord &t, int riga, int colonna)
{
    return Formatta(t, riga, colonna, &FormatoCella::allineamento, 1);
}

Esito AllineaCellaDestra(TTabellaWord &t, int riga, int colonna)
{
    return Formatta(t, riga, colonna, &FormatoCella::allineamento, 2);
}

void ImpostaBordiTabella(TTabellaWord &t, int colore)
{
    t.ImpostaBordiTabella(colore);
}

} // namespace vorkan::reports
