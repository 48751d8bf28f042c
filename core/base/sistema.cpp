/*
 * Returns the host name that Qt reports for this machine.
 */
#include "core/base/sistema.h"

#include <QSysInfo>

namespace vorkan::core {

QString GetNomeComputer() { return QSysInfo::machineHostName(); }

} // namespace vorkan::core
