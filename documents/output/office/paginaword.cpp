/*
 * Edits page-level settings straight in the document's XML: margins, footer, page numbering and
 * orientation. Margins, numbering and orientation are written into every section that Sezioni()
 * returns. The footer works differently, because its text lives in a separate part of the package,
 * reached from the first section through a relationship id. That function therefore either reuses
 * the part already linked or creates and registers a new one before it writes the text.
 */
#include "documents/output/office/paginaword.h"

#include "documents/output/office/documentoword.h"
#include "documents/output/office/xmlword.h"
#include "records/settings/personalizzazioni.h"

#include <cmath>
#include <cstring>

namespace vorkan::documents {

using namespace word;

namespace {

const char kTipoPiede[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";
const char kContenutoPiede[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml";

} // namespace

// Truncation happens here, before the conversion to twentieths of a point: 2.5 cm gives 70.866, so
// 70 points, stored as 1400.
int CentimetriInPunti(double centimetri) { return int(std::trunc(centimetri * 28.3464)); }

void ImpostaIntestazione(TDocumentoWord &documento)
{
    ImpostaIntestazione(documento, records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetMARG_SUP),
                        records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetDIS_BOR_INT));
}

void ImpostaIntestazione(TDocumentoWord &documento, double margineSuperiore, double distanzaIntestazione)
{
    // Points to twentieths of a point, as the page margins are stored.
    const QString alto = QString::number(CentimetriInPunti(margineSuperiore) * 20);
    const QString intestazione = QString::number(CentimetriInPunti(distanzaIntestazione) * 20);
    for (pugi::xml_node s : documento.Sezioni()) {
        // The children of w:sectPr have a fixed sequence in the schema, hence the order table
        // instead of a plain append.
        pugi::xml_node m = FiglioInOrdine(s, "w:pgMar", kOrdineSectPr);
        ImpostaAttributo(m, "w:top", alto);
        ImpostaAttributo(m, "w:header", intestazione);
        // The schema wants every side; the template's stay.
        const std::pair<const char *, const char16_t *> lati[]
            = {{"w:right", u"1134"}, {"w:bottom", u"1134"}, {"w:left", u"1134"}, {"w:footer", u"720"}, {"w:gutter", u"0"}};
        for (const auto &[lato, valore] : lati)
            if (!m.attribute(lato))
                ImpostaAttributo(m, lato, QString::fromUtf16(valore));
    }
}

void ImpostaPiePagina(TDocumentoWord &documento, const QString &testo)
{
    pugi::xml_node sezione = documento.Sezioni().first();
    TPacchetto &pacchetto = documento.Pacchetto();
    QString parte;
    // A reference without w:type counts as the default one, since that is the attribute's default
    // meaning. When several match, the last one wins.
    for (pugi::xml_node f : sezione.children("w:footerReference"))
        if (Attributo(f, "w:type") == u"default" || !f.attribute("w:type"))
            parte = pacchetto.ParteRelazione(u"word/document.xml"_qs, Attributo(f, "r:id"));
    // A new footer needs four things that agree: the part, its content type, a relationship from
    // the main document and a reference in the section holding that relationship's id.
    if (parte.isEmpty() || !pacchetto.Xml(parte)) {
        parte = pacchetto.NomeLibero(u"word/footer%1.xml"_qs);
        pacchetto.NuovoXml(parte);
        pacchetto.AggiungiTipoParte(parte, QString::fromLatin1(kContenutoPiede));
        // Relationship targets are relative to the folder of word/document.xml, so the "word/"
        // prefix is cut: word/footer1.xml becomes footer1.xml.
        const QString id = pacchetto.AggiungiRelazione(u"word/document.xml"_qs, QString::fromLatin1(kTipoPiede),
                                                       parte.mid(5));
        for (pugi::xml_node f = sezione.child("w:footerReference"); f;) {
            // Taken before the removal, because a removed node no longer leads to its sibling.
            pugi::xml_node prossimo = f.next_sibling("w:footerReference");
            if (Attributo(f, "w:type") == u"default")
                sezione.remove_child(f);
            f = prossimo;
        }
        // Footer references follow the header references, first in the sequence.
        pugi::xml_node dopo;
        for (pugi::xml_node h : sezione.children("w:headerReference"))
            dopo = h;
        pugi::xml_node ref = dopo ? sezione.insert_child_after("w:footerReference", dopo)
                                  : sezione.prepend_child("w:footerReference");
        ImpostaAttributo(ref, "w:type", u"default"_qs);
        ImpostaAttributo(ref, "r:id", id);
        // The r:id just written needs its prefix declared on the root element, or the document is
        // not well-formed for a namespace-aware reader.
        pugi::xml_node radice = documento.Corpo().parent();
        if (!radice.attribute("xmlns:r"))
            radice.append_attribute("xmlns:r") = kNsRelazioni;
    }
    pugi::xml_document &piede = *pacchetto.Xml(parte);
    pugi::xml_node ftr = piede.child("w:ftr");
    if (!ftr) {
        ftr = piede.append_child("w:ftr");
        ftr.append_attribute("xmlns:w") = kNsW;
        ftr.append_attribute("xmlns:r") = kNsRelazioni;
    }
    // The footer's first paragraph keeps its properties; the rest goes.
    pugi::xml_document proprieta;
    // Copied into a document of its own, because the loop below destroys the original node with
    // the rest of the footer.
    if (pugi::xml_node pPr = ftr.child("w:p").child("w:pPr"))
        proprieta.append_copy(pPr);
    while (pugi::xml_node c = ftr.first_child())
        ftr.remove_child(c);
    pugi::xml_node p = ftr.append_child("w:p");
    if (proprieta.first_child())
        p.append_copy(proprieta.first_child());
    // The text goes after w:pPr, which has to stay the paragraph's first child; the node is null
    // when the old footer had no properties.
    InserisciTesto({p, p.child("w:pPr")}, testo, {});
}

void ImpostaNumerazionePagine(TDocumentoWord &documento, int inizio)
{
    for (pugi::xml_node s : documento.Sezioni()) {
        pugi::xml_node n = FiglioInOrdine(s, "w:pgNumType", kOrdineSectPr);
        ImpostaAttributo(n, "w:fmt", u"decimal"_qs);
        ImpostaAttributo(n, "w:start", QString::number(inizio));
        // With the chapter attributes left in place, a page could still be numbered as "2-1"
        // instead of plain "1".
        n.remove_attribute("w:chapStyle");
        n.remove_attribute("w:chapSep");
    }
}

void NumeraPagineDaUno(TDocumentoWord &documento) { ImpostaNumerazionePagine(documento, 1); }

void ImpostaOrientamento(TDocumentoWord &documento, int orientamento)
{
    if (orientamento != 0 && orientamento != 1)
        return;
    for (pugi::xml_node s : documento.Sezioni()) {
        pugi::xml_node pg = FiglioInOrdine(s, "w:pgSz", kOrdineSectPr);
        // A section without a size counts as A4 portrait, 11906 by 16838 twips.
        qint64 w = pg.attribute("w:w").as_llong(11906);
        qint64 h = pg.attribute("w:h").as_llong(16838);
        // The sides are swapped only when they disagree with the request, so a repeated call
        // changes nothing: landscape on 11906 x 16838 gives 16838 x 11906, and a second call finds
        // w > h already true.
        if ((orientamento == 1) != (w > h))
            std::swap(w, h);
        ImpostaAttributo(pg, "w:w", QString::number(w));
        ImpostaAttributo(pg, "w:h", QString::number(h));
        if (orientamento == 1)
            ImpostaAttributo(pg, "w:orient", u"landscape"_qs);
        else
            pg.remove_attribute("w:orient");
    }
}

} // namespace vorkan::documents
