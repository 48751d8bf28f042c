#pragma once

#include "core/base/esito.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemModel;

// Grids and memos to and from the office documents: a grid is an item model whose horizontal
// header is its title row (row 0 of the sheet or table), its rows the rows below.
namespace vorkan::services {
class TModelloGriglia;
}

namespace vorkan::documents {

// Asks for the name of the file to save; empty when the user cancels.
using ChiediFileDaSalvare = std::function<QString()>;

// The grid's title row and rows as texts, up to the last row and column (from 0, the
// title row being row 0; -1 for the grid's last).
QList<QStringList> TestiGriglia(const QAbstractItemModel &griglia, int ultimaRiga = -1, int ultimaColonna = -1);

// Writes the grid into a new workbook saved as XLSX under file (asked through chiedi when
// empty; nothing is written when that gives no name), the columns colonneTesto kept as
// text and the cells the grid centres centred, with fitted widths; with apri the saved
// file is opened. ultimaRiga and ultimaColonna as for TestiGriglia. Errors are shown;
// false when nothing was saved.
[[nodiscard]] bool EsportaGrigliaExcel(const QAbstractItemModel &griglia, const QList<int> &colonneTesto,
                                       const QString &file, bool apri, int ultimaRiga = -1, int ultimaColonna = -1,
                                       const ChiediFileDaSalvare &chiedi = {});

// Loads the used part of the first sheet (an .xls through LibreOffice) into the grid:
// the columns are those of row 1 up to its first empty cell, the rows those up to the
// first empty one, every row a data row. Shows "Caricamento terminato"; a failure shows
// the workbook's load error and leaves the grid as it was.
[[nodiscard]] bool ImportaExcelInGriglia(const QString &file, services::TModelloGriglia &griglia);

// Fills the bookmarks of the DOCX from name=value lines: with scriviVuoti every value
// replaces its bookmark's text, otherwise only non-empty values go in before it and the
// bookmark stays. Names without a bookmark are skipped. salvaInPosto saves the
// document; otherwise it stays unchanged and a PDF is written beside it, named with the
// extension replaced by ".PDF". Errors are shown as "Sono occorsi i seguenti errori: ".
[[nodiscard]] bool PopolaDocumentoWord(const QString &documento, const QStringList &segnalibri, bool scriviVuoti,
                                       bool salvaInPosto);
// The PDF PopolaDocumentoWord writes beside a document.
QString NomePdfAccanto(const QString &documento);

// Writes the grid as a table into a copy of the base template "documento_base" at
// destinazione (its "Bookmark1", else the end of the text), its folder made when
// missing; the cells' "<b>", "<i>" and "<br>" show as bold, italic and line breaks. The
// second grid, when given, goes as a table of its own below it, after a paragraph
// holding "Bookmark2"; pages portrait (0) or landscape (1). With pdf the copy becomes
// destinazione's PDF and destinazione names it; with messaggio the success is told. The
// employee list of a
// company (tipoDocumento 15) of company 28 goes, where the installation switch
// IsClienteElencoDipendentiTressavio is on, on "documento_base_Tressavio" with the
// heading of its column 4 (grid row 1) "Mansione". Every grid's cells are merged over
// the columns of their RuoloUnione and centred as their RuoloAllineamento says (else as
// the screen's alignment). A grid with a print title
// (TModelloGriglia::ImpostaTitoloStampa) gets it as a first row merged over every column,
// as high as the grid asks, and its cells' backgrounds, bold and font sizes; with
// the print title, the heading changed is that of the column titles and of the rows that
// copy them.
[[nodiscard]] core::Esito EsportaGrigliaWord(const QAbstractItemModel &griglia, QString &destinazione, int orientamento,
                                             bool pdf, const QAbstractItemModel *seconda = nullptr,
                                             int codiceAzienda = 0, int tipoDocumento = 0, bool messaggio = false);

// The same with the grid in blocks, one per group of rows: a group starts at each row
// whose column 1 is not empty and differs from its group's. Each block is a table with
// the grid's title row and its rows numbered from 1 in column 0, merged and centred as in
// EsportaGrigliaWord, at its own bookmark
// "Bookmark" + n; the first block goes where EsportaGrigliaWord puts its grid, every
// later one at the end after a section break to a new page. With pdf the PDF is written
// under destinazione as given.
[[nodiscard]] core::Esito EsportaGrigliaWordABlocchi(const QAbstractItemModel &griglia, const QString &destinazione,
                                                     int orientamento, bool pdf, bool messaggio = false);
// A block of the grid's texts (title row first, as TestiGriglia gives them): the title
// row, then the rows from prima up to ultima (ultima itself only with includiUltima),
// column 0 numbered from 1.
QList<QStringList> CopiaRigheGriglia(const QList<QStringList> &testi, int prima, bool includiUltima, int ultima);

// Writes the grid as a table at the start of a copy of the ODT base template
// "documento_base", its mark-up, merges and centring shown as in EsportaGrigliaWord (a
// print title as a first row merged over every column), pages portrait (0) or
// landscape (1), saved as ODT under destinazione with the apostrophes of its file name
// left out; destinazione then names the file written. With messaggio the success is told.
[[nodiscard]] core::Esito EsportaGrigliaOpenOffice(const QAbstractItemModel &griglia, QString &destinazione,
                                                   int orientamento, bool messaggio = false);

// A memo's plain text, one paragraph per line after the bookmark "Bookmark1", in a new
// blank DOCX at destinazione, its folder made when missing; pages portrait (0) or
// landscape (1). With messaggio the success is told.
[[nodiscard]] core::Esito GeneraDocWord_Da_Memo(const QString &testo, const QString &destinazione, int orientamento,
                                                bool messaggio = false);
// The memo's text at the start of a copy of the ODT base template, saved as
// EsportaGrigliaOpenOffice saves its grid.
[[nodiscard]] core::Esito GeneraDocOpenOffice_Da_Memo(const QString &testo, QString &destinazione, int orientamento,
                                                      bool messaggio = false);

} // namespace vorkan::documents
