#include "documents/output/rapporti/scritturartf.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace vorkan::documents {

namespace {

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
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0" + tabellaFont + "\\paperw11906\\paperh16838\n" + m_corpo + "}\n";
    }

private:
    void Frame(const QTextFrame *frame)
    {
        for (auto i = frame->begin(); !i.atEnd(); ++i) {
            if (const QTextFrame *figlio = i.currentFrame()) {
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
        const int colonne = std::max(1, tabella.columns());
        for (int r = 0; r < tabella.rows(); ++r) {
            m_corpo += "\\trowd\\trgaph70";
            for (int c = 1; c <= colonne; ++c)
                m_corpo += "\\cellx" + QByteArray::number(larghezza * c / colonne);
            m_corpo += '\n';
            for (int c = 0; c < colonne; ++c) {
                const QTextTableCell cella = tabella.cellAt(r, c);
                // A spanned cell's content lies in its first column only.
                // The cell closes its last paragraph.
                if (cella.row() == r && cella.column() == c) {
                    bool primo = true;
                    for (auto b = cella.begin(); !b.atEnd(); ++b) {
                        if (!b.currentBlock().isValid())
                            continue;
                        if (!primo)
                            m_corpo += "\\par\n";
                        Blocco(b.currentBlock(), true);
                        primo = false;
                    }
                }
                m_corpo += "\\cell\n";
            }
            m_corpo += "\\row\n";
        }
    }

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
        m_corpo += ' ';
        for (auto f = blocco.begin(); !f.atEnd(); ++f) {
            const QTextFragment frammento = f.fragment();
            if (!frammento.isValid())
                continue;
            const QTextCharFormat c = frammento.charFormat();
            QByteArray gruppo = "{\\f" + QByteArray::number(Font(c.fontFamilies().toStringList().value(0)));
            const double punti = c.fontPointSize();
            if (punti > 0)
                gruppo += "\\fs" + QByteArray::number(qRound(punti * 2));
            if (c.fontWeight() >= QFont::Bold)
                gruppo += "\\b";
            if (c.fontItalic())
                gruppo += "\\i";
            if (c.fontUnderline())
                gruppo += "\\ul";
            m_corpo += gruppo + ' ' + Testo(frammento.text()) + '}';
        }
    }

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

    QStringList m_font;
    QByteArray m_corpo;
};

} // namespace

QByteArray DocumentoRtf(const QTextDocument &documento) { return ScritturaRtf().Documento(documento); }

} // namespace vorkan::documents
