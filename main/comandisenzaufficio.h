#pragma once

#include "core/base/notificatore.h"

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// The main window's commands that need an office interface of core/documents/ufficio.h
// (the document selector, the grid exports, the template filling): while none is installed
// they are disabled, "Funzione non ancora disponibile" as their tip. The program installs
// every one (apps/Vorkan/installazioni.cpp); tests install doubles.
namespace vorkan::main {

using core::MessaggioFunzioneNonDisponibile;

// A command without its office interface: disabled, its tip saying so; false gives the
// command back (enabled, no tip).
void SegnaSenzaUfficio(QWidget *comando, bool senzaUfficio = true);
// The object names of the commands so marked below the window, sorted.
QStringList ComandiSenzaUfficio(const QObject *finestra);

} // namespace vorkan::main
