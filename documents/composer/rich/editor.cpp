#include "documents/composer/rich/editor.h"

#include "documents/composer/contestocomposizione.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <utility>
#include <vector>

namespace vorkan::documents {

namespace {

QTextCharFormat FormatoQt(const FormatoCarattere &f)
{
    QTextCharFormat c;
    c.setFontFamilies({f.font});
    // Qt's ODF writer names the font from the single family of older releases.
    c.setProperty(QTextFormat::OldFontFamily, f.font);
    if (f.dimensione > 0)
        c.setFontPointSize(f.dimensione);
    c.setFontWeight(f.stile & StileBold ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.stile & StileItalic);
    c.setFontUnderline(f.stile & StileUnderline);
    c.setFontStrikeOut(f.stile & StileStrikeOut);
    c.setForeground(f.colore);
    c.setBackground(f.sfondo);
    return c;
}

} // namespace

struct EditorDocumento::Stato {
    QTextDocument &documento;
    QTextCursor cursore;
    bool annulla;
    QTextCharFormat ultimo;
    // The current paragraph's format as the cursor holds it: the editor alone changes it,
    // and asking the document for it on every run is most of a run's cost.
    QTextBlockFormat blocco;
    // The spacing the paragraph was last given (-1 none yet): a break keeps it.
    int interlinea = -1;
    // The character formats made so far: a document uses a handful, run after run.
    std::vector<std::pair<FormatoCarattere, QTextCharFormat>> formati;

    const QTextCharFormat &Formato(const FormatoCarattere &f)
    {
        for (const auto &[chiave, formato] : formati)
            if (chiave == f)
                return formato;
        formati.emplace_back(f, FormatoQt(f));
        return formati.back().second;
    }
};

EditorDocumento::EditorDocumento(QTextDocument &documento, ContestoComposizione &contesto)
    : Editor(contesto)
    , m_stato(std::make_unique<Stato>(Stato{documento, QTextCursor(&documento), documento.isUndoRedoEnabled(), {}, {}, -1, {}}))
{
    documento.setUndoRedoEnabled(false);
    m_stato->cursore.movePosition(QTextCursor::End);
    m_stato->ultimo = m_stato->cursore.charFormat();
    m_stato->blocco = m_stato->cursore.blockFormat();
    m_stato->cursore.beginEditBlock();
}

EditorDocumento::~EditorDocumento()
{
    m_stato->cursore.endEditBlock();
    m_stato->documento.setUndoRedoEnabled(m_stato->annulla);
}

void EditorDocumento::ImpostaAllineamento(Allineamento allineamento)
{
    QTextBlockFormat &b = m_stato->blocco;
    Qt::Alignment a = Qt::AlignJustify;
    switch (allineamento) {
    case Allineamento::Giustificato:
        a = Qt::AlignJustify;
        break;
    case Allineamento::Destra:
        a = Qt::AlignRight;
        break;
    case Allineamento::Centro:
        a = Qt::AlignHCenter;
        break;
    }
    // Most runs keep the paragraph's format: setting it again costs a document change.
    if (b.hasProperty(QTextFormat::BlockAlignment) && b.alignment() == a)
        return;
    b.setAlignment(a);
    m_stato->cursore.setBlockFormat(b);
}

void EditorDocumento::ImpostaInterlinea(int punti)
{
    punti = qMax(0, punti);
    if (punti == m_stato->interlinea)
        return;
    m_stato->interlinea = punti;
    QTextBlockFormat b = m_stato->blocco;
    if (punti < 1) {
        b.setLineHeight(100, QTextBlockFormat::SingleHeight);
        b.clearProperty(PropInterlineaPunti);
    } else {
        // Qt keeps the minimum height in pixels at 96 dpi.
        b.setLineHeight(punti * 96.0 / 72.0, QTextBlockFormat::MinimumHeight);
        b.setProperty(PropInterlineaPunti, punti);
    }
    if (b == m_stato->blocco)
        return;
    m_stato->blocco = b;
    m_stato->cursore.setBlockFormat(b);
}

void EditorDocumento::InserisciTesto(const QString &testo, const FormatoCarattere &formato)
{
    m_stato->ultimo = m_stato->Formato(formato);
    m_stato->cursore.insertText(testo, m_stato->ultimo);
}

void EditorDocumento::ACapo() { m_stato->cursore.insertBlock(m_stato->blocco, m_stato->ultimo); }

void EditorDocumento::InserisciImmagine(const QImage &immagine, const QString &nome)
{
    const QString url = u"vorkan-immagine:"_qs + nome;
    m_stato->documento.addResource(QTextDocument::ImageResource, QUrl(url), immagine);
    QTextImageFormat f;
    f.setName(url);
    f.setWidth(immagine.width());
    f.setHeight(immagine.height());
    m_stato->cursore.insertImage(f);
}

core::Esito ComponiDocumento(QTextDocument &documento, ContestoComposizione &contesto,
                             const std::function<core::Esito(Editor &)> &scrivi)
{
    core::Esito esito = core::Esito::riuscito();
    {
        EditorDocumento editor(documento, contesto);
        esito = scrivi(editor);
    }
    if (!esito)
        return esito;
    if (const QString letture = contesto.LetturaFallita(); !letture.isEmpty()) {
        documento.clear();
        return core::Esito::fallito(letture);
    }
    return esito;
}

} // namespace vorkan::documents
