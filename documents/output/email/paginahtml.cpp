/*
 * Holds one libxml2 HTML tree behind m_dati and works on single elements found by their id
 * attribute. Carica builds the tree; the other methods look the element up afresh with Cerca, and
 * Html writes out the tree with the edits made so far. Without a loaded page, or when the id is
 * missing, the readers give an empty result and ImpostaRighe does nothing.
 */
#include "documents/output/email/paginahtml.h"

#include <QRegularExpression>

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/tree.h>

namespace vorkan::documents {

struct PaginaHtml::Dati {
    htmlDocPtr doc = nullptr;
};

namespace {

// Depth-first in document order over the node, its following siblings and their subtrees, so the
// first element wins when an id is repeated.
xmlNodePtr Cerca(xmlNodePtr nodo, const QByteArray &id)
{
    for (xmlNodePtr n = nodo; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        // xmlGetProp hands over a copy, or null without the attribute, so it is freed before
        // either way out.
        xmlChar *valore = xmlGetProp(n, reinterpret_cast<const xmlChar *>("id"));
        const bool trovato = valore && id == reinterpret_cast<const char *>(valore);
        xmlFree(valore);
        if (trovato)
            return n;
        if (xmlNodePtr f = Cerca(n->children, id))
            return f;
    }
    return nullptr;
}

} // namespace

PaginaHtml::PaginaHtml()
    : m_dati(std::make_unique<Dati>())
{
}

PaginaHtml::~PaginaHtml()
{
    if (m_dati->doc)
        xmlFreeDoc(m_dati->doc);
}

bool PaginaHtml::Carica(const QByteArray &html)
{
    // The old tree goes before the new one is parsed; the pointer is overwritten next, with null
    // on failure, so the destructor cannot free the same tree twice.
    if (m_dati->doc)
        xmlFreeDoc(m_dati->doc);
    // No network, no error output: a template is read as it stands.
    m_dati->doc = htmlReadMemory(html.constData(), int(html.size()), nullptr, "UTF-8",
                                 HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_RECOVER);
    return m_dati->doc != nullptr;
}

bool PaginaHtml::HaElemento(const QByteArray &id) const
{
    return m_dati->doc && Cerca(xmlDocGetRootElement(m_dati->doc), id);
}

QString PaginaHtml::Testo(const QByteArray &id) const
{
    xmlNodePtr n = m_dati->doc ? Cerca(xmlDocGetRootElement(m_dati->doc), id) : nullptr;
    if (!n)
        return {};
    xmlChar *testo = xmlNodeGetContent(n);
    const QString t = QString::fromUtf8(reinterpret_cast<const char *>(testo));
    xmlFree(testo);
    return t;
}

QString PaginaHtml::Stile(const QByteArray &id, const QString &proprieta) const
{
    xmlNodePtr n = m_dati->doc ? Cerca(xmlDocGetRootElement(m_dati->doc), id) : nullptr;
    if (!n)
        return {};
    xmlChar *stile = xmlGetProp(n, reinterpret_cast<const xmlChar *>("style"));
    const QString s = QString::fromUtf8(reinterpret_cast<const char *>(stile));
    xmlFree(stile);
    // The property must open the style or follow a semicolon: "size" does not match inside
    // "font-size". With "color:red; Font-Size: 12pt", "font-size" gives "12pt". Without a style
    // attribute the text is empty and nothing is captured.
    const QRegularExpression r(u"(?:^|;)\\s*"_qs + QRegularExpression::escape(proprieta) + u"\\s*:\\s*([^;]*)"_qs,
                               QRegularExpression::CaseInsensitiveOption);
    return r.match(s).captured(1).trimmed();
}

void PaginaHtml::ImpostaRighe(const QByteArray &id, const QStringList &righe)
{
    xmlNodePtr n = m_dati->doc ? Cerca(xmlDocGetRootElement(m_dati->doc), id) : nullptr;
    if (!n)
        return;
    // Drops the old children first; an empty list therefore leaves the element empty.
    xmlNodeSetContent(n, nullptr);
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (i > 0)
            xmlAddChild(n, xmlNewNode(nullptr, reinterpret_cast<const xmlChar *>("br")));
        const QByteArray testo = righe[i].toUtf8();
        // A text node: what the user typed is never markup.
        xmlAddChild(n, xmlNewDocTextLen(m_dati->doc, reinterpret_cast<const xmlChar *>(testo.constData()),
                                        int(testo.size())));
    }
}

QByteArray PaginaHtml::Html() const
{
    if (!m_dati->doc)
        return {};
    xmlChar *testo = nullptr;
    int n = 0;
    // Format 0 adds no indentation, which could show up as blanks in the page.
    htmlDocDumpMemoryFormat(m_dati->doc, &testo, &n, 0);
    const QByteArray html(reinterpret_cast<const char *>(testo), n);
    xmlFree(testo);
    return html;
}

} // namespace vorkan::documents
