#pragma once

#include "core/base/esito.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QTextDocument;

namespace vorkan::documents {

class ContestoComposizione;

// A font style set: bold 1, italic 2, underline 4, strike-out 8.
enum Stile : quint8 {
    StilePiano = 0,
    StileBold = 1,
    StileItalic = 2,
    StileUnderline = 4,
    StileStrikeOut = 8,
};
inline Stile operator|(Stile a, Stile b) { return Stile(quint8(a) | quint8(b)); }

// The character format of a run.
struct FormatoCarattere {
    QString font;
    int dimensione = 0;
    Stile stile = StilePiano;
    QColor colore = Qt::black;
    QColor sfondo = Qt::white;
    bool operator==(const FormatoCarattere &) const = default;
};

// Paragraph alignments of the documents (the composer's codes 0 to 2).
enum class Allineamento { Giustificato, Destra, Centro };

// Where a composition writes: it only appends, paragraph by paragraph, and never moves
// back. The paragraph format goes to the current (last) paragraph; a break starts a new
// one with the same paragraph format and the character format of the last run.
class Editor
{
public:
    explicit Editor(ContestoComposizione &contesto)
        : m_contesto(contesto)
    { }
    virtual ~Editor() = default;
    Editor(const Editor &) = delete;
    Editor &operator=(const Editor &) = delete;

    ContestoComposizione &Contesto() { return m_contesto; }

    virtual void ImpostaAllineamento(Allineamento allineamento) = 0;
    // At least that many points between lines; 0 single spacing.
    virtual void ImpostaInterlinea(int punti) = 0;
    // A run without line breaks.
    virtual void InserisciTesto(const QString &testo, const FormatoCarattere &formato) = 0;
    virtual void ACapo() = 0;
    // An inline picture at its pixel size; nome names it in the document.
    virtual void InserisciImmagine(const QImage &immagine, const QString &nome) = 0;

private:
    ContestoComposizione &m_contesto;
};

// The editor over a QTextDocument: appended through one cursor at its end, in one edit
// block with undo off while it lives (the previous undo setting comes back after).
class EditorDocumento : public Editor
{
public:
    EditorDocumento(QTextDocument &documento, ContestoComposizione &contesto);
    ~EditorDocumento() override;

    void ImpostaAllineamento(Allineamento allineamento) override;
    void ImpostaInterlinea(int punti) override;
    void InserisciTesto(const QString &testo, const FormatoCarattere &formato) override;
    void ACapo() override;
    void InserisciImmagine(const QImage &immagine, const QString &nome) override;

    // The property of a paragraph that keeps its spacing in points, beside the line
    // height that Qt keeps in pixels: the exports write the exact value from it.
    static constexpr int PropInterlineaPunti = 0x100100;

private:
    struct Stato;
    std::unique_ptr<Stato> m_stato;
};

// Composes into documento with scrivi over an EditorDocumento. The loaders take a failed
// read for an empty answer (no visits, no exams of the day): a composition during which
// one failed is no document, documento is emptied and the read's message returned.
core::Esito ComponiDocumento(QTextDocument &documento, ContestoComposizione &contesto,
                             const std::function<core::Esito(Editor &)> &scrivi);

} // namespace vorkan::documents
