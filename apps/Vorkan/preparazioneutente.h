#pragma once

// The installed program's set-up at each start, as the run command makes it for a program
// started from its build tree: the user's folders with the installed reference lists and
// base schema and, while the database folder holds no archive, the demo archive offered.

#include "bench/generatore.h"

#include <QString>

namespace vorkan::app {

// The installed data folder (<prefix>/share/vorkan, with data/ and schema/base/) found
// from the program's own folder; empty when the program runs from its build tree.
QString CartellaDatiInstallati();

// Prepares the user's folders from the installed data folder and, while there is no
// archive, asks whether to make the demo archive (of the size of `demo`, the run command's
// by default); made, its administrator's name and password are shown once. Failures are
// shown; the start goes on.
void PreparaUtente(const QString &datiInstallati, bench::OpzioniGeneratore demo = {});

} // namespace vorkan::app
