/*
 * Edits an ODT as a package of XML parts, without an office program. Nuovo or a successful Apri
 * has to come first, since the other methods work on the content.xml held in m_pacchetto. The
 * insert methods put their content at the start of the body, after its declarations, so the piece
 * inserted last ends up on top: to have text above a table, insert the table first. Styles and
 * pictures that come in get names not yet taken, and Salva writes the parts into a newly ordered
 * package.
 */
#include "documents/output/office/documentoodt.h"

#include "services/marcaturacella.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>

namespace vorkan::documents {

using core::Esito;

namespace {

const QByteArray kMime = "application/vnd.oasis.opendocument.text";
const QString kContenuto = u"content.xml"_qs;
const QString kStili = u"styles.xml"_qs;
const QString kManifesto = u"META-INF/manifest.xml"_qs;

// Pasted directly after the root element's name, hence the leading space; office:version closes
// the list because it too is an attribute of that root.
const char kNs[] = R"( xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3")";

QByteArray Xml(const char *corpo)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + corpo;
}

// Every attribute naming a style, so that a renamed one is followed.
bool IsRiferimentoStile(const char *attributo)
{
    // style:name is left out on purpose: it defines a style instead of referring to one, and
    // InserisciDocumento changes it in a separate step.
    return std::strcmp(attributo, "text:style-name") == 0 || std::strcmp(attributo, "table:style-name") == 0
        || std::strcmp(attributo, "draw:style-name") == 0 || std::strcmp(attributo, "style:parent-style-name") == 0
        || std::strcmp(attributo, "draw:text-style-name") == 0 || std::strcmp(attributo, "text:cond-style-name") == 0;
}

// Walks the whole subtree, so references from one style to its parent are followed as well as
// those in the body. Each attribute is looked up once by its old name, so a new name is not
// renamed again.
void RinominaRiferimenti(pugi::xml_node nodo, const QHash<QString, QString> &nomi)
{
    for (pugi::xml_attribute a : nodo.attributes())
        if (IsRiferimentoStile(a.name()) && nomi.contains(QString::fromUtf8(a.value())))
            a.set_value(nomi.value(QString::fromUtf8(a.value())).toUtf8().constData());
    for (pugi::xml_node c : nodo.children())
        RinominaRiferimenti(c, nomi);
}

} // namespace

void TDocumentoOdt::Nuovo()
{
    // Drops whatever document was open before, pictures and manifest included.
    m_pacchetto = TPacchetto();
    m_pacchetto.ImpostaDati(u"mimetype"_qs, kMime);
    m_pacchetto.ImpostaDati(
        kManifesto,
        Xml(R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3"><manifest:file-entry manifest:full-path="/" manifest:version="1.3" manifest:media-type="application/vnd.oasis.opendocument.text"/><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/><manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/></manifest:manifest>)"));
    m_pacchetto.ImpostaDati(kContenuto, Xml((QByteArray("<office:document-content") + kNs
                                             + "><office:automatic-styles/><office:body><office:text/></office:body>"
                                               "</office:document-content>")
                                                .constData()));
    // The master page "Standard" points to the layout "pm1"; ImpostaOrientamento follows this same
    // link to find the page size.
    m_pacchetto.ImpostaDati(
        kStili, Xml((QByteArray("<office:document-styles") + kNs
                     + R"(><office:styles/><office:automatic-styles><style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" style:print-orientation="portrait" fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="2cm" fo:margin-right="2cm"/></style:page-layout></office:automatic-styles><office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1"/></office:master-styles></office:document-styles>)")
                        .constData()));
}

Esito TDocumentoOdt::Apri(const QString &modello)
{
    if (Esito e = m_pacchetto.Carica(modello); !e)
        return e;
    // trimmed() tolerates a line end after the media type. The body is checked too, so that after
    // success the other methods can rely on content.xml having an office:text.
    if (m_pacchetto.Dati(u"mimetype"_qs).trimmed() != kMime || !testoCorpo())
        return Esito::fallito(u"Il file "_qs + modello + u" non è un documento OpenOffice (ODT)."_qs);
    return Esito::riuscito();
}

