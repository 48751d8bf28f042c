#pragma once

#include <QString>

#include <functional>

// Cell references inside spreadsheet formulas and defined names (A1 style).
namespace vorkan::documents::excel {

// One reference of a formula: a cell, an area, whole rows or whole columns. Rows and
// columns count from 1; 0 stands for "all" (a column range has no rows).
struct Riferimento {
    QString foglio; // the sheet it names, empty when unqualified
    int riga1 = 0, colonna1 = 0, riga2 = 0, colonna2 = 0;
    bool rigaAss1 = false, colonnaAss1 = false, rigaAss2 = false, colonnaAss2 = false;
    bool area = false; // written with ':'
};

// Rewrites every reference of the formula (strings, function names and other names
// left alone) through the callback, which may change the rows and columns it is given.
QString TrasformaRiferimenti(const QString &formula, const std::function<void(Riferimento &)> &trasforma);

// The formula of a shared-formula master as it reads dr rows and dc columns away:
// relative parts move, absolute ones stay.
QString TraslaFormula(const QString &formula, int dr, int dc);

// The formula after a row was inserted before riga of the sheet foglio; formulaDi is the
// sheet the formula belongs to (unqualified references are its own), empty for a defined name.
QString SpostaRighe(const QString &formula, const QString &formulaDi, const QString &foglio, int riga);

// The formula of FormulaLocal (";" between arguments, decimal comma) as the file keeps it.
QString FormulaDaLocale(const QString &formula);

} // namespace vorkan::documents::excel
