#pragma once

#include <QString>

#include <QStringList>
class QTableWidget;

namespace vorkan::core {

// Status grids of the long record-by-record operations: the last row is the current
// step, column 0 its text, column 1 its icon or value. Each helper does nothing without
// a grid and ends by repainting it and processing pending events, so that the row shows.

// Column 0 := text, column 1 := the success or failure icon; unless mantieniRiga, a new
// empty row follows.
void ScriviEsitoGriglia(QTableWidget *griglia, const QString &testo, bool successo, bool mantieniRiga);
// Column 0 := text, column 1 := "0"; unless mantieniRiga, a new empty row follows.
void ScriviRigaGriglia(QTableWidget *griglia, const QString &testo, bool mantieniRiga);
// Column 1 := text.
void ScriviColonnaGriglia(QTableWidget *griglia, const QString &testo);
// Column 1 loses its text and takes the success or failure icon.
void ScriviIconaEsito(QTableWidget *griglia, bool successo);
// Adds an empty row at the end.
void AggiungiRigaGriglia(QTableWidget *griglia);
// Appends the text to the log lines when they are given.
void AggiungiRigaLog(QStringList *righe, const QString &testo);

} // namespace vorkan::core
