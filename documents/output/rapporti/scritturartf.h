#pragma once

#include <QByteArray>

class QTextDocument;

namespace vorkan::documents {

// The document as RTF: paragraphs with their alignment, runs with their font, size, bold,
// italic and underline, and tables as rows of cells. Pictures and colours are left out.
QByteArray DocumentoRtf(const QTextDocument &documento);

} // namespace vorkan::documents
