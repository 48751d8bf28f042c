/*
 * Walks a laid-out QTextDocument and writes it as a single RTF byte string. The walk descends from
 * the root frame through nested frames, tables, blocks and text fragments, appending to one body
 * buffer. Fonts and colours are listed the first time a run needs them, and the body refers to
 * them by index. RTF wants both tables before the body, but their content is known only after the
 * walk, so the body is built first and the header put in front of it at the end.
 */
#include "documents/output/rapporti/scritturartf.h"

#include <QBuffer>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

namespace vorkan::documents {

namespace {

// One instance serves one document: the body and both lists only grow and are not reset between
// calls. It holds a reference, so the document must outlive it.
class ScritturaRtf
{
public:
    QByteArray Documento(const QTextDocument &documento)
    {
        Frame(documento.rootFrame());
        QByteArray tabellaFont = "{\\fonttbl";
        for (qsizetype i = 0; i < m_font.size(); ++i)
            tabellaFont += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + Testo(m_font.at(i)) + ";}";
        tabellaFont += '}';
        // Entry 0 is the automatic colour.
        QByteArray tabellaColori = "{\\colortbl;";
        for (const QColor &c : m_colori)
            tabellaColori += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                + QByteArray::number(c.blue()) + ';';
        tabellaColori += '}';
        // The paper size is A4 in twips (1440 to the inch).
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0" + tabellaFont + tabellaColori + "\\paperw11906\\paperh16838\n"
            + m_corpo + "}\n";
    }

    explicit ScritturaRtf(const QTextDocument &documento)
        : m_documento(documento)
    { }

private:
    void Frame(const QTextFrame *frame)
    {
        for (auto i = frame->begin(); !i.atEnd(); ++i) {
            if (const QTextFrame *figlio = i.currentFrame()) {
                // A QTextTable is itself a QTextFrame, so it is tested first; taken as a plain
                // frame, its cells would come out as loose paragraphs.
                if (const auto *tabella = qobject_cast<const QTextTable *>(figlio))
                    Tabella(*tabella);
                else
                    Frame(figlio);
            } else if (i.currentBlock().isValid()) {
                Blocco(i.currentBlock(), false);
                m_corpo += "\\par\n";
            }
        }
    }

    void Tabella(const QTextTable &tabella)
    {
        // Columns of equal width over the A4 text width (twips).
        constexpr int larghezza = 9638;
        // At least one column, so that the width division below cannot divide by zero.
        const int colonne = std::max(1, tabella.columns());
        for (int r = 0; r < tabella.rows(); ++r) {
            m_corpo += "\\trowd\\trgaph70";
            for (int c = 1; c <= colonne; ++c) {
                // The shading must come before the \cellx of its cell, because \cellx ends that
                // cell's definition.
                const QBrush sfondo = tabella.cellAt(r, c - 1).format().background();
                if (sfondo.style() != Qt::NoBrush)
                    m_corpo += "\\clcbpat" + QByteArray::number(Colore(sfondo.color()));
                // \cellx gives the cell's right edge, not its width. Three columns end at 3212,
                // 6425 and 9638; multiplying before dividing makes the last edge exactly the full
                // width.
                m_corpo += "\\cellx" + QByteArray::number(larghezza * c / colonne);
            }
            m_corpo += '\n';
            for (int c = 0; c < colonne; ++c) {
                const QTextTableCell cella = tabella.cellAt(r, c);
                // A spanned cell's content lies in its first column only.
                // The cell closes its last paragraph.
                if (cella.row() == r && cella.column() == c) {
                    bool primo = true;
                    for (auto b = cella.begin(); !b.atEnd(); ++b) {
                        // The iterator has no valid block where it stands on a nested frame; only
                        // the cell's own blocks are written.
                        if (!b.currentBlock().isValid())
                            continue;
                        if (!primo)
                            m_corpo += "\\par\n";
                        Blocco(b.currentBlock(), true);
                        primo = false;
                    }
                }
                // Written for positions covered by a span too, so that a row has as many \cell as
                // \cellx.
                m_corpo += "\\cell\n";
            }
            m_corpo += "\\row\n";
        }
    }

