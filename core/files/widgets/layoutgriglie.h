#pragma once

#include <QString>

class QHeaderView;
class QTableView;

namespace vorkan::core {

// The column layout of a grid as text: the column count and "#", then the widths, the
// visual position of every column and its visibility (1 shown, 0 hidden), each list
// comma-separated and the lists joined by "#" ("3#120,80,60#0,2,1#1,1,0").
QString GetStatoColonne(const QHeaderView *intestazione);
// Applies such a text to the columns the grid has; false, changing nothing, when the
// text is not a valid layout.
bool ApplicaStatoColonne(QHeaderView *intestazione, const QString &stato);
// The integer before the first "#"; 0 when it is not a number.
int GetNumeroColonneLayout(const QString &stato);

// Writes the layout of every grid given into GrigliaAziende.ini, GrigliaReparti.ini,
// GrigliaDipendenti.ini and GrigliaEsami.ini ([GRID] SETTINGS) of the per-user folder.
void SalvaLarghezzaColonne(const QTableView *aziende, const QTableView *reparti, const QTableView *dipendenti,
                           const QTableView *esami);
// Applies the stored layouts (the employees' only with the grid's column count); true
// when one was applied. A layout that cannot be applied shows "Problemi nel caricamento
// della larghezza della colonne griglia." and the grids keep their widths.
bool CaricaLarghezzaColonne(QTableView *aziende, QTableView *reparti, QTableView *dipendenti, QTableView *esami);

} // namespace vorkan::core
