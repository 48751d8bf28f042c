#pragma once

#include <QString>

#include <pugixml.hpp>

#include <vector>

// Small operations on WordprocessingML nodes shared by the DOCX routines.
namespace vorkan::documents::word {

// The namespaces of WordprocessingML and of a package's relationships, and the main part.
inline constexpr char kNsW[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr char kNsRelazioni[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline const QString kDocumento = u"word/document.xml"_qs;

// The element orders of the schema's sequences that our routines add to.
extern const std::vector<const char *> kOrdinePPr;
extern const std::vector<const char *> kOrdineRPr;
extern const std::vector<const char *> kOrdineSectPr;
extern const std::vector<const char *> kOrdineTcPr;
extern const std::vector<const char *> kOrdineTrPr;
extern const std::vector<const char *> kOrdineTblPr;

// The child named nome, added at its place in the sequence when missing.
pugi::xml_node FiglioInOrdine(pugi::xml_node padre, const char *nome, const std::vector<const char *> &ordine);
// The property element (w:pPr, w:rPr, w:tcPr, ...) of a node, added as its first child.
pugi::xml_node Proprieta(pugi::xml_node nodo, const char *nome);

// A run with a copy of rPr (when given) and the text in one w:t.
pugi::xml_node NuovoRun(pugi::xml_node padre, pugi::xml_node dopo, const pugi::xml_node &rPr, const QString &testo);
// Inserts the text after dopo (a null dopo: at the start of the paragraph, after its
// properties): CR, LF and CRLF start new paragraphs (outside a paragraph, line breaks),
// TAB a tab. Returns the last node written, or dopo when nothing was.
struct Posizione {
    pugi::xml_node contenitore; // where the next node goes
    pugi::xml_node dopo;        // after which (null: at the start)
};
Posizione InserisciTesto(Posizione pos, const QString &testo, const pugi::xml_node &rPr);
// Splits a paragraph after dopo: the nodes after it move to a new paragraph below, which
// takes a copy of the paragraph's properties (and its section end, if any).
pugi::xml_node SpezzaParagrafo(pugi::xml_node paragrafo, pugi::xml_node dopo);
// The text a run shows: w:t as it is, w:tab a TAB, w:br and w:cr a LF.
QString TestoRun(const pugi::xml_node &run);
// The plain text of a node's paragraphs, one line each.
QString TestoNodo(const pugi::xml_node &nodo);
// The paragraph that holds a node; null when none does.
pugi::xml_node Paragrafo(pugi::xml_node nodo);

void ImpostaAttributo(pugi::xml_node nodo, const char *nome, const QString &valore);
// The run properties' font, for every script, in place of a theme font.
void ImpostaCarattereRun(pugi::xml_node rPr, const QString &carattere);

// A colour as Word's automation gives it: a plain one is 0x00BBGGRR; a theme one has
// 0xD in its top nibble, the theme index in the next, then a shade and a tint byte
// (0xFF: none). The RGB is what the default Office theme shows.
struct ColoreWord {
    QString rgb;   // "D9D9D9"
    QString tema;  // "background1"; empty for a plain colour
    QString ombra; // "D9"; empty for none
    QString tinta;
};
ColoreWord ConvertiColoreWord(int colore);
// Writes the colour on a border (w:color, w:themeColor, ...) or a shading fill
// (w:fill, w:themeFill, ...), dropping theme attributes a plain colour must not keep.
void ImpostaColoreWord(pugi::xml_node nodo, int colore, bool riempimento);

} // namespace vorkan::documents::word
