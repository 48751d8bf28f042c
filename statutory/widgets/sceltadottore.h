#pragma once

class QComboBox;

namespace vorkan::core {
class Database;
}

namespace vorkan::statutory {

// The doctors of the Allegato 3B windows' choice: a doctor user of a several-doctor
// practice only himself, anybody else every doctor after an empty item. False (shown)
// when the user or the doctors cannot be read.
[[nodiscard]] bool RiempiSceltaDottore(QComboBox *combo, core::Database *db);

} // namespace vorkan::statutory
