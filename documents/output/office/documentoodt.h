#pragma once

#include "core/base/esito.h"
#include "documents/output/office/pacchetto.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

namespace vorkan::documents {

// A Writer document (ODT) filled at file level: a new blank document or a template's
// copy, the page of a page style, a body fragment at the start and bookmark texts.
class TDocumentoOdt
{
public:
    // A blank A4 document whose page style is "Standard".
    void Nuovo();
    // Opens the template as a new document; no ZIP or no ODT fails naming the file.
    [[nodiscard]] core::Esito Apri(const QString &modello);
    // 0 portrait (21000 x 29700 hundredths of a millimetre), 1 landscape; other values
    // change nothing, nor does a page style the document lacks.
    void ImpostaOrientamento(int orientamento, const QString &stile = u"Standard"_qs);
    // Inserts at the start the body of another ODT (as the rich-text editor writes it):
    // its automatic styles renamed where they clash with ours, its pictures brought in.
    [[nodiscard]] core::Esito InserisciDocumento(const QString &odt);
    // Inserts at the start a bordered table of the texts (rows of cells), its first row
    // in bold and repeated on each page; the cells' "<b>", "<i>" and "<br>" show as bold,
    // italic and line breaks, and so do the line feeds of a cell's text. unite: the cells
    // (row of the texts, column) merged over that many columns; centrate: the cells whose
    // text is centred.
    void InserisciTabella(const QList<QStringList> &testi, const QHash<QPair<int, int>, int> &unite = {},
                          const QSet<QPair<int, int>> &centrate = {});
    // Inserts the plain text at the start, one paragraph per line (CR, LF or CRLF), TAB
    // as a tab.
    void InserisciTesto(const QString &testo);
    // A point bookmark gets the text after it; a range bookmark's text is replaced; a
    // missing one is ignored.
    void ImpostaSegnalibro(const QString &nome, const QString &testo);
    // The text of the body, one line per paragraph.
    QString Testo();
    // Writes the package over the target, mimetype first and stored.
    [[nodiscard]] core::Esito Salva(const QString &destinazione);

    TPacchetto &Pacchetto() { return m_pacchetto; }

private:
    pugi::xml_node testoCorpo();
    pugi::xml_node stiliAutomatici();
    // The last of the declarations a text body opens with; null when there are none.
    pugi::xml_node dichiarazioni();
    void aggiungiAlManifesto(const QString &parte, const QString &tipo);

    TPacchetto m_pacchetto;
};

} // namespace vorkan::documents