// Returns a null node when the part or an element of the path is missing. pugixml compares names
// as plain text, so the document has to use the customary office: and text: prefixes.
pugi::xml_node TDocumentoOdt::testoCorpo()
{
    pugi::xml_document *d = m_pacchetto.Xml(kContenuto);
    return d ? d->child("office:document-content").child("office:body").child("office:text") : pugi::xml_node();
}

void TDocumentoOdt::ImpostaOrientamento(int orientamento, const QString &stile)
{
    if (orientamento != 0 && orientamento != 1)
        return;
    pugi::xml_document *stili = m_pacchetto.Xml(kStili);
    if (!stili)
        return;
    pugi::xml_node radice = stili->child("office:document-styles");
    // A page style holds no size itself: it names a page layout, and the layout has the properties
    // to change.
    QString layout;
    for (pugi::xml_node m : radice.child("office:master-styles").children("style:master-page"))
        if (Attributo(m, "style:name") == stile)
            layout = Attributo(m, "style:page-layout-name");
    if (layout.isEmpty())
        return;
    for (const char *sezione : {"office:automatic-styles", "office:styles"})
        for (pugi::xml_node l : radice.child(sezione).children("style:page-layout")) {
            if (Attributo(l, "style:name") != layout)
                continue;
            pugi::xml_node p = l.child("style:page-layout-properties");
            if (!p)
                p = l.append_child("style:page-layout-properties");
            // An existing attribute is overwritten rather than appended again, as a repeated
            // attribute would make the XML malformed.
            const auto imposta = [&](const char *nome, const char *valore) {
                if (!p.attribute(nome))
                    p.append_attribute(nome);
                p.attribute(nome).set_value(valore);
            };
            // Width and height are swapped together with the orientation; margins and the layout's
            // other properties stay as the template has them.
            imposta("fo:page-width", orientamento == 1 ? "29.7cm" : "21cm");
            imposta("fo:page-height", orientamento == 1 ? "21cm" : "29.7cm");
            imposta("style:print-orientation", orientamento == 1 ? "landscape" : "portrait");
        }
}

// ODF expects the package's files to be listed in the manifest, so a picture added to the package
// is entered here too. A path already listed is left as it is, and a package without a manifest
// gets none.
void TDocumentoOdt::aggiungiAlManifesto(const QString &parte, const QString &tipo)
{
    pugi::xml_document *m = m_pacchetto.Xml(kManifesto);
    if (!m)
        return;
    pugi::xml_node radice = m->child("manifest:manifest");
    for (pugi::xml_node f : radice.children("manifest:file-entry"))
        if (Attributo(f, "manifest:full-path") == parte)
            return;
    pugi::xml_node f = radice.append_child("manifest:file-entry");
    f.append_attribute("manifest:full-path") = parte.toUtf8().constData();
    f.append_attribute("manifest:media-type") = tipo.toUtf8().constData();
}

