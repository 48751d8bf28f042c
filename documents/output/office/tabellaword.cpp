/*
 * Reads and edits one table through its XML nodes, with rows and cells numbered from 1. Tabella
 * and TabellaAnnidata point a TTabellaWord at a table by way of apri. Most methods then go through
 * riga or cella, which turn numbers into nodes or give an error naming the table, the document and
 * what is missing. riga remembers the last row found, so a method that shifts row numbers must
 * reset that cursor. The object holds nodes of the document's tree and is usable only while that
 * tree exists.
 */
#include "documents/output/office/tabellaword.h"

#include "documents/output/office/documentoword.h"
#include "documents/output/office/xmlword.h"

#include <cstring>

namespace vorkan::documents {

using core::Esito;
using namespace word;

namespace {

// A row's copy without text: each cell keeps its properties and one empty paragraph.
pugi::xml_node SvuotaRiga(pugi::xml_node tr)
{
    for (pugi::xml_node tc : tr.children("w:tc")) {
        pugi::xml_node primo = tc.child("w:p");
        for (pugi::xml_node n = tc.first_child(); n;) {
            pugi::xml_node prossimo = n.next_sibling();
            if (std::strcmp(n.name(), "w:tcPr") != 0 && n != primo)
                tc.remove_child(n);
            n = prossimo;
        }
        // Word does not accept a cell without a paragraph, so one is added when the copied cell
        // had none.
        if (!primo)
            primo = tc.append_child("w:p");
        for (pugi::xml_node n = primo.first_child(); n;) {
            pugi::xml_node prossimo = n.next_sibling();
            if (std::strcmp(n.name(), "w:pPr") != 0)
                primo.remove_child(n);
            n = prossimo;
        }
    }
    return tr;
}

// The number of grid columns a cell covers; a missing or non-positive w:gridSpan counts as 1.
int Campata(const pugi::xml_node &tc)
{
    const int n = tc.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(1);
    return n > 0 ? n : 1;
}

void FormattaRun(pugi::xml_node rPr, const FormatoCella &f)
{
    if (f.carattere)
        ImpostaCarattereRun(rPr, *f.carattere);
    if (f.dimensione) {
        // Sizes are stored in half points, so 11 becomes 22. The Cs element carries the same
        // setting for complex scripts.
        for (const char *n : {"w:sz", "w:szCs"})
            ImpostaAttributo(FiglioInOrdine(rPr, n, kOrdineRPr), "w:val", QString::number(*f.dimensione * 2));
    }
    if (f.grassetto) {
        // Turning bold off writes an explicit 0; merely removing the element would let a bold
        // style show through.
        for (const char *n : {"w:b", "w:bCs"})
            ImpostaAttributo(FiglioInOrdine(rPr, n, kOrdineRPr), "w:val", *f.grassetto ? u"1"_qs : u"0"_qs);
    }
}

// The cell's width; in a row without merged cells the grid's column follows, as the
// grid is what a fixed-layout table is drawn by.
void ImpostaLarghezza(pugi::xml_node tc, double punti)
{
    const QString twip = QString::number(qRound(punti * 20));
    pugi::xml_node w = FiglioInOrdine(Proprieta(tc, "w:tcPr"), "w:tcW", kOrdineTcPr);
    ImpostaAttributo(w, "w:w", twip);
    ImpostaAttributo(w, "w:type", u"dxa"_qs);
    pugi::xml_node tr = tc.parent();
    pugi::xml_node griglia = tr.parent().child("w:tblGrid");
    int n = 0;
    int colonna = 0;
    // The cell's own width is already written at this point. The grid follows only when a cell's
    // number in the row is also its grid column, which a merged cell anywhere in the row rules
    // out.
    for (pugi::xml_node c = tr.child("w:tc"); c; c = c.next_sibling("w:tc")) {
        if (Campata(c) != 1)
            return;
        ++n;
        if (c == tc)
            colonna = n;
    }
    int g = 0;
    for (pugi::xml_node col = griglia.child("w:gridCol"); col; col = col.next_sibling("w:gridCol"))
        ++g;
    // A row with more or fewer cells than the grid has columns gives no certain match either, so
    // the grid stays as it is.
    if (g != n)
        return;
    pugi::xml_node col = griglia.child("w:gridCol");
    for (int i = 1; i < colonna; ++i)
        col = col.next_sibling("w:gridCol");
    ImpostaAttributo(col, "w:w", twip);
}

// With a null twip the height already in the row is kept and only the rule changes; a row that had
// none gets 0.
Esito AltezzaRiga(const TTabellaWord &t, pugi::xml_node tr, const QString *twip, const char *regola)
{
    pugi::xml_node trPr = tr.child("w:trPr");
    // Row properties must come before the cells but after w:tblPrEx, when the row has one.
    if (!trPr) {
        pugi::xml_node eccezioni = tr.child("w:tblPrEx");
        trPr = eccezioni ? tr.insert_child_after("w:trPr", eccezioni) : tr.prepend_child("w:trPr");
    }
    pugi::xml_node h = FiglioInOrdine(trPr, "w:trHeight", kOrdineTrPr);
    if (twip)
        ImpostaAttributo(h, "w:val", *twip);
    else if (!h.attribute("w:val"))
        ImpostaAttributo(h, "w:val", u"0"_qs);
    ImpostaAttributo(h, "w:hRule", QString::fromLatin1(regola));
    (void)t;
    return Esito::riuscito();
}

} // namespace

Esito TDocumentoWord::Tabella(int numero, TTabellaWord &tabella)
{
    // Counts only tables directly in the body, not those nested in cells. When the number is not
    // reached, n holds the total that the message reports.
    int n = 0;
    for (pugi::xml_node t = Corpo().child("w:tbl"); t; t = t.next_sibling("w:tbl"))
        if (++n == numero) {
            tabella.apri(t, File(), QString::number(numero));
            return Esito::riuscito();
        }
    return Esito::fallito(u"Il documento "_qs + File() + u" non ha la tabella "_qs + QString::number(numero)
                          + u" (ne ha "_qs + QString::number(n) + u")."_qs);
}

void TTabellaWord::apri(pugi::xml_node tbl, const QString &file, const QString &nome)
{
    m_tbl = tbl;
    m_file = file;
    m_nome = nome;
    // The cursor belongs to the table opened before and would lead into the wrong rows.
    m_cursore = {};
    m_rigaCursore = 0;
}

// The argument completes the sentence after "non ha", for instance "la riga 5".
Esito TTabellaWord::errore(const QString &cosa) const
{
    return Esito::fallito(u"La tabella "_qs + m_nome + u" del documento "_qs + m_file + u" non ha "_qs + cosa + u'.');
}

int TTabellaWord::ContaRighe() const
{
    int n = 0;
    for (pugi::xml_node tr = m_tbl.child("w:tr"); tr; tr = tr.next_sibling("w:tr"))
        ++n;
    return n;
}

Esito TTabellaWord::riga(int r, pugi::xml_node &tr) const
{
    if (r >= 1) {
        // From the cursor when it is nearer than the top.
        int n = 1;
        tr = m_tbl.child("w:tr");
        // With the cursor on row 10, row 6 is reached from it (6 > 4) in four steps back, while
        // row 3 is reached from the top (3 > 7 is false). A row at or after the cursor always
        // starts from it, so going down a table costs one step per row.
        if (m_rigaCursore > 0 && r > m_rigaCursore - r) {
            n = m_rigaCursore;
            tr = m_cursore;
        }
        for (; tr && n > r; --n)
            tr = tr.previous_sibling("w:tr");
        for (; tr && n < r; ++n)
            tr = tr.next_sibling("w:tr");
        if (tr) {
            // Moved only on success, so a failed lookup leaves the previous cursor valid.
            m_cursore = tr;
            m_rigaCursore = r;
            return Esito::riuscito();
        }
    }
    return errore(u"la riga "_qs + QString::number(r));
}

Esito TTabellaWord::cella(int r, int c, pugi::xml_node &tc) const
{
    pugi::xml_node tr;
    if (Esito e = riga(r, tr); !e)
        return e;
    // Counts the cells present in the row, not grid columns: after cells 2 and 3 are merged, the
    // former cell 4 answers to number 3.
    int n = 0;
    for (tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
        if (++n == c)
            return Esito::riuscito();
    return errore(u"la cella "_qs + QString::number(c) + u" nella riga "_qs + QString::number(r));
}

Esito TTabellaWord::AggiungiRiga()
{
    // Searched from the end and by name, since other elements, such as bookmark markers, may
    // follow the last row.
    pugi::xml_node ultima = m_tbl.last_child();
    while (ultima && std::strcmp(ultima.name(), "w:tr") != 0)
        ultima = ultima.previous_sibling();
    if (!ultima)
        return errore(u"righe"_qs);
    // The new row inherits the last one's height, widths and cell properties. It comes after all
    // the others, so no row number changes and the cursor can stay.
    SvuotaRiga(m_tbl.insert_copy_after(ultima, ultima));
    return Esito::riuscito();
}

Esito TTabellaWord::InserisciRigaPrima(int r)
{
    pugi::xml_node tr;
    if (Esito e = riga(r, tr); !e)
        return e;
    SvuotaRiga(m_tbl.insert_copy_before(tr, tr));
    // riga has just set the cursor to this row as number r, but the row is now r + 1.
    m_rigaCursore = 0;
    return Esito::riuscito();
}

Esito TTabellaWord::EliminaRiga(int r)
{
    pugi::xml_node tr;
    if (Esito e = riga(r, tr); !e)
        return e;
    // riga has just put the cursor on the row that is about to go, so it is cleared before the
    // node is destroyed.
    m_cursore = {};
    m_rigaCursore = 0;
    m_tbl.remove_child(tr);
    return Esito::riuscito();
}

Esito TTabellaWord::ContaCelle(int r, int &celle) const
{
    pugi::xml_node tr;
    if (Esito e = riga(r, tr); !e)
        return e;
    celle = 0;
    for (pugi::xml_node tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
        ++celle;
    return Esito::riuscito();
}

Esito TTabellaWord::ScriviCella(int r, int c, const QString &testo)
{
    pugi::xml_node tc;
    if (Esito e = cella(r, c, tc); !e)
        return e;
    // Writing adds to the cell's last paragraph and does not clear it: a second call continues
    // after the text of the first.
    pugi::xml_node p = tc.last_child();
    while (p && std::strcmp(p.name(), "w:p") != 0)
        p = p.previous_sibling();
    if (!p)
        p = tc.append_child("w:p");
    // The text goes on in the formatting of the cell's end.
    pugi::xml_document formato;
    // The last run's formatting comes first, then that of the paragraph mark, which is what an
    // empty cell has. With neither, the formatting passed on is null.
    pugi::xml_node r0 = p.last_child();
    while (r0 && std::strcmp(r0.name(), "w:r") != 0)
        r0 = r0.previous_sibling();
    if (r0 && r0.child("w:rPr"))
        formato.append_copy(r0.child("w:rPr"));
    else if (pugi::xml_node segno = p.child("w:pPr").child("w:rPr"))
        formato.append_copy(segno);
    InserisciTesto({p, p.last_child()}, testo, formato.first_child());
    return Esito::riuscito();
}

QString TTabellaWord::TestoCella(int r, int c) const
{
    pugi::xml_node tc;
    // A cell that does not exist gives an empty string, the same as an empty cell; callers who
    // need the difference must check with ContaCelle.
    return cella(r, c, tc) ? TestoNodo(tc) : QString();
}

Esito TTabellaWord::UnisciCelle(int r, int da, int a)
{
    pugi::xml_node primo;
    pugi::xml_node ultimo;
    // Both ends are looked up before anything changes, so a wrong number leaves the row untouched.
    if (Esito e = cella(r, da, primo); !e)
        return e;
    if (Esito e = cella(r, a, ultimo); !e)
        return e;
    if (a <= da)
        return Esito::riuscito();
    // Spans and widths are summed so that the merged cell covers the same grid columns: spans 1, 2
    // and 1 give 4, and widths 1000, 2000 and 1000 give 4000.
    int campata = Campata(primo);
    qint64 larghezza = primo.child("w:tcPr").child("w:tcW").attribute("w:w").as_llong();
    for (pugi::xml_node tc = primo.next_sibling("w:tc"); tc;) {
        pugi::xml_node prossimo = tc.next_sibling("w:tc");
        campata += Campata(tc);
        larghezza += tc.child("w:tcPr").child("w:tcW").attribute("w:w").as_llong();
        // Paragraphs with text come along, as Word's merge keeps them.
        for (pugi::xml_node p = tc.child("w:p"); p;) {
            // Read before append_move, after which the paragraph's siblings are those of the first
            // cell.
            pugi::xml_node q = p.next_sibling("w:p");
            if (!TestoNodo(p).isEmpty())
                primo.append_move(p);
            p = q;
        }
        // Compared before the removal, since the node may not be used afterwards.
        const bool fine = tc == ultimo;
        tc.parent().remove_child(tc);
        if (fine)
            break;
        tc = prossimo;
    }
    pugi::xml_node tcPr = Proprieta(primo, "w:tcPr");
    ImpostaAttributo(FiglioInOrdine(tcPr, "w:gridSpan", kOrdineTcPr), "w:val", QString::number(campata));
    // Rewritten only when the first cell already states a width and the sum is positive, so a
    // table without widths does not gain a zero.
    if (pugi::xml_node w = tcPr.child("w:tcW"); w && larghezza > 0)
        ImpostaAttributo(w, "w:w", QString::number(larghezza));
    return Esito::riuscito();
}

Esito TTabellaWord::FormattaCella(int r, int c, const FormatoCella &f)
{
    pugi::xml_node tc;
    if (Esito e = cella(r, c, tc); !e)
        return e;
    if (f.sfondo) {
        pugi::xml_node shd = FiglioInOrdine(Proprieta(tc, "w:tcPr"), "w:shd", kOrdineTcPr);
        ImpostaAttributo(shd, "w:val", u"clear"_qs);
        ImpostaAttributo(shd, "w:color", u"auto"_qs);
        ImpostaColoreWord(shd, *f.sfondo, true);
    }
    if (f.larghezza)
        ImpostaLarghezza(tc, *f.larghezza);
    // Only the cell's own paragraphs are formatted; those of a table nested in it keep their look.
    for (pugi::xml_node p = tc.child("w:p"); p; p = p.next_sibling("w:p")) {
        if (f.allineamento) {
            static const char *const kAllineamenti[] = {"left", "center", "right", "both"};
            // Values outside the table's range go to the nearest end, so 7 is treated as 3,
            // justified.
            const int a = std::clamp(*f.allineamento, 0, 3);
            ImpostaAttributo(FiglioInOrdine(Proprieta(p, "w:pPr"), "w:jc", kOrdinePPr), "w:val",
                             QString::fromLatin1(kAllineamenti[a]));
        }
        if (f.azzeraSpaziatura) {
            pugi::xml_node sp = FiglioInOrdine(Proprieta(p, "w:pPr"), "w:spacing", kOrdinePPr);
            // The automatic spacing flags override the numeric values, so they have to be switched
            // off along with them.
            for (const char *a : {"w:before", "w:beforeAutospacing", "w:after", "w:afterAutospacing"})
                ImpostaAttributo(sp, a, u"0"_qs);
            // With the rule auto, 240 means single line spacing.
            ImpostaAttributo(sp, "w:line", u"240"_qs);
            ImpostaAttributo(sp, "w:lineRule", u"auto"_qs);
        }
        if (f.dimensione || f.grassetto || f.carattere) {
            // The paragraph mark is formatted too, so an empty cell formatted now passes the font
            // on to the text ScriviCella writes later.
            FormattaRun(FiglioInOrdine(Proprieta(p, "w:pPr"), "w:rPr", kOrdinePPr), f);
            for (pugi::xml_node run : p.children("w:r"))
                FormattaRun(Proprieta(run, "w:rPr"), f);
        }
    }
    return Esito::riuscito();
}

Esito TTabellaWord::FormattaRiga(int r, const FormatoCella &f)
{
    int celle = 0;
    if (Esito e = ContaCelle(r, celle); !e)
        return e;
    // Each cell gets the whole format, so a width given here is the width of every cell and not of
    // the row.
    for (int c = 1; c <= celle; ++c)
        if (Esito e = FormattaCella(r, c, f); !e)
            return e;
    return Esito::riuscito();
}

Esito TTabellaWord::ImpostaAltezzaRiga(int r, double punti)
{
    pugi::xml_node tr;
    if (Esito e = riga(r, tr); !e)
        return e;
    // Points to twips, rounded: 12.5 becomes 250. The rule exact means that taller content is cut
    // off instead of stretching the row.
    const QString twip = QString::number(qRound(punti * 20));
    return AltezzaRiga(*this, tr, &twip, "exact");
}

Esito TTabellaWord::ImpostaAltezzaMinimaRiga(int r)
{
    pugi::xml_node tr;
    if (Esito e = riga(r, tr); !e)
        return e;
    // No height is passed, so the present one becomes a minimum from which the row can grow with
    // its content.
    return AltezzaRiga(*this, tr, nullptr, "atLeast");
}

void TTabellaWord::ImpostaBordiTabella(int colore)
{
    pugi::xml_node tblPr = Proprieta(m_tbl, "w:tblPr");
    // The old borders are dropped whole and rebuilt, so no earlier side or attribute survives. The
    // sides are appended in the order the schema asks for.
    tblPr.remove_child("w:tblBorders");
    pugi::xml_node bordi = FiglioInOrdine(tblPr, "w:tblBorders", kOrdineTblPr);
    for (const char *lato : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        pugi::xml_node b = bordi.append_child(lato);
        ImpostaAttributo(b, "w:val", u"single"_qs);
        // Border widths are in eighths of a point, so 4 is half a point.
        ImpostaAttributo(b, "w:sz", u"4"_qs);
        ImpostaAttributo(b, "w:space", u"0"_qs);
        ImpostaColoreWord(b, colore, false);
        ImpostaAttributo(b, "w:shadow", u"0"_qs);
    }
    // Diagonals are cell borders: none of the table's cells draws one.
    for (pugi::xpath_node d : m_tbl.select_nodes(".//w:tcBorders/w:tl2br | .//w:tcBorders/w:tr2bl"))
        d.parent().remove_child(d.node());
}

Esito TTabellaWord::TabellaAnnidata(int r, int c, int numero, TTabellaWord &annidata) const
{
    pugi::xml_node tc;
    if (Esito e = cella(r, c, tc); !e)
        return e;
    int n = 0;
    for (pugi::xml_node t = tc.child("w:tbl"); t; t = t.next_sibling("w:tbl"))
        if (++n == numero) {
            // The name records the path for later messages: table 1 in cell 3,2 of table "2" is
            // called "2 (annidata 1 nella cella 3,2)".
            annidata.apri(t, m_file,
                          m_nome + u" (annidata "_qs + QString::number(numero) + u" nella cella "_qs
                              + QString::number(r) + u","_qs + QString::number(c) + u')');
            return Esito::riuscito();
        }
    return errore(u"la tabella annidata "_qs + QString::number(numero) + u" nella cella "_qs + QString::number(r)
                  + u","_qs + QString::number(c));
}

} // namespace vorkan::documents
