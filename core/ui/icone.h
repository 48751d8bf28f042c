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
// The success and failure icons of the status grids (always the same objects).
const QIcon &IconaEsito(bool successo);
// The confirm and cancel buttons of the dialogs.
QIcon IconaConferma();
QIcon IconaAnnulla();
// A new entry; a row added or removed.
QIcon IconaNuovo();
QIcon IconaAggiungi();
QIcon IconaRimuovi();
// The picture of the progress dialog.
QPixmap ImmagineCaricamento();

} // namespace vorkan::core