Esito TDocumentoOdt::InserisciDocumento(const QString &odt)
{
    TDocumentoOdt altro;
    if (Esito e = altro.Apri(odt); !e)
        return e;
    // Can be dereferenced because Apri has just found the body in this same part.
    pugi::xml_node loro = altro.m_pacchetto.Xml(kContenuto)->child("office:document-content");
    pugi::xml_node nostriStili = stiliAutomatici();
    // Our styles' names, and those of the template's common styles, stay taken.
    QSet<QString> presi;
    for (pugi::xml_node s : nostriStili.children())
        presi.insert(Attributo(s, "style:name"));
    QHash<QString, QString> nomi;
    pugi::xml_document copia;
    // Renaming is done on a copy, so the package of altro stays as it was read while its pictures
    // are still being fetched from it.
    pugi::xml_node corpoCopia = copia.append_copy(loro);
    for (pugi::xml_node s : corpoCopia.child("office:automatic-styles").children()) {
        const QString nome = Attributo(s, "style:name");
        if (!presi.contains(nome))
            continue;
        // With "P1" on both sides, theirs becomes "P1_i1", or "P1_i2" if we already have a
        // "P1_i1". Names that do not clash are kept.
        int n = 1;
        while (presi.contains(nome + u"_i"_qs + QString::number(n)))
            ++n;
        nomi.insert(nome, nome + u"_i"_qs + QString::number(n));
    }
    // References change first and the definitions in the loop below, both from the same map, so a
    // paragraph of theirs keeps its own look instead of taking our style of the same name.
    RinominaRiferimenti(corpoCopia, nomi);
    for (pugi::xml_node s : corpoCopia.child("office:automatic-styles").children()) {
        if (nomi.contains(Attributo(s, "style:name")))
            s.attribute("style:name").set_value(nomi.value(Attributo(s, "style:name")).toUtf8().constData());
        nostriStili.append_copy(s);
    }
    // Pictures come along under names of their own.
    QHash<QString, QString> immagini;
    for (pugi::xpath_node x : corpoCopia.select_nodes(".//draw:image")) {
        pugi::xml_attribute href = x.node().attribute("xlink:href");
        const QString vecchio = QString::fromUtf8(href.value());
        // An address that is not a part of the other package, such as a link to an outside file,
        // is kept unchanged.
        if (!altro.m_pacchetto.Esiste(vecchio))
            continue;
        // A picture used several times is copied once; later uses take the new name from the map.
        if (!immagini.contains(vecchio)) {
            const QString nuovo
                = m_pacchetto.NomeLibero(u"Pictures/inserita%1."_qs + QFileInfo(vecchio).suffix().toLower());
            m_pacchetto.ImpostaDati(nuovo, altro.m_pacchetto.Dati(vecchio));
            const QString suffisso = QFileInfo(vecchio).suffix().toLower();
            // "jpg" and "jpeg" share one media type; another suffix is used directly, so "gif"
            // gives "image/gif".
            aggiungiAlManifesto(nuovo, suffisso == u"png" ? u"image/png"_qs
                                           : suffisso == u"jpg" || suffisso == u"jpeg" ? u"image/jpeg"_qs
                                                                                      : u"image/"_qs + suffisso);
            immagini.insert(vecchio, nuovo);
        }
        href.set_value(immagini.value(vecchio).toUtf8().constData());
    }
    // The body goes at the start, after the declarations a text body opens with.
    pugi::xml_node testo = testoCorpo();
    pugi::xml_node dopo = dichiarazioni();
    for (pugi::xml_node c : corpoCopia.child("office:body").child("office:text").children()) {
        // Their declarations and forms are dropped: ours already stand at the start, and a second
        // set in the middle of the body would be out of place.
        if (std::strstr(c.name(), "-decls") || std::strcmp(c.name(), "office:forms") == 0)
            continue;
        // Moving dopo along keeps the original order; prepending each node would reverse it. The
        // prepend happens at most once, for the first node of a body without declarations.
        dopo = dopo ? testo.insert_copy_after(c, dopo) : testo.prepend_copy(c);
    }
    return Esito::riuscito();
}

// Creates the section when the template has none, ahead of office:body because ODF wants it before
// the body. It needs an open document, since content.xml is used without a check.
pugi::xml_node TDocumentoOdt::stiliAutomatici()
{
    pugi::xml_node contenuto = m_pacchetto.Xml(kContenuto)->child("office:document-content");
    pugi::xml_node stili = contenuto.child("office:automatic-styles");
    return stili ? stili : contenuto.insert_child_before("office:automatic-styles", contenuto.child("office:body"));
}

pugi::xml_node TDocumentoOdt::dichiarazioni()
{
    pugi::xml_node dopo;
    // Goes through all the children and keeps the last match, so new content lands behind the
    // whole group of declarations.
    for (pugi::xml_node c = testoCorpo().first_child(); c; c = c.next_sibling())
        if (std::strstr(c.name(), "-decls") || std::strcmp(c.name(), "office:forms") == 0)
            dopo = c;
    return dopo;
}

