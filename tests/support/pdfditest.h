/*
 * Assembles the PDF by hand as bytes: five numbered objects, then a cross-reference table and a
 * trailer that point back to where they were written. Objects refer to each other by number, which
 * is their place in the list plus one, so reordering the list breaks the references.
 */
#pragma once

// A one-page PDF with its cross-reference table and its text, as an instrument's program
// writes its report: qpdf and the readers open it.

#include <QByteArray>
#include <QList>

namespace vorkan::test {

inline QByteArray PdfUnaPagina(const QByteArray &testo)
{
    // The text goes in as it is, so it must hold no backslash or unbalanced parenthesis.
    const QByteArray flusso = "BT /F1 12 Tf 72 720 Td (" + testo + ") Tj ET";
    const QList<QByteArray> oggetti{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(flusso.size()) + " >>\nstream\n" + flusso + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> posizioni;
    for (int i = 0; i < oggetti.size(); ++i) {
        // Taken before the object is appended: the first starts at 9, the length of the header
        // line, and its table entry reads 0000000009. Entries must be exactly 20 bytes long.
        posizioni.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + oggetti[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(oggetti.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype p : posizioni)
        pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(oggetti.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace vorkan::test
