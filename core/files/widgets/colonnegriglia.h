#pragma once

class QTableView;

namespace vorkan::core {

// The column widths of a main-window list without a saved layout (kind 1 companies,
// 2 departments, 3 employees, 4 visits): companies and departments start from their set
// widths, employees and visits from their content (the employees' column 0 from 40).
// No shown column is left narrower than its content or its title, so no cell is cut.
void ImpostaColonneGriglia(int tipo, QTableView *griglia);

} // namespace vorkan::core
