#pragma once

#include <QIcon>
#include <QPixmap>

namespace vorkan::core {

// The pictures of the shared dialogs: the style's own icons, or simple ones drawn here.

// The 48 by 48 icon of message types 0 to 3; a null pixmap for any other.
QPixmap IconaTipoMessaggio(int tipo);
// 24 by 24 glyphs of the output-kind buttons.
QIcon GlifoWord();
QIcon GlifoPdf();
QIcon GlifoExcel();
// The file-type icons of the document archive by IconaTipoDocumento's number: 0 word
// processor, 1 PDF, 2 spreadsheet, 3 picture, 4 text, 5 folder, 6 ODT; a null icon for
// any other.
QIcon IconaTipoFile(int icona);
// The success and failure icons of the status grids (always the same objects).
const QIcon &IconaEsito(bool successo);
// The confirm and cancel buttons of the dialogs.
QIcon IconaConferma();
QIcon IconaAnnulla();
// A copy written out to a file, and one read in from it.
QIcon IconaEsporta();
QIcon IconaImporta();
// A new entry; a row added or removed.
QIcon IconaNuovo();
QIcon IconaAggiungi();
QIcon IconaRimuovi();
// The show-password button: image 0 an eye (the password masked), 1 the eye struck
// through (shown). The theme's icon where it has one.
QIcon IconaMostraPassword(int immagine);
// The pictures of the main window's lists by image number: 0 a warning mark (a deadline,
// an open visit, a company on the portable copy), 1 a star (a privileged contact), 2 a
// pin (a forced date).
QIcon IconaGriglia(int immagine);
// The 16 by 16 picture of an employee (head and shoulders) in the lists that group rows by
// employee (always the same object).
const QIcon &IconaDipendente();
// The picture of the progress dialog.
QPixmap ImmagineCaricamento();

} // namespace vorkan::core
