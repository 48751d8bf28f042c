#include "core/base/interruttori.h"

namespace vorkan::core {

// Stand-in until the installation switches read the owner's data: no installation
// is known yet, so every switch is off.
bool IsClienteSenzaFormaFemminile() { return false; }

} // namespace vorkan::core
