/*
 * Makes room for a new row in the active sheet by editing the workbook's XML trees in place.
 * Formulas come first, on every sheet, while the rows still carry their old numbers: shared ones
 * are spelled out cell by cell, then their references are moved. Only then are the active sheet's
 * rows renumbered, the new row built from the one above, and merged areas, the dimension and
 * drawing anchors shifted, all by one rule: what stands at or below the insertion row goes down by
 * one.
 */
#include "documents/output/office/excel.h"

#include "documents/output/office/formulaexcel.h"
#include "documents/output/office/libroexcel.h"
#include "documents/output/office/xmlword.h"

#include <QMap>

#include <cstring>

namespace vorkan::documents {

using core::Esito;
using namespace excel;

namespace {

// An area of a sheet's own attributes ("A1", "B5:D9") after a row inserted before riga.
QString SpostaArea(const QString &testo, int riga)
{
    Area a;
    if (!LeggiArea(testo, a))
        return testo;
    // Each end moves on its own, so an area across the insertion point grows: with riga 5, "B3:D9"
    // becomes "B3:D10", "B5:D9" becomes "B6:D10" and "B2:D4" stays.
    if (a.riga1 >= riga)
        ++a.riga1;
    if (a.riga2 >= riga)
        ++a.riga2;
    const QString primo = NomeCella(a.riga1, a.colonna1);
    return testo.contains(u':') ? primo + u':' + NomeCella(a.riga2, a.colonna2) : primo;
}

// Each cell of a shared formula gets the master's formula as it reads at its own place,
// so that every reference can then move on its own.
void EspandiFormuleCondivise(pugi::xml_node foglio)
{
    struct Master {
        QString formula;
        int riga, colonna;
    };
    QMap<QString, Master> master;
    // Masters are gathered in a pass of their own, so a dependent cell finds its master wherever
    // the two stand in the sheet.
    for (pugi::xml_node r : foglio.child("sheetData").children("row"))
        for (pugi::xml_node c : r.children("c")) {
            pugi::xml_node f = c.child("f");
            if (std::strcmp(f.attribute("t").value(), "shared") == 0 && f.attribute("ref")) {
                Area a;
                LeggiArea(Attributo(c, "r"), a);
                master.insert(Attributo(f, "si"), {Testo(f), a.riga1, a.colonna1});
            }
        }
    for (pugi::xml_node r : foglio.child("sheetData").children("row"))
        for (pugi::xml_node c : r.children("c")) {
            pugi::xml_node f = c.child("f");
            if (std::strcmp(f.attribute("t").value(), "shared") != 0)
                continue;
            const auto m = master.constFind(Attributo(f, "si"));
            if (m == master.cend())
                continue;
            Area a;
            LeggiArea(Attributo(c, "r"), a);
            // With the master "A2*2" in C2, cell C5 is 3 rows and 0 columns away and gets "A5*2";
            // the master itself has offset 0.
            const QString formula = TraslaFormula(m->formula, a.riga1 - m->riga, a.colonna1 - m->colonna);
            for (const char *n : {"t", "ref", "si"})
                f.remove_attribute(n);
            f.text() = formula.toUtf8().constData();
        }
}

// Moves the two ends of a drawing's anchor separately: with riga 5, an anchor from row 2 to row 6
// (counted from 0) becomes 2 to 7, so the drawing stretches over the new row.
void SpostaDisegni(TPacchetto &pacchetto, const QString &parte, pugi::xml_node foglio, int riga)
{
    const QString id = Attributo(foglio.child("drawing"), "r:id");
    if (id.isEmpty())
        return;
    pugi::xml_document *disegno = pacchetto.Xml(pacchetto.ParteRelazione(parte, id));
    if (!disegno)
        return;
    // Anchor rows count from 0.
    for (pugi::xml_node ancora : disegno->document_element().children())
        for (const char *estremo : {"xdr:from", "xdr:to"})
            if (pugi::xml_node r = ancora.child(estremo).child("xdr:row"); r && r.text().as_int() >= riga - 1)
                r.text() = r.text().as_int() + 1;
}

} // namespace

Esito TExcel::InserisciRiga(int riga, double altezza)
{
    if (!m_aperto)
        return Esito::fallito(nessunLibro());
    if (riga < 1 || riga >= kRigheMax)
        return Esito::fallito(u"Riga non valida: "_qs + QString::number(riga) + u" ("_qs + m_file + u')');
    TLibroExcel libro(m_pacchetto);
    const QString parte = parteAttiva();
    const QString nome = libro.NomeFoglio(parte);
    pugi::xml_node attivo = libro.Foglio(parte);

    // Formulas of every sheet and the defined names follow the cells they point to.
    const QStringList fogli = libro.Fogli();
    for (int i = 0; i < fogli.size(); ++i) {
        pugi::xml_node foglio = libro.Foglio(libro.ParteFoglio(i));
        // Must run before the references move and before any row is renumbered: the offsets come
        // from the cells' current addresses, and dependents of a shared formula may need different
        // changes once a row is inserted between them.
        EspandiFormuleCondivise(foglio);
        for (pugi::xml_node r : foglio.child("sheetData").children("row"))
            for (pugi::xml_node c : r.children("c"))
                if (pugi::xml_node f = c.child("f")) {
                    f.text() = SpostaRighe(Testo(f), fogli[i], nome, riga).toUtf8().constData();
                    // The "ref" still present here, as on an array formula, is an area of the
                    // formula's own sheet, so it moves only on the active one.
                    if (foglio == attivo && f.attribute("ref"))
                        f.attribute("ref") = SpostaArea(Attributo(f, "ref"), riga).toUtf8().constData();
                }
    }
    for (pugi::xml_node n : libro.Libro().child("definedNames").children("definedName"))
        n.text() = SpostaRighe(Testo(n), {}, nome, riga).toUtf8().constData();

    // The rows below move down; the new one takes the formatting of the row above.
    pugi::xml_node sopra;
    for (pugi::xml_node r : attivo.child("sheetData").children("row")) {
        const int n = r.attribute("r").as_int();
        if (n == riga - 1)
            sopra = r;
        if (n < riga)
            continue;
        r.attribute("r") = n + 1;
        for (pugi::xml_node c : r.children("c"))
            c.attribute("r") = SpostaArea(Attributo(c, "r"), riga).toUtf8().constData();
    }
    // With no row above and no height asked for, nothing is written: the gap left in the numbering
    // is already an empty row. When only the height is given, sopra is a null node and the copying
    // below does nothing.
    if (sopra || altezza > 0) {
        pugi::xml_node nuova = TLibroExcel::Riga(attivo, riga, true);
        for (const char *a : {"spans", "s", "customFormat", "ht", "customHeight"})
            if (sopra.attribute(a))
                nuova.append_attribute(a) = sopra.attribute(a).value();
        // Only styled cells are repeated, and without their values or formulas.
        for (pugi::xml_node c : sopra.children("c"))
            if (c.attribute("s").as_int() != 0) {
                Area a;
                LeggiArea(Attributo(c, "r"), a);
                pugi::xml_node n = nuova.append_child("c");
                n.append_attribute("r") = NomeCella(riga, a.colonna1).toUtf8().constData();
                n.append_attribute("s") = c.attribute("s").value();
            }
        if (altezza > 0) {
            word::ImpostaAttributo(nuova, "ht", QString::number(altezza));
            word::ImpostaAttributo(nuova, "customHeight", u"1"_qs);
        }
        // A row that gained no cells, style or height, for instance just "spans", is dropped
        // again.
        if (!nuova.first_child() && !nuova.attribute("s") && !nuova.attribute("ht"))
            attivo.child("sheetData").remove_child(nuova);
    }
    for (pugi::xml_node m : attivo.child("mergeCells").children("mergeCell"))
        m.attribute("ref") = SpostaArea(Attributo(m, "ref"), riga).toUtf8().constData();
    if (pugi::xml_node d = attivo.child("dimension"))
        d.attribute("ref") = SpostaArea(Attributo(d, "ref"), riga).toUtf8().constData();
    SpostaDisegni(m_pacchetto, parte, attivo, riga);
    modificato();
    return Esito::riuscito();
}

} // namespace vorkan::documents
