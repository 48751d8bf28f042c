#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

// An HTML message template as a document (libxml2's HTML parser: the templates are HTML,
// which an XML parser refuses), for the preview to read and rewrite one element by its id.
namespace vorkan::documents {

class PaginaHtml
{
public:
    PaginaHtml();
    ~PaginaHtml();
    PaginaHtml(const PaginaHtml &) = delete;
    PaginaHtml &operator=(const PaginaHtml &) = delete;

    // Parses the page (UTF-8 unless it says otherwise); false when nothing could be read.
    bool Carica(const QByteArray &html);
    // The element with that id exists.
    bool HaElemento(const QByteArray &id) const;
    // The element's text, its markup left out.
    QString Testo(const QByteArray &id) const;
    // The element's style property ("font-family", "font-size"), as written; empty without it.
    QString Stile(const QByteArray &id, const QString &proprieta) const;
    // The element's content replaced by the lines, escaped, with a <br/> between them.
    void ImpostaRighe(const QByteArray &id, const QStringList &righe);
    // The whole page as HTML (UTF-8).
    QByteArray Html() const;

private:
    struct Dati;
    std::unique_ptr<Dati> m_dati;
};

} // namespace vorkan::documents
