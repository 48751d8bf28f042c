#pragma once

#include "core/base/notificatore.h"

#include <QString>
#include <QStringList>

class QAction;
class QObject;
class QWidget;

// The windows the main window opens that are still to come. Each is reached through an
// interface of its own, installed in apps/Vorkan/installazioni.cpp once it is built (or
// called directly from here, when it lands below this layer); until then its commands are
// disabled, and the shipped program's wiring test names it among those still to come.
// Tests install doubles.
namespace vorkan::main {

using core::MessaggioFunzioneNonDisponibile;

// A command whose window is still to come: disabled, its tip saying so; false gives the
// command back (enabled, no tip).
void SegnaDaVenire(QWidget *comando, bool daVenire = true);
void SegnaDaVenire(QAction *voce);
// The object names of the commands so marked below the window, sorted.
QStringList ComandiDaVenire(const QObject *finestra);

} // namespace vorkan::main
