/*
 * Builds and reads WordprocessingML on pugixml trees. Formatting goes through FiglioInOrdine,
 * which uses the order tables to place a property element among its siblings, and then through the
 * attribute setters. Text goes in through a Posizione, a container and the child to insert after,
 * which moves forward with each run and into a new paragraph at a line break. The readers do the
 * reverse, turning runs back into text with tabs and newlines.
 */
#include "documents/output/office/xmlword.h"

#include "documents/output/office/pacchetto.h"

#include <QRegularExpression>

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace vorkan::documents::word {

// The schema declares these children as a sequence, so a property appended at the wrong place
// makes the part invalid. A name's index is its rank: w:spacing is 21, w:jc 26 and w:rPr 33, so a
// new w:jc lands between the other two.
const std::vector<const char *> kOrdinePPr{
    "w:pStyle",       "w:keepNext",     "w:keepLines",      "w:pageBreakBefore", "w:framePr",
    "w:widowControl", "w:numPr",        "w:suppressLineNumbers", "w:pBdr",     "w:shd",
    "w:tabs",         "w:suppressAutoHyphens", "w:kinsoku", "w:wordWrap",        "w:overflowPunct",
    "w:topLinePunct", "w:autoSpaceDE",  "w:autoSpaceDN",    "w:bidi",            "w:adjustRightInd",
    "w:snapToGrid",   "w:spacing",      "w:ind",            "w:contextualSpacing", "w:mirrorIndents",
    "w:suppressOverlap", "w:jc",        "w:textDirection",  "w:textAlignment",   "w:textboxTightWrap",
    "w:outlineLvl",   "w:divId",        "w:cnfStyle",       "w:rPr",             "w:sectPr",
    "w:pPrChange"};
const std::vector<const char *> kOrdineRPr{
    "w:rStyle", "w:rFonts", "w:b",       "w:bCs",     "w:i",         "w:iCs",     "w:caps",    "w:smallCaps",
    "w:strike", "w:dstrike", "w:outline", "w:shadow", "w:emboss",    "w:imprint", "w:noProof", "w:snapToGrid",
    "w:vanish", "w:webHidden", "w:color", "w:spacing", "w:w",        "w:kern",    "w:position", "w:sz",
    "w:szCs",   "w:highlight", "w:u",     "w:effect",  "w:bdr",      "w:shd",     "w:fitText", "w:vertAlign",
    "w:rtl",    "w:cs",     "w:em",       "w:lang",    "w:eastAsianLayout", "w:specVanish", "w:oMath"};
const std::vector<const char *> kOrdineSectPr{
    "w:headerReference", "w:footerReference", "w:footnotePr", "w:endnotePr", "w:type",
    "w:pgSz",            "w:pgMar",           "w:paperSrc",   "w:pgBorders", "w:lnNumType",
    "w:pgNumType",       "w:cols",            "w:formProt",   "w:vAlign",    "w:noEndnote",
    "w:titlePg",         "w:textDirection",   "w:bidi",       "w:rtlGutter", "w:docGrid",
    "w:printerSettings", "w:sectPrChange"};
const std::vector<const char *> kOrdineTcPr{
    "w:cnfStyle", "w:tcW",    "w:gridSpan",      "w:hMerge",    "w:vMerge",   "w:tcBorders", "w:shd",
    "w:noWrap",   "w:tcMar",  "w:textDirection", "w:tcFitText", "w:vAlign",   "w:hideMark",  "w:headers",
    "w:cellIns",  "w:cellDel", "w:cellMerge",    "w:tcPrChange"};
const std::vector<const char *> kOrdineTrPr{
    "w:cnfStyle", "w:divId", "w:gridBefore", "w:gridAfter", "w:wBefore", "w:wAfter", "w:cantSplit",
    "w:trHeight", "w:tblHeader", "w:tblCellSpacing", "w:jc", "w:hidden", "w:ins", "w:del", "w:trPrChange"};
const std::vector<const char *> kOrdineTblPr{
    "w:tblStyle", "w:tblpPr", "w:tblOverlap", "w:bidiVisual", "w:tblStyleRowBandSize", "w:tblStyleColBandSize",
    "w:tblW", "w:jc", "w:tblCellSpacing", "w:tblInd", "w:tblBorders", "w:shd", "w:tblLayout", "w:tblCellMar",
    "w:tblLook", "w:tblCaption", "w:tblDescription", "w:tblPrChange"};

namespace {

// Gives the position of a name in its order; an unlisted name gets the list's size and so ranks
// after all the listed ones.
int Rango(const std::vector<const char *> &ordine, const char *nome)
{
    // A table per order, made on first use: the format steps of a long table ask
    // hundreds of thousands of times, and the lists are long.
    thread_local std::unordered_map<const void *, std::unordered_map<std::string_view, int>> ranghi;
    std::unordered_map<std::string_view, int> &r = ranghi[&ordine];
    if (r.empty())
        for (size_t i = 0; i < ordine.size(); ++i)
            r.emplace(ordine[i], int(i));
    const auto it = r.find(nome);
    return it == r.end() ? int(ordine.size()) : it->second;
}

} // namespace

// Returns the child of that name, creating it before the first element of higher rank. An existing
// child is returned where it stands, without being moved. An unlisted name is appended, since no
// rank is higher than its own.
pugi::xml_node FiglioInOrdine(pugi::xml_node padre, const char *nome, const std::vector<const char *> &ordine)
{
    if (pugi::xml_node c = padre.child(nome))
        return c;
    const int rango = Rango(ordine, nome);
    // Children that are not elements, such as comments or whitespace text, have no rank and are
    // passed over.
    for (pugi::xml_node c = padre.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && Rango(ordine, c.name()) > rango)
            return padre.insert_child_before(nome, c);
    return padre.append_child(nome);
}

// Creates the properties element as the first child, where WordprocessingML wants w:pPr, w:rPr and
// their like.
pugi::xml_node Proprieta(pugi::xml_node nodo, const char *nome)
{
    if (pugi::xml_node p = nodo.child(nome))
        return p;
    return nodo.prepend_child(nome);
}

void ImpostaAttributo(pugi::xml_node nodo, const char *nome, const QString &valore)
{
    pugi::xml_attribute a = nodo.attribute(nome);
    if (!a)
        a = nodo.append_attribute(nome);
    a.set_value(valore.toUtf8().constData());
}

// Splits Word's colour number. A plain colour has red in the lowest byte, so 0x0000FF gives
// "FF0000", with no theme fields. A top hex digit of D marks a theme colour: the next digit is the
// index, bits 8 to 15 the shade and bits 0 to 7 the tint, where FF means none.
ColoreWord ConvertiColoreWord(int colore)
{
    // Theme values are negative as an int; unsigned makes the shifts below bring in zeros instead
    // of copies of the sign.
    const unsigned v = unsigned(colore);
    if ((v >> 28) != 0xD)
        return {QString::asprintf("%02X%02X%02X", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF), {}, {}, {}};
    // The default Office theme's colours, by Word's theme index.
    static const struct {
        const char *nome;
        unsigned rgb;
    } kTema[16] = {{"dark1", 0x000000},      {"light1", 0xFFFFFF},    {"dark2", 0x44546A},
                   {"light2", 0xE7E6E6},     {"accent1", 0x4472C4},   {"accent2", 0xED7D31},
                   {"accent3", 0xA5A5A5},    {"accent4", 0xFFC000},   {"accent5", 0x5B9BD5},
                   {"accent6", 0x70AD47},    {"hyperlink", 0x0563C1}, {"followedHyperlink", 0x954F72},
                   {"background1", 0xFFFFFF}, {"text1", 0x000000},    {"background2", 0xE7E6E6},
                   {"text2", 0x44546A}};
    const auto &t = kTema[(v >> 24) & 0xF];
    const unsigned ombra = (v >> 8) & 0xFF;
    const unsigned tinta = v & 0xFF;
    ColoreWord c;
    c.tema = QString::fromLatin1(t.nome);
    unsigned canali[3] = {(t.rgb >> 16) & 0xFF, (t.rgb >> 8) & 0xFF, t.rgb & 0xFF};
    // Shade scales a channel towards 0 and tint towards 255. For accent1, 4472C4, shade BF (191)
    // turns 0x44 into 68 * 191 / 255 = 50, and the whole into 325592. This computed colour goes
    // beside the theme name, for readers that do not resolve themes.
    for (unsigned &k : canali) {
        if (ombra != 0xFF)
            k = k * ombra / 255;
        if (tinta != 0xFF)
            k = 255 - (255 - k) * tinta / 255;
    }
    c.rgb = QString::asprintf("%02X%02X%02X", canali[0], canali[1], canali[2]);
    if (ombra != 0xFF)
        c.ombra = QString::asprintf("%02X", ombra);
    if (tinta != 0xFF)
        c.tinta = QString::asprintf("%02X", tinta);
    return c;
}

void ImpostaCarattereRun(pugi::xml_node rPr, const QString &carattere)
{
    pugi::xml_node f = FiglioInOrdine(rPr, "w:rFonts", kOrdineRPr);
    for (const char *a : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"})
        ImpostaAttributo(f, a, carattere);
    // A theme font takes precedence over a named one, so leaving these would hide the font just
    // set.
    for (const char *a : {"w:asciiTheme", "w:hAnsiTheme", "w:eastAsiaTheme", "w:cstheme"})
        f.remove_attribute(a);
}

void ImpostaColoreWord(pugi::xml_node nodo, int colore, bool riempimento)
{
    const ColoreWord c = ConvertiColoreWord(colore);
    const char *nomi[] = {"w:color", "w:themeColor", "w:themeShade", "w:themeTint"};
    if (riempimento) {
        nomi[0] = "w:fill";
        nomi[1] = "w:themeFill";
        nomi[2] = "w:themeFillShade";
        nomi[3] = "w:themeFillTint";
    }
    const QString *valori[] = {&c.rgb, &c.tema, &c.ombra, &c.tinta};
    // Empty values remove their attribute: a plain colour set over a theme one must not keep the
    // old theme, shade or tint, which would win over the new colour.
    for (int i = 0; i < 4; ++i) {
        if (valori[i]->isEmpty())
            nodo.remove_attribute(nomi[i]);
        else
            ImpostaAttributo(nodo, nomi[i], *valori[i]);
    }
}

namespace {

// Adds an element at the position and moves the position onto it, so that successive calls come
// out in order. With no child to follow, it goes after w:pPr, which must stay first, or at the
// very start.
pugi::xml_node Inserisci(Posizione &pos, const char *nome)
{
    pugi::xml_node n;
    if (pos.dopo)
        n = pos.contenitore.insert_child_after(nome, pos.dopo);
    else if (pugi::xml_node pPr = pos.contenitore.child("w:pPr"))
        n = pos.contenitore.insert_child_after(nome, pPr);
    else
        n = pos.contenitore.prepend_child(nome);
    pos.dopo = n;
    return n;
}

void RiempiRun(pugi::xml_node r, const pugi::xml_node &rPr, const char *contenuto, const QString &testo)
{
    // The formatting is copied in before the content, because w:rPr must be the first child of a
    // run. Each run gets its own copy.
    if (rPr)
        r.append_copy(rPr);
    pugi::xml_node c = r.append_child(contenuto);
    if (std::strcmp(contenuto, "w:t") == 0) {
        // Without this, Word drops the spaces at the ends of the text.
        c.append_attribute("xml:space") = "preserve";
        c.text().set(testo.toUtf8().constData());
    }
}

} // namespace

pugi::xml_node NuovoRun(pugi::xml_node padre, pugi::xml_node dopo, const pugi::xml_node &rPr, const QString &testo)
{
    Posizione pos{padre, dopo};
    pugi::xml_node r = Inserisci(pos, "w:r");
    RiempiRun(r, rPr, "w:t", testo);
    return r;
}

// Turns text into runs and returns the position after the last one, for the caller to go on from.
// In a paragraph, "a\tb\nc" gives the runs a, tab and b, then c in a new paragraph. In another
// container the newline becomes a w:br run. Empty text adds nothing and leaves the position as it
// was.
Posizione InserisciTesto(Posizione pos, const QString &testo, const pugi::xml_node &rPr)
{
    // \r\n is tried first, so that the pair counts as one break and not two.
    static const QRegularExpression righe(u"\r\n|\r|\n"_qs);
    // Most texts are one line: the pattern's split costs more than the rest.
    const QStringList linee = testo.contains(u'\n') || testo.contains(u'\r') ? testo.split(righe) : QStringList{testo};
    for (qsizetype i = 0; i < linee.size(); ++i) {
        if (i > 0) {
            if (std::strcmp(pos.contenitore.name(), "w:p") == 0) {
                pos.contenitore = SpezzaParagrafo(pos.contenitore, pos.dopo);
                // Going on right after the properties, or from the start when there are none, puts
                // the new text ahead of what the split moved here.
                pos.dopo = pos.contenitore.child("w:pPr");
            } else {
                RiempiRun(Inserisci(pos, "w:r"), rPr, "w:br", {});
            }
        }
        const QStringList pezzi = linee[i].split(u'\t');
        for (qsizetype j = 0; j < pezzi.size(); ++j) {
            if (j > 0)
                RiempiRun(Inserisci(pos, "w:r"), rPr, "w:tab", {});
            if (!pezzi[j].isEmpty())
                RiempiRun(Inserisci(pos, "w:r"), rPr, "w:t", pezzi[j]);
        }
    }
    return pos;
}

// Moves what follows dopo into a new paragraph with the same properties and returns it. dopo must
// be a direct child of the paragraph; when it is null, all the content moves and the first
// paragraph keeps its properties alone.
pugi::xml_node SpezzaParagrafo(pugi::xml_node paragrafo, pugi::xml_node dopo)
{
    pugi::xml_node nuovo = paragrafo.parent().insert_child_after("w:p", paragrafo);
    if (pugi::xml_node pPr = paragrafo.child("w:pPr")) {
        nuovo.append_copy(pPr);
        // The section ends at the last of the two.
        pPr.remove_child("w:sectPr");
    }
    pugi::xml_node da = dopo ? dopo.next_sibling() : paragrafo.first_child();
    while (da) {
        // Taken before the move, after which da has its siblings in the new paragraph.
        pugi::xml_node prossimo = da.next_sibling();
        if (std::strcmp(da.name(), "w:pPr") != 0)
            nuovo.append_move(da);
        da = prossimo;
    }
    return nuovo;
}

QString TestoRun(const pugi::xml_node &run)
{
    QString testo;
    for (pugi::xml_node c : run.children()) {
        const char *n = c.name();
        if (std::strcmp(n, "w:t") == 0)
            testo += Testo(c);
        else if (std::strcmp(n, "w:tab") == 0)
            testo += u'\t';
        else if (std::strcmp(n, "w:br") == 0 || std::strcmp(n, "w:cr") == 0)
            testo += u'\n';
    }
    return testo;
}

// Text of one paragraph, or of the paragraphs below any other node joined by newlines; an empty
// paragraph gives an empty line. The runs are searched at any depth, so those inside a hyperlink
// count too.
QString TestoNodo(const pugi::xml_node &nodo)
{
    // Compiled once: a table filler asks for the text of thousands of cells.
    static const pugi::xpath_query runs(".//w:r");
    static const pugi::xpath_query paragrafi(".//w:p");
    QStringList righe;
    const auto paragrafo = [](const pugi::xml_node &p) {
        QString t;
        for (pugi::xpath_node r : runs.evaluate_node_set(p))
            t += TestoRun(r.node());
        return t;
    };
    if (std::strcmp(nodo.name(), "w:p") == 0)
        return paragrafo(nodo);
    for (pugi::xpath_node p : paragrafi.evaluate_node_set(nodo))
        righe.append(paragrafo(p.node()));
    return righe.join(u'\n');
}

// Climbs from the node, itself included, to the nearest w:p; a null node, or one outside any
// paragraph, gives a null node.
pugi::xml_node Paragrafo(pugi::xml_node nodo)
{
    for (; nodo; nodo = nodo.parent())
        if (std::strcmp(nodo.name(), "w:p") == 0)
            return nodo;
    return {};
}

} // namespace vorkan::documents::word
