/*
 * Turns a composed document into a list of text lines, so that two writings of it can be compared
 * line by line. A QTextDocument is walked block by block and fragment by fragment, while
 * EditorRegistrato collects the same ParagrafoDiTest records from the editor calls. Both end in
 * RigheParagrafi, so the notation and the merging of runs cannot differ between them. Formats
 * become strings early on, and from there two formats are equal when their strings are.
 * FuoriDalSottoinsieme stands apart and reports, by paragraph, features that the sequence does not
 * show.
 */
#pragma once

// The paragraph and run sequence of a composed document, as the golden files write it,
// read from a QTextDocument or recorded by an editor that only keeps what it is told;
// and the check that a document keeps to the subset the composer writes.

#include "documents/composer/rich/editor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextList>

#include <gtest/gtest.h>

namespace vorkan::test {

// "Verdana 9 bold", with " sfondo=#rrggbb" / " colore=#rrggbb" when not white / black.
inline QString DescriviFormato(const QString &font, double dimensione, documents::Stile stile, const QColor &colore,
                               const QColor &sfondo)
{
    // The names are added in a fixed order, so one set of flags gives one string: bold and
    // underline at size 9 in Verdana is "Verdana 9 bold underline", whichever was set first.
    QStringList stili;
    if (stile & documents::StileBold)
        stili << u"bold"_qs;
    if (stile & documents::StileItalic)
        stili << u"italic"_qs;
    if (stile & documents::StileUnderline)
        stili << u"underline"_qs;
    if (stile & documents::StileStrikeOut)
        stili << u"strike"_qs;
    // With no font, size 0 and no style this gives "- 0 plain", the text that stands for a format
    // nobody has set.
    QString d = (font.isEmpty() ? u"-"_qs : font) + u' ' + QString::number(dimensione) + u' '
        + (stili.isEmpty() ? u"plain"_qs : stili.join(u' '));
    if (sfondo.isValid() && sfondo != QColor(Qt::white))
        d += u" sfondo="_qs + sfondo.name();
    if (colore.isValid() && colore != QColor(Qt::black))
        d += u" colore="_qs + colore.name();
    return d;
}

inline QString DescriviFormato(const documents::FormatoCarattere &f)
{
    return DescriviFormato(f.font, f.dimensione, f.stile, f.colore, f.sfondo);
}

inline QString DescriviFormato(const QTextCharFormat &c)
{
    // Without font families the format counts as unset, whatever else it holds. The result is the
    // same "- 0 plain" that EditorRegistrato starts from, so a first paragraph nobody wrote in
    // reads alike on both sides.
    if (!c.hasProperty(QTextFormat::FontFamilies))
        return DescriviFormato({}, 0, documents::StilePiano, {}, {});
    quint8 stile = 0;
    // Weights above Bold count as bold too, since the model has one flag for them.
    if (c.fontWeight() >= QFont::Bold)
        stile |= documents::StileBold;
    if (c.fontItalic())
        stile |= documents::StileItalic;
    if (c.fontUnderline())
        stile |= documents::StileUnderline;
    if (c.fontStrikeOut())
        stile |= documents::StileStrikeOut;
    // Only the first family is compared; value(0) gives an empty string on an empty list, which is
    // then shown as "-".
    return DescriviFormato(c.fontFamilies().toStringList().value(0), c.fontPointSize(), documents::Stile(stile),
                           c.foreground().color(), c.background().color());
}

// One paragraph: "P <J|R|C|->[ <spacing>]", then its runs "  "text" <format>" (tabs as
// \t) and pictures "  [immagine <name> <w>x<h>]"; an empty one "P ... | <format>" with
// the character format it keeps.
struct ParagrafoDiTest {
    QString allineamento = u"-"_qs;
    // Zero means no spacing was set, and then no number is written after the alignment.
    int interlinea = 0;
    QString formatoVuoto = DescriviFormato({}, 0, documents::StilePiano, {}, {});
    QList<std::pair<QString, QString>> voci; // text or picture, format ("" for a picture)
};

inline QStringList RigheParagrafi(const QList<ParagrafoDiTest> &paragrafi)
{
    QStringList righe;
    for (const ParagrafoDiTest &p : paragrafi) {
        QString testa = u"P "_qs + p.allineamento;
        if (p.interlinea > 0)
            testa += u' ' + QString::number(p.interlinea);
        // The kept format shows only when the paragraph has no entries; otherwise each run carries
        // its own.
        if (p.voci.isEmpty())
            testa += u" | "_qs + p.formatoVuoto;
        righe << testa;
        // Adjacent runs of one format are one run, as the document keeps them.
        QList<std::pair<QString, QString>> unite;
        // Only neighbours are joined: "ab" and "c", both "Verdana 9 plain", become "abc", but a
        // picture between them keeps them apart. Pictures have an empty format and are never
        // joined, even two in a row.
        for (const auto &v : p.voci) {
            if (!unite.isEmpty() && !v.second.isEmpty() && unite.last().second == v.second)
                unite.last().first += v.first;
            else
                unite.append(v);
        }
        for (const auto &[testo, formato] : unite) {
            if (formato.isEmpty())
                righe << u"  "_qs + testo;
            else
                righe << u"  \""_qs + QString(testo).replace(u'\t', u"\\t"_qs) + u"\" "_qs + formato;
        }
    }
    return righe;
}

inline QStringList SequenzaDocumento(const QTextDocument &documento)
{
    QList<ParagrafoDiTest> paragrafi;
    // A new QTextDocument already holds one empty block, which matches the one paragraph the
    // recorder starts with.
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        ParagrafoDiTest p;
        const QTextBlockFormat f = b.blockFormat();
        // The property is tested first because alignment() also answers left when nothing was set.
        // Unset stays "-"; a set value other than right or centre, left included, is written as J.
        if (f.hasProperty(QTextFormat::BlockAlignment)) {
            const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
            p.allineamento = a == Qt::AlignRight ? u"R"_qs : a == Qt::AlignHCenter ? u"C"_qs : u"J"_qs;
        }
        // The points come from the editor's own block property, not from lineHeight(), and are
        // read only when the line height is of the minimum kind.
        if (f.lineHeightType() == QTextBlockFormat::MinimumHeight)
            p.interlinea = f.intProperty(documents::EditorDocumento::PropInterlineaPunti);
        p.formatoVuoto = DescriviFormato(b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (fr.charFormat().isImageFormat()) {
                const QTextImageFormat im = fr.charFormat().toImageFormat();
                // The part of the name up to the first colon is dropped, so "x:logo" is shown as
                // "logo". The recorder writes the bare name it is given, and the two must agree.
                p.voci.append({u"[immagine "_qs + im.name().section(u':', 1) + u' ' + QString::number(im.width()) + u'x'
                                   + QString::number(im.height()) + u']',
                               QString()});
            } else {
                p.voci.append({fr.text(), DescriviFormato(fr.charFormat())});
            }
        }
        paragrafi.append(p);
    }
    return RigheParagrafi(paragrafi);
}