    // Writes the paragraph's opening and its runs but not its end: the caller adds \par or \cell.
    // \pard clears the previous paragraph's settings, so \intbl must follow it, and left alignment
    // needs no word of its own.
    void Blocco(const QTextBlock &blocco, bool inCella)
    {
        m_corpo += inCella ? "\\pard\\intbl" : "\\pard";
        const Qt::Alignment a = blocco.blockFormat().alignment();
        if (a & Qt::AlignHCenter)
            m_corpo += "\\qc";
        else if (a & Qt::AlignRight)
            m_corpo += "\\qr";
        else if (a & Qt::AlignJustify)
            m_corpo += "\\qj";
        // Ends the last control word, so that the text after it is not read as part of it.
        m_corpo += ' ';
        for (auto f = blocco.begin(); !f.atEnd(); ++f) {
            const QTextFragment frammento = f.fragment();
            if (!frammento.isValid())
                continue;
            const QTextCharFormat c = frammento.charFormat();
            // A picture is a fragment holding only a placeholder character, which Testo drops, so
            // it is handled before the text.
            if (c.isImageFormat()) {
                m_corpo += Immagine(c.toImageFormat());
                continue;
            }
            // Each run is its own brace group: its attributes end with the closing brace and need
            // no switching off.
            QByteArray gruppo = "{\\f" + QByteArray::number(Font(c.fontFamilies().toStringList().value(0)));
            const double punti = c.fontPointSize();
            // \fs counts half points, so 10.5 pt becomes 21. A run without a point size gives 0
            // and writes no size.
            if (punti > 0)
                gruppo += "\\fs" + QByteArray::number(qRound(punti * 2));
            if (c.fontWeight() >= QFont::Bold)
                gruppo += "\\b";
            if (c.fontItalic())
                gruppo += "\\i";
            if (c.fontUnderline())
                gruppo += "\\ul";
            if (c.foreground().style() != Qt::NoBrush)
                gruppo += "\\cf" + QByteArray::number(Colore(c.foreground().color()));
            if (c.background().style() != Qt::NoBrush)
                gruppo += "\\highlight" + QByteArray::number(Colore(c.background().color()));
            m_corpo += gruppo + ' ' + Testo(frammento.text()) + '}';
        }
    }

    // The colour's entry of the colour table, from 1.
    int Colore(const QColor &colore)
    {
        // Brought to RGB first, so that one colour held in different colour models gets one entry.
        // The first colour sits at index 0 and is returned as 1, since entry 0 is taken.
        const QColor c = colore.toRgb();
        qsizetype i = m_colori.indexOf(c);
        if (i < 0) {
            m_colori.append(c);
            i = m_colori.size() - 1;
        }
        return int(i) + 1;
    }

    // The picture as PNG at the size its format gives (its own where it gives none), 96 to
    // the inch; one that cannot be read leaves its place empty.
    QByteArray Immagine(const QTextImageFormat &formato) const
    {
        // The document's own resources come first, then the name is tried as a file path.
        QImage immagine = m_documento.resource(QTextDocument::ImageResource, QUrl(formato.name())).value<QImage>();
        if (immagine.isNull())
            immagine.load(formato.name());
        if (immagine.isNull())
            return {};
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !immagine.save(&buffer, "PNG"))
            return {};
        const double larghezza = formato.width() > 0 ? formato.width() : immagine.width();
        const double altezza = formato.height() > 0 ? formato.height() : immagine.height();
        // \picw and \pich carry the pixels of the PNG, the goal sizes the printed size in twips:
        // 1440 / 96 = 15 per pixel, so a width of 200 prints as 3000.
        return "{\\pict\\pngblip\\picw" + QByteArray::number(immagine.width()) + "\\pich"
            + QByteArray::number(immagine.height()) + "\\picwgoal" + QByteArray::number(qRound(larghezza * 15))
            + "\\pichgoal" + QByteArray::number(qRound(altezza * 15)) + '\n' + png.toHex() + "}";
    }

    // The font's index from 0, which is its \f number because Documento writes the list in order.
    int Font(const QString &famiglia)
    {
        const QString nome = famiglia.isEmpty() ? u"Times New Roman"_qs : famiglia;
        qsizetype i = m_font.indexOf(nome);
        if (i < 0) {
            m_font.append(nome);
            i = m_font.size() - 1;
        }
        return int(i);
    }

    static QByteArray Testo(const QString &testo)
    {
        QByteArray rtf;
        for (const QChar ch : testo) {
            const char16_t u = ch.unicode();
            if (u == u'\\' || u == u'{' || u == u'}') {
                rtf += '\\';
                rtf += char(u);
            } else if (u == 0x2028 || u == u'\n') {
                rtf += "\\line ";
            } else if (u == u'\t') {
                rtf += "\\tab ";
            } else if (u >= 0x20 && u < 0x80) {
                rtf += char(u);
            } else if (u >= 0x20 && u != 0x2029 && u != 0xfffc) {
                // RTF takes a signed 16-bit value, then the fallback character.
                rtf += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
        return rtf;
    }

    const QTextDocument &m_documento;
    QStringList m_font;
    QList<QColor> m_colori;
    QByteArray m_corpo;
};

} // namespace

QByteArray DocumentoRtf(const QTextDocument &documento) { return ScritturaRtf(documento).Documento(documento); }

} // namespace vorkan::documents
