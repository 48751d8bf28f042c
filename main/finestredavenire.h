#pragma once

#include <QStringList>

class QAction;
class QObject;
class QWidget;

namespace vorkan::main {

// A command of the main window or the control panel whose window is still to come: shown
// disabled, its tip saying so. The shipped program's wiring test lists them by name.
void SegnaDaVenire(QWidget *comando);
void SegnaDaVenire(QAction *voce);
// The object names of the commands so marked below the window, sorted.
QStringList ComandiDaVenire(const QObject *finestra);

} // namespace vorkan::main
