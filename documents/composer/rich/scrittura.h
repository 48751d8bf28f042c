#pragma once

// The writing primitives of every rich-text document: the one paragraph write, the style
// sets, the pictures and the signature-name blocks.

#include "core/base/esito.h"
#include "documents/composer/rich/editor.h"

#include <QColor>
#include <QString>

namespace vorkan::records {
class TR_Azienda;
class TR_Visita;
} // namespace vorkan::records

namespace vorkan::documents {

// Alignment codes of ScriviRiga.
inline constexpr int J = 0; // justified
inline constexpr int R = 1; // right
inline constexpr int C = 2; // centred

// Appends one run: the background (white for an invalid colour) and, for codes 0 to 2,
// the alignment; the spacing ("at least" interlinea points, below 1 single) of the current
// paragraph; then the text with numeroTab tabs after it in that format (an empty text
// writes nothing and changes no format; CR LF inside it starts a new paragraph); then
// with aCapo a paragraph break.
void ScriviRiga(Editor &editor, const QString &testo, Stile stile, const QString &nomeFont, const QColor &coloreFont,
                bool aCapo, int allineamento, int dimensione, int interlinea = 0, int numeroTab = 0,
                const QColor &coloreSfondo = QColor());

// The six style sets of the documents; ink saving takes the bold out of the three bold ones.
struct StiliCarattere {
    Stile StileNormale;
    Stile StileGrassetto;
    Stile StileGrassettoSottolineato;
    Stile StileSottolineato;
    Stile StileGrassettoCorsivo;
    Stile StileCorsivo;
};
StiliCarattere ImpostaStiliCarattere(bool risparmioInchiostro);

// The practice logo "logo.bmp" of the images folder alone in a centred paragraph; nothing
// when it is missing. Fails, writing nothing, when the file is not a readable picture.
[[nodiscard]] core::Esito InserisciLogo(Editor &editor);
// The signature picture of the visit's signing doctor (of the company's doctor), then the
// end of a right-aligned paragraph, also when there is no picture. A file that is not a
// readable JPEG fails with "Immagine della firma non leggibile: <file>".
[[nodiscard]] core::Esito InserisciFirma(Editor &editor, records::TR_Visita &visita);
[[nodiscard]] core::Esito InserisciFirmaMedicoAzienda(Editor &editor, int codiceAzienda);

// The doctor's title line (with stampaTitolo) and name lines on the right of the page.
void ScriviFirmaMedicoAzienda(Editor &editor, bool medicoDelLavoro, bool stampaTitolo, bool risparmioInchiostro,
                              records::TR_Azienda &azienda);
void ScriviFirmaMedicoVisita(Editor &editor, bool medicoDelLavoro, bool stampaTitolo, bool risparmioInchiostro,
                             records::TR_Visita &visita);

// The value in lines of at most 30 characters, each after the indent, broken after the
// last blank of its first 30 characters (at 30 when they hold none).
void ScriviValoreRientrato(Editor &editor, const QString &valore, const QString &rientro, bool risparmioInchiostro);
// "Stab. " + town and the street of the department's site, each after the indent; nothing
// when the department or its site cannot be loaded.
void ScriviStabilimentoReparto(Editor &editor, int codiceReparto, const QString &rientro, Stile stile);

// Blanks.
inline QString Spazi(int n) { return QString(n, u' '); }

} // namespace vorkan::documents
