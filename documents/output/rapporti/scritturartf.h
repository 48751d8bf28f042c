#pragma once

#include <QByteArray>

class QTextDocument;

namespace vorkan::documents {

// The document as RTF: paragraphs with their alignment, runs with their font, size, bold,
// italic, underline, colour and highlight, tables as rows of cells with their shading, and
// pictures as PNG at their format's size; a picture that cannot be read is left out.
QByteArray DocumentoRtf(const QTextDocument &documento);

} // namespace vorkan::documents
