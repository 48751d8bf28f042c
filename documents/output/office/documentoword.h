#pragma once

#include "core/base/esito.h"
#include "documents/output/office/pacchetto.h"

#include <QString>
#include <QStringList>

#include <functional>

#include <pugixml.hpp>

namespace vorkan::documents {

class TTabellaWord;

// A Word document (DOCX) opened from a template and filled at file level. The template
// is read once and never written; the result goes to the target named when saving.
class TDocumentoWord
{
public:
    // Opens the template as a new document; a missing file, no ZIP or no DOCX fails
    // naming the file.
    [[nodiscard]] core::Esito Apri(const QString &modello);
    // A new blank A4 portrait document with one empty paragraph.
    void Nuovo();
    // Writes the document over destinazione (beside it first, then renamed).
    [[nodiscard]] core::Esito Salva(const QString &destinazione);
    QString File() const { return m_pacchetto.File(); }
    TPacchetto &Pacchetto() { return m_pacchetto; }
    pugi::xml_node Corpo();

    // Bookmarks of the body, headers and footers: the exact name first, then ignoring case.
    bool EsisteSegnalibro(const QString &nome);
    // With impostaTutti the value replaces the bookmark's content and the bookmark goes;
    // without it the value goes before the content. The value takes the run formatting at
    // the bookmark. A missing bookmark is skipped.
    void ImpostaSegnalibro(const QString &valore, const QString &nome, bool impostaTutti);
    // Told of each bookmark a fill names and the document lacks, with the template's path:
    // the checks that a template has a place for every value its print writes. Empty: none.
    using OsservatoreSegnalibri = std::function<void(const QString &modello, const QString &segnalibro)>;
    static void OsservaSegnalibriMancanti(OsservatoreSegnalibri osservatore);
    // The text inside a bookmark; empty when it is missing.
    QString TestoSegnalibro(const QString &nome);

    // Replaces every occurrence in the body and its tables, ignoring case; the number
    // of replacements is returned.
    int SostituisciTesto(const QString &trova, const QString &sostituisci, bool paroleIntere = false);

    // Pictures: inline at a bookmark in place of its content, at its size (pixels at the
    // file's DPI) times the factors (both 0: its own size); floating in front of the
    // text at the bookmark's place.
    [[nodiscard]] core::Esito InserisciImmagineSegnalibro(const QString &file, const QString &nome,
                                                          double fattoreAltezza, double fattoreLarghezza);
    [[nodiscard]] core::Esito InserisciImmagineDavanti(const QString &file, const QString &nome);
    [[nodiscard]] core::Esito InserisciFirmaDipendenteDavanti(const QString &file, const QString &nome);

    // The body's top-level tables, counted from 1.
    int ContaTabelle();
    [[nodiscard]] core::Esito Tabella(int numero, TTabellaWord &tabella);

    // The paragraph where a bookmark starts; null when it is missing.
    pugi::xml_node ParagrafoDelSegnalibro(const QString &nome);
    // The font of the bookmark's paragraph, which the tables added there take; false when
    // the bookmark is missing.
    bool ImpostaCarattereSegnalibro(const QString &nome, const QString &carattere);
    // A new table of one row of colonne equal cells (fixed widths, over the text width)
    // before the paragraph of the bookmark punto, so tables added at one point follow
    // each other; their cells take the font of that paragraph. Before it goes a section break starting a new page (tipoInterruzione
    // 2) or a line break (0, 6), holding the bookmark ancora (moved when it exists).
    [[nodiscard]] core::Esito AggiungiTabellaSegnalibro(const QString &ancora, const QString &punto, int colonne,
                                                        int tipoInterruzione, TTabellaWord &tabella);

    // Section and page breaks at the end of the body.
    void InserisciInterruzioneSezione();
    // A section break (next page) in a paragraph of its own before prima, a paragraph or
    // table of the body; returns that paragraph.
    pugi::xml_node InserisciInterruzioneSezione(pugi::xml_node prima);
    void InserisciInterruzionePagina();
    // The properties of the section that a node of the body lies in.
    pugi::xml_node SezioneDi(pugi::xml_node nodo);
    // Every section's properties, in document order.
    QList<pugi::xml_node> Sezioni();

    // The parts whose XML holds the body, headers and footers.
    QStringList PartiTesto();
    // A new wp:docPr id, above every one in the document's parts.
    unsigned NuovoIdDisegno();
    // A new bookmark id (w:id), above every one in the document's parts.
    int NuovoIdSegnalibro();

    struct Segnalibro {
        QString parte;
        pugi::xml_node inizio;
        pugi::xml_node fine;
    };

private:
    bool trovaSegnalibro(const QString &nome, Segnalibro &s);
    // Removes what lies between the bookmark's markers; false when they are in no paragraph.
    bool svuotaSegnalibro(Segnalibro &s);
    core::Esito inserisciImmagine(const QString &file, const QString &nome, int modo, double fa, double fl);

    TPacchetto m_pacchetto;
    QStringList m_impostati; // the bookmarks filled, which a second fill no longer finds
};

// A paragraph holding an empty bookmark, before prima (null: before the last section's
// properties), with the bookmark id given (0: the document's next one, which reads the
// whole document).
pugi::xml_node ParagrafoSegnalibro(TDocumentoWord &word, pugi::xml_node prima, const QString &nome, int id = 0);

} // namespace vorkan::documents
