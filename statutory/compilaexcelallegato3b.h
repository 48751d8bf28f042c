#pragma once

#include <QString>
#include <QStringList>

namespace vorkan::documents {
class TExcel;
}

namespace vorkan::statutory {

class TOggetto_Allegato3B_2016;

// Fills the active sheet of the open Allegato 3B workbook in the 2016 layout with the
// company's figures: the fixed cells, one row per occupational disease and per risk
// without a statutory code (inserted), the totals, the coded risks and the alcohol and
// drug rows. Appends the undefined-judgement warning, with giudiziNonDefiniti, to avvisi
// once. A failed write is shown ("Errori occorsi durante il popolamento di Excel : ")
// and ends the filling, the cells written before staying; false then, and with no
// workbook.
bool CompilaExcelAllegato3B(documents::TExcel *excel, const TOggetto_Allegato3B_2016 &dati, QStringList &avvisi,
                            const QStringList &giudiziNonDefiniti);

// The statutory risk codes of the sheet's rows, in their order.
inline constexpr int kRischiFoglio2016[] = {1, 2, 22, 3, 23, 24, 19, 25, 5, 6, 7, 8, 9, 10, 11, 20, 13, 26, 16, 18};

} // namespace vorkan::statutory
