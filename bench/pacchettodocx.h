/*
 * Builds in memory the entries of a minimal DOCX package: the content types, the relationship that
 * leads to the main document, and that document wrapped around the caller's XML. Nothing is
 * written to disk here; a zip writer such as core::ScriviVociZip takes the list.
 */
#pragma once

// The smallest DOCX package around a body, for the office benchmarks' templates.

#include "core/files/archiviozip.h"

#include <QByteArray>
#include <QList>

namespace vorkan::bench {

// corpo goes in unescaped, so it must be well-formed markup using the w and r prefixes declared
// here, without closing section properties. Empty is fine.
inline QList<core::VoceZip> VociDocx(const QByteArray &corpo)
{
    const QByteArray ns = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    // The main part's path appears three times, as PartName, Target and entry name, and must stay
    // the same.
    return {
        {u"[Content_Types].xml"_qs,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
         "ContentType=\"application/xml\"/><Override PartName=\"/word/document.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
        {u"_rels/.rels"_qs,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"word/document.xml\"/></Relationships>"},
        {u"word/document.xml"_qs, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document " + ns + "><w:body>" + corpo
                                      + "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr></w:body></w:document>"},
    };
}

} // namespace vorkan::bench