void TDocumentoOdt::InserisciTesto(const QString &testo)
{
    pugi::xml_node corpo = testoCorpo();
    if (!corpo)
        return;
    QString righe = testo;
    // CRLF has to be replaced before the single CR, otherwise "a\r\nb" would become three lines
    // with an empty one in the middle.
    righe.replace(u"\r\n"_qs, u"\n"_qs).replace(u'\r', u'\n');
    pugi::xml_node dopo = dichiarazioni();
    // An empty line still makes a paragraph, so blank lines survive and an empty text adds one
    // empty paragraph.
    for (const QString &riga : righe.split(u'\n')) {
        pugi::xml_node p = dopo ? corpo.insert_child_after("text:p", dopo) : corpo.prepend_child("text:p");
        // Tabs are elements in ODF, placed between the pieces: "a\t\tb" splits into "a", "" and
        // "b", which gives a, two tabs and b.
        const QStringList pezzi = riga.split(u'\t');
        for (qsizetype i = 0; i < pezzi.size(); ++i) {
            if (i > 0)
                p.append_child("text:tab");
            if (!pezzi[i].isEmpty())
                p.append_child(pugi::node_pcdata).set_value(pezzi[i].toUtf8().constData());
        }
        dopo = p;
    }
}

void TDocumentoOdt::InserisciTabella(const QList<QStringList> &testi, const QHash<QPair<int, int>, int> &unite,
                                     const QSet<QPair<int, int>> &centrate)
{
    // The first row sets the number of columns. Longer rows are cut to it and shorter ones filled
    // with empty cells; without rows or columns nothing is inserted.
    const int colonne = testi.isEmpty() ? 0 : int(testi.first().size());
    if (colonne == 0)
        return;
    // A template may not declare the prefixes of tables and their styles.
    pugi::xml_node radice = m_pacchetto.Xml(kContenuto)->child("office:document-content");
    // The office prefix needs no entry, because the root element was found by it.
    for (const auto &[prefisso, spazio] :
         {std::pair{"xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
          std::pair{"xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
          std::pair{"xmlns:table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
          std::pair{"xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"}})
        if (!radice.attribute(prefisso))
            radice.append_attribute(prefisso) = spazio;
    // Names of our own, apart from the template's styles and tables.
    pugi::xml_node stili = stiliAutomatici();
    // Style names and table names are gathered in one set. That is stricter than needed, but lets
    // a single function hand out names for both.
    QSet<QString> presi;
    for (pugi::xml_node s : stili.children())
        presi.insert(Attributo(s, "style:name"));
    if (pugi::xml_document *comuni = m_pacchetto.Xml(kStili))
        for (pugi::xpath_node s : comuni->select_nodes("//style:style"))
            presi.insert(Attributo(s.node(), "style:name"));
    for (pugi::xpath_node t : testoCorpo().select_nodes(".//table:table"))
        presi.insert(Attributo(t.node(), "table:name"));
    // Tries the plain name, then numbers from 1, and takes the result at once so that the next
    // request cannot get it again.
    const auto libero = [&presi](const QString &base) {
        QString nome = base;
        for (int n = 1; presi.contains(nome); ++n)
            nome = base + QString::number(n);
        presi.insert(nome);
        return nome.toUtf8();
    };
    // The same base is asked for twice, so in a document with no such names the table is called
    // "Griglia" and its style "Griglia1".
    const QByteArray tabella = libero(u"Griglia"_qs), stileTabella = libero(u"Griglia"_qs);
    const QByteArray stileCella = libero(u"GrigliaCella"_qs), stileTitolo = libero(u"GrigliaTitolo"_qs);
    // Returns the properties element, not the style, so the callers can add attributes directly;
    // the style itself is its parent.
    const auto stile = [&](const QByteArray &nome, const char *famiglia, const char *proprieta) {
        pugi::xml_node s = stili.append_child("style:style");
        s.append_attribute("style:name") = nome.constData();
        s.append_attribute("style:family") = famiglia;
        return s.append_child(proprieta);
    };
    stile(stileTabella, "table", "style:table-properties").append_attribute("table:align") = "margins";
    pugi::xml_node cella = stile(stileCella, "table-cell", "style:table-cell-properties");
    cella.append_attribute("fo:padding") = "0.05cm";
    cella.append_attribute("fo:border") = "0.5pt solid #000000";
    pugi::xml_node titolo = stile(stileTitolo, "paragraph", "style:text-properties");
    for (const char *peso : {"fo:font-weight", "style:font-weight-asian", "style:font-weight-complex"})
        titolo.append_attribute(peso) = "bold";
    // The centred paragraphs, of the title row and of the others, made when first used.
    QByteArray stiliCentrati[2];
    const auto stileCentrato = [&](bool diTitolo) -> const QByteArray & {
        QByteArray &nome = stiliCentrati[diTitolo ? 1 : 0];
        if (nome.isEmpty()) {
            nome = libero(diTitolo ? u"GrigliaTitoloCentrato"_qs : u"GrigliaCentrata"_qs);
            pugi::xml_node p = stile(nome, "paragraph", "style:paragraph-properties");
            p.append_attribute("fo:text-align") = "center";
            // A paragraph has one style name, so a centred title cell needs bold in the same
            // style: the title's text properties are copied in beside the alignment.
            if (diTitolo)
                p.parent().append_copy(titolo);
        }
        return nome;
    };

    // The text styles of the cells' bold and italic mark-up, made when first used.
    QByteArray stiliTesto[4];
    const auto stileTesto = [&](bool grassetto, bool corsivo) -> const QByteArray & {
        // Bold counts 1 and italic 2, so both together use slot 3. Slot 0 stays empty, as plain
        // text gets no span and does not ask for a style.
        QByteArray &nome = stiliTesto[(grassetto ? 1 : 0) + (corsivo ? 2 : 0)];
        if (nome.isEmpty()) {
            nome = libero(u"Griglia"_qs + (grassetto ? u"Grassetto"_qs : QString())
                          + (corsivo ? u"Corsivo"_qs : QString()));
            pugi::xml_node proprieta = stile(nome, "text", "style:text-properties");
            if (grassetto)
                for (const char *peso : {"fo:font-weight", "style:font-weight-asian", "style:font-weight-complex"})
                    proprieta.append_attribute(peso) = "bold";
            if (corsivo)
                for (const char *forma : {"fo:font-style", "style:font-style-asian", "style:font-style-complex"})
                    proprieta.append_attribute(forma) = "italic";
        }
        return nome;
    };

    pugi::xml_node testo = testoCorpo();
    const pugi::xml_node dopo = dichiarazioni();
    pugi::xml_node t = dopo ? testo.insert_child_after("table:table", dopo) : testo.prepend_child("table:table");
    t.append_attribute("table:name") = tabella.constData();
    t.append_attribute("table:style-name") = stileTabella.constData();
    pugi::xml_node colonna = t.append_child("table:table-column");
    // One column element stands for all of them; the attribute is left out for a single column
    // because 1 is its default.
    if (colonne > 1)
        colonna.append_attribute("table:number-columns-repeated") = colonne;
    for (qsizetype r = 0; r < testi.size(); ++r) {
        // Row 0 goes inside table:table-header-rows, which is what makes Writer repeat it at the
        // top of each page.
        pugi::xml_node riga = (r == 0 ? t.append_child("table:table-header-rows") : t).append_child("table:table-row");
        for (int c = 0; c < colonne; ++c) {
            pugi::xml_node tc = riga.append_child("table:table-cell");
            tc.append_attribute("table:style-name") = stileCella.constData();
            tc.append_attribute("office:value-type") = "string";
            // A merge is cut at the table's edge: with 4 columns, a width of 5 asked for at column
            // 1 becomes 3. A cell not in unite has width 1.
            const int larghezza = std::min(unite.value({int(r), c}, 1), colonne - c);
            if (larghezza > 1)
                tc.append_attribute("table:number-columns-spanned") = larghezza;
            pugi::xml_node p = tc.append_child("text:p");
            if (centrate.contains({int(r), c}))
                p.append_attribute("text:style-name") = stileCentrato(r == 0).constData();
            else if (r == 0)
                p.append_attribute("text:style-name") = stileTitolo.constData();
            // value(c) gives an empty string when this row is shorter than the first, so the cell
            // is still written.
            for (const services::PezzoCella &pezzo : services::PezziCella(testi[r].value(c))) {
                if (pezzo.aCapo) {
                    p.append_child("text:line-break");
                    continue;
                }
                pugi::xml_node dove = p;
                if (pezzo.grassetto || pezzo.corsivo) {
                    dove = p.append_child("text:span");
                    dove.append_attribute("text:style-name") = stileTesto(pezzo.grassetto, pezzo.corsivo).constData();
                }
                // Line feeds inside a text node count as white space in ODF, so each becomes a
                // line-break element; dropping CR first makes CRLF count as one break.
                const QStringList righe = QString(pezzo.testo).remove(u'\r').split(u'\n');
                for (qsizetype i = 0; i < righe.size(); ++i) {
                    if (i > 0)
                        dove.append_child("text:line-break");
                    if (!righe[i].isEmpty())
                        dove.append_child(pugi::node_pcdata).set_value(righe[i].toUtf8().constData());
                }
            }
            // The columns a merged cell stands for.
            for (int coperta = 1; coperta < larghezza; ++coperta)
                riga.append_child("table:covered-table-cell");
            // Skips the columns covered by the merge: a width of 3 at column 1 writes two covered
            // cells and moves c to 3, and the loop goes on at 4. Texts given for the covered
            // columns are not shown.
            c += larghezza - 1;
        }
    }
}

// Handles the first bookmark of that name in document order, looking for a point bookmark before a
// range.
void TDocumentoOdt::ImpostaSegnalibro(const QString &nome, const QString &testo)
{
    pugi::xml_node corpo = testoCorpo();
    const std::string n = nome.toStdString();
    if (pugi::xml_node punto = corpo.select_node(("//text:bookmark[@text:name='" + n + "']").c_str()).node()) {
        // Nothing is removed here, so a second call with the same name puts its text in front of
        // the first.
        punto.parent().insert_child_after(pugi::node_pcdata, punto).set_value(testo.toUtf8().constData());
        return;
    }
    pugi::xml_node inizio = corpo.select_node(("//text:bookmark-start[@text:name='" + n + "']").c_str()).node();
    pugi::xml_node fine = corpo.select_node(("//text:bookmark-end[@text:name='" + n + "']").c_str()).node();
    if (!inizio || !fine)
        return;
    // The walk goes by siblings, so it can meet the end marker only when both markers have the
    // same parent. The markers themselves stay, so the bookmark can be set again.
    if (inizio.parent() == fine.parent())
        for (pugi::xml_node c = inizio.next_sibling(); c && c != fine;) {
            // Read before the removal, because a removed node can no longer lead to its neighbour.
            pugi::xml_node prossimo = c.next_sibling();
            c.parent().remove_child(c);
            c = prossimo;
        }
    inizio.parent().insert_child_after(pugi::node_pcdata, inizio).set_value(testo.toUtf8().constData());
}

QString TDocumentoOdt::Testo()
{
    QStringList righe;
    for (pugi::xpath_node p : testoCorpo().select_nodes(".//text:p | .//text:h")) {
        QString riga;
        // Text nodes are gathered at any depth, so words split over several spans come out joined.
        // Tabs and line breaks are elements without text and leave no trace in the line.
        for (pugi::xpath_node t : p.node().select_nodes(".//text()"))
            riga += QString::fromUtf8(t.node().value());
        righe.append(riga);
    }
    return righe.join(u'\n');
}

Esito TDocumentoOdt::Salva(const QString &destinazione)
{
    // Stops before the target is touched when neither Nuovo nor Apri has supplied a body.
    if (!testoCorpo())
        return Esito::fallito(u"Nessun documento aperto da salvare in "_qs + destinazione);
    // ODF wants the mimetype first and stored.
    const QByteArray mime = m_pacchetto.Dati(u"mimetype"_qs);
    // Filled afresh so that mimetype can be entered ahead of the loop, which then leaves it out to
    // avoid a second entry; the open package keeps its own order.
    TPacchetto ordinato;
    ordinato.ImpostaDati(u"mimetype"_qs, mime.isEmpty() ? kMime : mime);
    for (const QString &p : m_pacchetto.Parti())
        if (p != u"mimetype")
            ordinato.ImpostaDati(p, m_pacchetto.Dati(p));
    return ordinato.Salva(destinazione, true);
}

} // namespace vorkan::documents
