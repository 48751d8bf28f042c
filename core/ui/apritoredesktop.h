#pragma once

namespace vorkan::core {

// Installs the desktop's file opener (QDesktopServices) as the program's one opener.
void InstallaApritoreDesktop();

} // namespace vorkan::core
