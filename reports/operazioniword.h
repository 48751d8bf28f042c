#pragma once

#include "core/base/esito.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/tabellaword.h"

#include <QString>

// The operations both Word reports fill their templates with: texts and pictures at
// bookmarks, tables built row by row. Rows and cells count from 1; sizes are points and
// colours Word colour values.
namespace vorkan::reports {

// New rows are exactly this high unless they are at-least rows.
inline constexpr double kAltezzaRigaTabella = 14;
// The border colour of the reports' tables: theme "background 1" shaded D9.
inline constexpr int kColoreBordiTabella = -603923969;
// The light grey of title cells.
inline constexpr int kSfondoTitoloTabella = 15132390;
// The font of the tables, set at their insertion point.
inline const QString kCarattereTabelle = u"Calibri"_qs;

// Replaces the bookmark's text; a missing bookmark changes nothing.
void ScriviSegnalibro(documents::TDocumentoWord &doc, const QString &valore, const QString &nome);
// The picture inline at the bookmark, embedded; a missing bookmark changes nothing.
[[nodiscard]] core::Esito InserisciImmagineSegnalibro(documents::TDocumentoWord &doc, const QString &file,
                                                      const QString &nome);
// A one-row table at the range of the bookmark punto, after a section break starting a
// new page (tipoInterruzione 2) or a line break (0 or 6), anchored at the bookmark ancora.
[[nodiscard]] core::Esito AggiungiTabellaSegnalibro(documents::TDocumentoWord &doc, const QString &ancora,
                                                    const QString &punto, int colonne, int tipoInterruzione,
                                                    documents::TTabellaWord &tabella);
[[nodiscard]] core::Esito ImpostaAltezzaRiga(documents::TTabellaWord &t, int riga, double altezza);
[[nodiscard]] core::Esito ImpostaAltezzaMinimaRiga(documents::TTabellaWord &t, int riga);
// A new last row; riga, the number of the last row, follows it. The new row is at least
// as high as before with almeno, else exactly kAltezzaRigaTabella.
[[nodiscard]] core::Esito AggiungiRigaTabella(documents::TTabellaWord &t, int &riga, bool almeno);
// Appends the text to the cell; an empty text changes nothing.
[[nodiscard]] core::Esito ScriviCella(documents::TTabellaWord &t, int riga, int colonna, const QString &testo);
[[nodiscard]] core::Esito ImpostaDimensioneCarattereCella(documents::TTabellaWord &t, int riga, int colonna,
                                                          int dimensione);
[[nodiscard]] core::Esito ImpostaLarghezzaCella(documents::TTabellaWord &t, int riga, int colonna, double larghezza);
[[nodiscard]] core::Esito ImpostaSfondoCella(documents::TTabellaWord &t, int riga, int colonna, int colore);
[[nodiscard]] core::Esito ImpostaGrassettoCella(documents::TTabellaWord &t, int riga, int colonna, bool grassetto);
// Merges the first cell with the second, which must be in the same row.
[[nodiscard]] core::Esito UnisciCelle(documents::TTabellaWord &t, int riga, int colonna, int riga2, int colonna2);
[[nodiscard]] core::Esito AzzeraSpaziaturaCella(documents::TTabellaWord &t, int riga, int colonna);
[[nodiscard]] core::Esito AllineaCellaSinistra(documents::TTabellaWord &t, int riga, int colonna);
[[nodiscard]] core::Esito AllineaCellaCentro(documents::TTabellaWord &t, int riga, int colonna);
[[nodiscard]] core::Esito AllineaCellaDestra(documents::TTabellaWord &t, int riga, int colonna);
void ImpostaBordiTabella(documents::TTabellaWord &t, int colore);

} // namespace vorkan::reports
