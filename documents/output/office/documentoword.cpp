/*
 * Fills and edits a DOCX by changing the XML trees of its parts in one shared package. Apri or
 * Nuovo must come first, since the other methods reach the trees through Corpo or PartiTesto;
 * Salva then writes the package. A bookmark operation first finds the pair of markers, brings them
 * into paragraphs, and only then reads, empties or fills what lies between. The nodes passed
 * around are handles into the live tree, so the order of moves and removals matters: a handle is
 * of no use once its node is removed. Section and page breaks rely on the body's own w:sectPr
 * staying its last child.
 */
#include "documents/output/office/documentoword.h"

#include "documents/output/office/xmlword.h"

#include <QFileInfo>

#include <cstring>
#include <utility>

namespace vorkan::documents {

using core::Esito;
using namespace word;

namespace {

// Prefix comparison, so one test covers both ends of a range: 10 characters match w:bookmarkStart
// and w:bookmarkEnd, 14 match w:commentRangeStart and w:commentRangeEnd.
bool IsMarcatore(const pugi::xml_node &n)
{
    return std::strncmp(n.name(), "w:bookmark", 10) == 0 || std::strncmp(n.name(), "w:commentRange", 14) == 0;
}

// Removes the nodes of a paragraph from da to a (excluded, null: to the end), keeping
// the markers of other ranges.
void SvuotaTra(pugi::xml_node da, const pugi::xml_node &a)
{
    // A null a differs from every real node, so the loop then ends only when the siblings run out.
    // The same happens when a is not a later sibling of da.
    while (da && da != a) {
        // The next sibling is read before the removal, because a removed node no longer leads
        // anywhere.
        pugi::xml_node prossimo = da.next_sibling();
        if (!IsMarcatore(da) && std::strcmp(da.name(), "w:pPr") != 0)
            da.parent().remove_child(da);
        da = prossimo;
    }
}

// A bookmark marker outside a paragraph goes into the paragraph next to it.
void PortaNelParagrafo(pugi::xml_node marcatore, bool inizio)
{
    // A marker already in a paragraph stays where it is, so calling this twice on the same marker
    // does no harm.
    if (Paragrafo(marcatore))
        return;
    // The start moves forward and the end moves back, so the range never grows to take in
    // neighbouring text. With no sibling paragraph on that side the marker stays outside, and
    // callers must test Paragrafo again.
    pugi::xml_node p = inizio ? marcatore.next_sibling("w:p") : marcatore.previous_sibling("w:p");
    if (!p)
        return;
    if (inizio) {
        // w:pPr has to be the first child of its paragraph, so the marker goes right after it
        // rather than to the front.
        if (pugi::xml_node pPr = p.child("w:pPr"))
            p.insert_move_after(marcatore, pPr);
        else
            p.prepend_move(marcatore);
    } else {
        p.append_move(marcatore);
    }
}

// The formatting the value takes: the first run inside the bookmark, else the run
// before it.
pugi::xml_node FormatoSegnalibro(const TDocumentoWord::Segnalibro &s)
{
    // The first run found decides, even when it has no w:rPr: the result is then a null node,
    // meaning no formatting, and the later searches are not tried.
    for (pugi::xml_node n = s.inizio.next_sibling(); n && n != s.fine; n = n.next_sibling())
        if (std::strcmp(n.name(), "w:r") == 0)
            return n.child("w:rPr");
    // Reached when no run follows the start marker in its own paragraph, as with a bookmark opened
    // at the end of a line. The paragraphs up to and including the one with the end marker are
    // tried in order.
    if (Paragrafo(s.inizio) != Paragrafo(s.fine))
        for (pugi::xml_node p = Paragrafo(s.inizio).next_sibling("w:p"); p; p = p.next_sibling("w:p")) {
            if (pugi::xml_node r = p.child("w:r"))
                return r.child("w:rPr");
            if (p == Paragrafo(s.fine))
                break;
        }
    // Walking backwards gives the nearest run before the bookmark, the usual case for an empty one
    // placed after a label.
    for (pugi::xml_node n = s.inizio.previous_sibling(); n; n = n.previous_sibling())
        if (std::strcmp(n.name(), "w:r") == 0)
            return n.child("w:rPr");
    return {};
}

} // namespace

void TDocumentoWord::Nuovo()
{
    // Starting from an empty package keeps parts of a previously opened document out of the new
    // one.
    m_pacchetto = TPacchetto();
    const QByteArray dichiarazione = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    m_pacchetto.ImpostaDati(
        u"[Content_Types].xml"_qs,
        dichiarazione
            + R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>)");
    m_pacchetto.ImpostaDati(
        u"_rels/.rels"_qs,
        dichiarazione
            + R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)");
    // Sizes are in twentieths of a point: 11906 by 16838 is 210 by 297 mm, and a margin of 1134 is
    // 20 mm. The r prefix is declared here so that relationship ids can be used in the body later.
    m_pacchetto.ImpostaDati(
        kDocumento,
        dichiarazione
            + R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><w:body><w:p/><w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1134" w:header="709" w:footer="709" w:gutter="0"/></w:sectPr></w:body></w:document>)");
}

Esito TDocumentoWord::Apri(const QString &modello)
{
    if (Esito e = m_pacchetto.Carica(modello); !e)
        return e;
    // Loading proves only that the package is readable; another kind of Office file gets that far
    // too. The main part, its w:body and the content types must all be there before the other
    // methods can work.
    if (!m_pacchetto.Xml(kDocumento) || !Corpo() || !m_pacchetto.Xml(u"[Content_Types].xml"_qs))
        return Esito::fallito(u"Il file "_qs + modello + u" non è un documento Word (DOCX)."_qs);
    return Esito::riuscito();
}

Esito TDocumentoWord::Salva(const QString &destinazione)
{
    if (!Corpo())
        return Esito::fallito(u"Nessun documento aperto da salvare in "_qs + destinazione);
    // Absolute paths are compared, so a relative name for the template is refused just like its
    // full path.
    if (QFileInfo(destinazione).absoluteFilePath() == QFileInfo(File()).absoluteFilePath())
        return Esito::fallito(u"Il modello "_qs + File() + u" non può essere sovrascritto."_qs);
    return m_pacchetto.Salva(destinazione);
}

pugi::xml_node TDocumentoWord::Corpo()
{
    // A null node passes through child() unharmed, so a missing part, root or body all end in the
    // same null result for callers to test.
    pugi::xml_document *d = m_pacchetto.Xml(kDocumento);
    return d ? d->child("w:document").child("w:body") : pugi::xml_node();
}

QStringList TDocumentoWord::PartiTesto()
{
    // The main part comes first, so a name found in the body wins over an equal match in a header
    // or footer. It is listed without a test, and callers use its tree directly, so a document
    // must be open.
    QStringList parti{kDocumento};
    if (pugi::xml_document *rels = m_pacchetto.Xml(TPacchetto::FileRelazioni(kDocumento)))
        for (pugi::xml_node r : rels->child("Relationships").children("Relationship")) {
            const QString tipo = Attributo(r, "Type");
            // Only the end of the type is compared, because the transitional and strict forms of
            // the format use different prefixes before it.
            if (tipo.endsWith(u"/header"_qs) || tipo.endsWith(u"/footer"_qs)) {
                const QString parte = m_pacchetto.ParteRelazione(kDocumento, Attributo(r, "Id"));
                if (m_pacchetto.Xml(parte))
                    parti.append(parte);
            }
        }
    return parti;
}

bool TDocumentoWord::trovaSegnalibro(const QString &nome, Segnalibro &s)
{
    // The letter case is the outer loop, so an exact match anywhere beats a loose one: for "Data",
    // a footer's "Data" is chosen before a "DATA" in the body.
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (const QString &parte : PartiTesto()) {
            pugi::xml_document *d = m_pacchetto.Xml(parte);
            for (pugi::xpath_node n : d->select_nodes("//w:bookmarkStart")) {
                if (Attributo(n.node(), "w:name").compare(nome, cs) != 0)
                    continue;
                // The end marker carries no name; the w:id ties it to its start. A start with no
                // matching end in the same part is passed over and the search goes on.
                const std::string id = n.node().attribute("w:id").value();
                for (pugi::xpath_node f : d->select_nodes("//w:bookmarkEnd"))
                    if (id == f.node().attribute("w:id").value()) {
                        s = {parte, n.node(), f.node()};
                        return true;
                    }
            }
        }
    return false;
}

bool TDocumentoWord::EsisteSegnalibro(const QString &nome)
{
    Segnalibro s;
    return trovaSegnalibro(nome, s);
}

QString TDocumentoWord::TestoSegnalibro(const QString &nome)
{
    Segnalibro s;
    if (!trovaSegnalibro(nome, s))
        return {};
    QString testo;
    bool dentro = false;
    pugi::xml_node radice = s.inizio.root();
    // All elements are visited in document order, so the range may cross paragraphs and tables. A
    // w:p met inside it adds a line break: a bookmark from "A" in one paragraph to "B" in the next
    // gives "A", a line feed, "B". The paragraph holding the start comes before the marker and
    // adds none.
    for (pugi::xpath_node n : radice.select_nodes("//*")) {
        if (n.node() == s.inizio)
            dentro = true;
        else if (n.node() == s.fine)
            break;
        else if (dentro && std::strcmp(n.node().name(), "w:r") == 0)
            testo += TestoRun(n.node());
        else if (dentro && std::strcmp(n.node().name(), "w:p") == 0)
            testo += u'\n';
    }
    return testo;
}

bool TDocumentoWord::svuotaSegnalibro(Segnalibro &s)
{
    // Moving a node keeps its handle valid, so s still names the same two markers afterwards.
    PortaNelParagrafo(s.inizio, true);
    PortaNelParagrafo(s.fine, false);
    pugi::xml_node pInizio = Paragrafo(s.inizio);
    pugi::xml_node pFine = Paragrafo(s.fine);
    if (!pInizio || !pFine)
        return false;
    if (pInizio == pFine) {
        SvuotaTra(s.inizio.next_sibling(), s.fine);
    } else if (pInizio.parent() == pFine.parent()) {
        // A range over paragraphs: the first keeps what precedes the bookmark and takes
        // what follows it in the last; those between go.
        SvuotaTra(s.inizio.next_sibling(), {});
        // Everything between the two paragraphs goes, tables and markers of other ranges included.
        for (pugi::xml_node p = pInizio.next_sibling(); p && p != pFine;) {
            pugi::xml_node prossimo = p.next_sibling();
            p.parent().remove_child(p);
            p = prossimo;
        }
        SvuotaTra(pFine.first_child(), s.fine);
        // A w:sectPr in the last paragraph closes a section. It is rescued before that paragraph
        // is removed, otherwise the section would merge with the next one.
        if (pugi::xml_node pPr = pFine.child("w:pPr"); pPr && pPr.child("w:sectPr"))
            Proprieta(pInizio, "w:pPr").append_move(pPr.child("w:sectPr"));
        // The end marker moves along with the text after it, so s.fine stays valid. With "Sede:
        // [x" in the first paragraph and "y] Roma" in the last, the first ends as "Sede: [] Roma"
        // and keeps its own paragraph properties.
        for (pugi::xml_node n = pFine.first_child(); n;) {
            pugi::xml_node prossimo = n.next_sibling();
            if (std::strcmp(n.name(), "w:pPr") != 0)
                pInizio.append_move(n);
            n = prossimo;
        }
        pFine.parent().remove_child(pFine);
    } else {
        // Paragraphs under different parents, such as the body and a table cell, are not merged:
        // only the rest of the first one is emptied.
        SvuotaTra(s.inizio.next_sibling(), {});
    }
    return true;
}

namespace {
TDocumentoWord::OsservatoreSegnalibri &Osservatore()
{
    // One observer serves all documents of the process; it is created empty on first use.
    static TDocumentoWord::OsservatoreSegnalibri osservatore;
    return osservatore;
}
} // namespace

void TDocumentoWord::OsservaSegnalibriMancanti(OsservatoreSegnalibri osservatore)
{
    Osservatore() = std::move(osservatore);
}

void TDocumentoWord::ImpostaSegnalibro(const QString &valore, const QString &nome, bool impostaTutti)
{
    Segnalibro s;
    if (!trovaSegnalibro(nome, s)) {
        // A name filled earlier is not reported, since that fill may itself have removed the
        // markers.
        if (Osservatore() && !m_impostati.contains(nome))
            Osservatore()(File(), nome);
        return;
    }
    // Names are recorded only while an observer is set, so it has to be installed before the
    // filling starts.
    if (Osservatore())
        m_impostati.append(nome);
    PortaNelParagrafo(s.inizio, true);
    PortaNelParagrafo(s.fine, false);
    if (!Paragrafo(s.inizio) || !Paragrafo(s.fine))
        return;
    // The formatting is copied into a document of its own because emptying the bookmark may delete
    // the run it comes from.
    pugi::xml_document formato;
    if (pugi::xml_node rPr = FormatoSegnalibro(s))
        formato.append_copy(rPr);
    if (impostaTutti && !svuotaSegnalibro(s))
        return;
    InserisciTesto({s.inizio.parent(), s.inizio}, valore, formato.first_child());
    // The markers go last: the start marker is the insertion point for the text. Without
    // impostaTutti they stay, and the bookmark can be filled again.
    if (impostaTutti) {
        s.fine.parent().remove_child(s.fine);
        s.inizio.parent().remove_child(s.inizio);
    }
}

unsigned TDocumentoWord::NuovoIdDisegno()
{
    // Nothing is reserved: the drawing must be inserted before the next call, or the same number
    // comes back. Ids 3 and 7 give 8, and a document with no drawings gives 1.
    unsigned massimo = 0;
    for (const QString &parte : PartiTesto())
        for (pugi::xpath_node n : m_pacchetto.Xml(parte)->select_nodes("//wp:docPr"))
            massimo = std::max(massimo, n.node().attribute("id").as_uint());
    return massimo + 1;
}

int TDocumentoWord::NuovoIdSegnalibro()
{
    // Missing or negative ids leave the maximum at 0, so the result is at least 1.
    int massimo = 0;
    for (const QString &parte : PartiTesto())
        for (pugi::xpath_node n : m_pacchetto.Xml(parte)->select_nodes("//w:bookmarkStart"))
            massimo = std::max(massimo, n.node().attribute("w:id").as_int());
    return massimo + 1;
}

int TDocumentoWord::ContaTabelle()
{
    int n = 0;
    for (pugi::xml_node t = Corpo().child("w:tbl"); t; t = t.next_sibling("w:tbl"))
        ++n;
    return n;
}

QList<pugi::xml_node> TDocumentoWord::Sezioni()
{
    QList<pugi::xml_node> sezioni;
    pugi::xml_node corpo = Corpo();
    // Each section but the last keeps its properties in the w:pPr of its closing paragraph; the
    // last section's sit directly in the body.
    for (pugi::xml_node p = corpo.child("w:p"); p; p = p.next_sibling("w:p"))
        if (pugi::xml_node s = p.child("w:pPr").child("w:sectPr"))
            sezioni.append(s);
    // The final w:sectPr is created when absent, so the list is never empty and callers may take
    // last() untested. Asking for the sections can therefore change the document.
    if (pugi::xml_node s = corpo.child("w:sectPr"))
        sezioni.append(s);
    else
        sezioni.append(corpo.append_child("w:sectPr"));
    return sezioni;
}

pugi::xml_node TDocumentoWord::SezioneDi(pugi::xml_node nodo)
{
    // Properties stand at the end of their section, so the search goes forward, starting with the
    // node itself. With p1, p2 holding A, p3 and then the body's B, both p1 and p2 give A, and p3
    // gives B.
    for (pugi::xml_node n = nodo; n; n = n.next_sibling())
        if (std::strcmp(n.name(), "w:sectPr") == 0)
            return n;
        else if (pugi::xml_node s = std::strcmp(n.name(), "w:p") == 0 ? n.child("w:pPr").child("w:sectPr") : pugi::xml_node())
            return s;
    return Sezioni().last();
}

void TDocumentoWord::InserisciInterruzioneSezione()
{
    InserisciInterruzioneSezione(pugi::xml_node());
}

pugi::xml_node TDocumentoWord::InserisciInterruzioneSezione(pugi::xml_node prima)
{
    // The break ends the section it falls in: that section's properties are copied into
    // the new paragraph, and the part after the break starts on a new page.
    pugi::xml_node corpo = Corpo();
    // The section is looked up before the insertion; afterwards the new paragraph would be found
    // instead.
    pugi::xml_node finale = prima ? SezioneDi(prima) : Sezioni().last();
    if (!prima)
        prima = finale;
    pugi::xml_node p = corpo.insert_child_before("w:p", prima);
    // The copy is made before w:type changes, so the part before the break keeps its own start
    // type. w:type says how its own section begins, hence nextPage goes on the original, which now
    // describes the part after the break.
    p.append_child("w:pPr").append_copy(finale);
    pugi::xml_node tipo = FiglioInOrdine(finale, "w:type", kOrdineSectPr);
    ImpostaAttributo(tipo, "w:val", u"nextPage"_qs);
    return p;
}

void TDocumentoWord::InserisciInterruzionePagina()
{
    pugi::xml_node corpo = Corpo();
    // The new paragraph must come before the body's w:sectPr, which has to remain the last child.
    pugi::xml_node finale = corpo.child("w:sectPr");
    pugi::xml_node p = finale ? corpo.insert_child_before("w:p", finale) : corpo.append_child("w:p");
    ImpostaAttributo(p.append_child("w:r").append_child("w:br"), "w:type", u"page"_qs);
}

} // namespace vorkan::documents
