#pragma once

#include <QList>

class QListWidget;

namespace vorkan::core {
class Database;
}

// The company's sites as a check list of the report options windows.
namespace vorkan::reports {

// One unticked line per site of the company, its name carrying its COD_STA; false (shown)
// when they cannot be read.
[[nodiscard]] bool RiempiStabilimenti(QListWidget &lista, int codiceAzienda, core::Database *db);
// The COD_STA codes of the ticked lines, in list order.
QList<int> StabilimentiSpuntati(const QListWidget &lista);

} // namespace vorkan::reports