// Keeps what it is told in the same model, with the writer's paragraph rules.
class EditorRegistrato : public documents::Editor
{
public:
    using Editor::Editor;
    // Changes the current paragraph only, with the same fallback to J as SequenzaDocumento.
    void ImpostaAllineamento(documents::Allineamento a) override
    {
        corrente().allineamento = a == documents::Allineamento::Destra ? u"R"_qs
            : a == documents::Allineamento::Centro                      ? u"C"_qs
                                                                        : u"J"_qs;
    }
    void ImpostaInterlinea(int punti) override { corrente().interlinea = punti; }
    void InserisciTesto(const QString &testo, const documents::FormatoCarattere &formato) override
    {
        // Remembered for ACapo, which gives this format to the next paragraph in case it stays
        // empty.
        m_ultimo = DescriviFormato(formato);
        corrente().voci.append({testo, m_ultimo});
    }
    void ACapo() override
    {
        // Alignment and spacing carry over until they are set again: after a centred paragraph the
        // next one also starts as "P C". A picture does not change the remembered format, only
        // text does.
        ParagrafoDiTest nuovo;
        nuovo.allineamento = corrente().allineamento;
        nuovo.interlinea = corrente().interlinea;
        nuovo.formatoVuoto = m_ultimo;
        m_paragrafi.append(nuovo);
    }
    void InserisciImmagine(const QImage &immagine, const QString &nome) override
    {
        // The empty second value is what marks the entry as a picture in RigheParagrafi.
        corrente().voci.append({u"[immagine "_qs + nome + u' ' + QString::number(immagine.width()) + u'x'
                                    + QString::number(immagine.height()) + u']',
                                QString()});
    }
    QStringList Sequenza() const { return RigheParagrafi(m_paragrafi); }

private:
    // Needs a paragraph in the list; the list starts with one and nothing removes any.
    ParagrafoDiTest &corrente() { return m_paragrafi.last(); }
    QList<ParagrafoDiTest> m_paragrafi{ParagrafoDiTest{}};
    QString m_ultimo = DescriviFormato({}, 0, documents::StilePiano, {}, {});
};

// What falls outside the subset the composer writes: tables, lists, frames, margins and
// indents, anchors, objects other than inline pictures held by the document itself.
inline QStringList FuoriDalSottoinsieme(const QTextDocument &documento)
{
    QStringList fuori;
    // Tables are frames in Qt, so this one test finds both.
    if (!documento.rootFrame()->childFrames().isEmpty())
        fuori << u"frame o tabella"_qs;
    // Paragraphs are numbered from 0 in the messages.
    int n = 0;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next(), ++n) {
        const QTextBlockFormat f = b.blockFormat();
        if (b.textList())
            fuori << u"elenco al paragrafo %1"_qs.arg(n);
        if (f.leftMargin() != 0 || f.rightMargin() != 0 || f.topMargin() != 0 || f.bottomMargin() != 0
            || f.indent() != 0 || f.textIndent() != 0)
            fuori << u"margini al paragrafo %1"_qs.arg(n);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat c = it.fragment().charFormat();
            if (c.isAnchor())
                fuori << u"ancora al paragrafo %1"_qs.arg(n);
            // Pictures are inline objects too, so they must be tested before the general object
            // check or each would be reported there.
            if (c.isImageFormat()) {
                const QString nome = c.toImageFormat().name();
                // A picture is accepted only if the document can supply a resource under its name.
                if (!documento.resource(QTextDocument::ImageResource, QUrl(nome)).isValid())
                    fuori << u"immagine esterna %1"_qs.arg(nome);
            } else if (c.objectType() != QTextFormat::NoObject) {
                fuori << u"oggetto al paragrafo %1"_qs.arg(n);
            }
        }
    }
    return fuori;
}

} // namespace vorkan::test
