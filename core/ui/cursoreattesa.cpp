/*
 * Pushes a wait cursor on Qt's override stack and pops it, so guards can nest.
 */
#include "core/ui/cursoreattesa.h"

#include <QApplication>

namespace vorkan::core {

CursoreAttesa::CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }

CursoreAttesa::~CursoreAttesa() { QApplication::restoreOverrideCursor(); }

} // namespace vorkan::core
