/*
 * Finds the paragraph of a bookmark, sets its font or builds a new table in front of it.
 * AggiungiTabellaSegnalibro puts a break paragraph carrying the anchor bookmark before the table,
 * then hands the table to a TTabellaWord, through which the caller fills it. The bookmark's
 * paragraph itself stays after the table.
 */
#include "documents/output/office/documentoword.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/office/xmlword.h"

#include <cstring>

namespace vorkan::documents {

using core::Esito;
using namespace word;

namespace {

// The width between the margins of a section, in twips.
int LarghezzaTesto(pugi::xml_node sezione)
{
    // Missing values count as A4 with margins of 1134: 11906 - 1134 - 1134 = 9638, the same width
    // used when the margins leave no room.
    const int pagina = sezione.child("w:pgSz").attribute("w:w").as_int(11906);
    const pugi::xml_node margini = sezione.child("w:pgMar");
    const int larghezza = pagina - margini.attribute("w:left").as_int(1134) - margini.attribute("w:right").as_int(1134);
    return larghezza > 0 ? larghezza : 9638;
}

void TogliSegnalibro(TDocumentoWord &word, const QString &nome)
{
    pugi::xml_node corpo = word.Corpo();
    const std::string n = nome.toStdString();
    // The leading // searches from the document's root, not only below the body node. The end
    // marker carries no name, so it is found through the id of its start.
    for (pugi::xpath_node inizio : corpo.select_nodes("//w:bookmarkStart")) {
        if (n != inizio.node().attribute("w:name").value())
            continue;
        const std::string id = inizio.node().attribute("w:id").value();
        for (pugi::xpath_node fine : corpo.select_nodes("//w:bookmarkEnd"))
            if (id == fine.node().attribute("w:id").value())
                fine.node().parent().remove_child(fine.node());
        inizio.node().parent().remove_child(inizio.node());
    }
}

} // namespace

pugi::xml_node TDocumentoWord::ParagrafoDelSegnalibro(const QString &nome)
{
    Segnalibro s;
    if (!trovaSegnalibro(nome, s))
        return {};
    if (pugi::xml_node p = Paragrafo(s.inizio))
        return p;
    // A marker between paragraphs belongs to the one after it.
    return s.inizio.next_sibling("w:p");
}

bool TDocumentoWord::ImpostaCarattereSegnalibro(const QString &nome, const QString &carattere)
{
    pugi::xml_node p = ParagrafoDelSegnalibro(nome);
    if (!p)
        return false;
    // The paragraph mark has run properties of its own; setting them gives the font to a paragraph
    // that has no runs yet.
    ImpostaCarattereRun(FiglioInOrdine(Proprieta(p, "w:pPr"), "w:rPr", kOrdinePPr), carattere);
    for (pugi::xml_node run : p.children("w:r"))
        ImpostaCarattereRun(Proprieta(run, "w:rPr"), carattere);
    return true;
}

Esito TDocumentoWord::AggiungiTabellaSegnalibro(const QString &ancora, const QString &punto, int colonne,
                                                int tipoInterruzione, TTabellaWord &tabella)
{
    pugi::xml_node dove = ParagrafoDelSegnalibro(punto);
    // The column count is checked before anything is changed; it is also the divisor of the cell
    // width below.
    if (!dove || colonne < 1)
        return Esito::fallito(u"Il documento "_qs + File() + u" non ha il segnalibro "_qs + punto + u'.');
    pugi::xml_node contenitore = dove.parent();
    // Bookmark names must be unique, so an anchor left by an earlier call goes first. The target
    // paragraph is already resolved, so this works even when both names are the same.
    TogliSegnalibro(*this, ancora);

    pugi::xml_node interruzione;
    // A section can end only at a paragraph directly in the body. Inside a table cell, type 2
    // therefore falls back to a paragraph with a line break.
    if (tipoInterruzione == 2 && contenitore == Corpo()) {
        interruzione = InserisciInterruzioneSezione(dove);
    } else {
        interruzione = contenitore.insert_child_before("w:p", dove);
        interruzione.append_child("w:r").append_child("w:br");
    }
    const int id = NuovoIdSegnalibro();
    pugi::xml_node inizio = interruzione.append_child("w:bookmarkStart");
    inizio.append_attribute("w:id") = id;
    inizio.append_attribute("w:name") = ancora.toUtf8().constData();
    interruzione.append_child("w:bookmarkEnd").append_attribute("w:id") = id;

    // Climbs from a nested paragraph, for example one in a cell, to the block directly under the
    // body, from which the section is looked up.
    pugi::xml_node nelCorpo = dove;
    while (nelCorpo.parent() && nelCorpo.parent() != Corpo())
        nelCorpo = nelCorpo.parent();
    // Integer division: 9638 over 3 columns gives 3212 each, and the 2 twips left over are
    // dropped.
    const int cella = LarghezzaTesto(SezioneDi(nelCorpo)) / colonne;
    // Placed directly before the paragraph, so tables added one after another at the same bookmark
    // follow in the order of the calls.
    pugi::xml_node tbl = contenitore.insert_child_before("w:tbl", dove);
    pugi::xml_node tblPr = tbl.append_child("w:tblPr");
    ImpostaAttributo(FiglioInOrdine(tblPr, "w:tblW", kOrdineTblPr), "w:w", u"0"_qs);
    ImpostaAttributo(tblPr.child("w:tblW"), "w:type", u"auto"_qs);
    ImpostaAttributo(FiglioInOrdine(tblPr, "w:tblLayout", kOrdineTblPr), "w:type", u"fixed"_qs);
    pugi::xml_node griglia = tbl.append_child("w:tblGrid");
    pugi::xml_node tr = tbl.append_child("w:tr");
    for (int c = 0; c < colonne; ++c) {
        griglia.append_child("w:gridCol").append_attribute("w:w") = cella;
        pugi::xml_node tc = tr.append_child("w:tc");
        pugi::xml_node w = tc.append_child("w:tcPr").append_child("w:tcW");
        w.append_attribute("w:w") = cella;
        w.append_attribute("w:type") = "dxa";
        // A cell must contain at least one paragraph, even an empty one, for Word to open the
        // file.
        pugi::xml_node p = tc.append_child("w:p");
        // The cell goes on in the font of the paragraph, as a table Word inserts at a range.
        if (pugi::xml_node f = dove.child("w:pPr").child("w:rPr").child("w:rFonts"))
            p.append_child("w:pPr").append_child("w:rPr").append_copy(f);
    }
    tabella.apri(tbl, File(), ancora);
    return Esito::riuscito();
}

} // namespace vorkan::documents
