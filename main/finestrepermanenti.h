#pragma once

#include <QWidget>

#include <memory>
#include <vector>

namespace vorkan::main {

// The long-lived windows that the entry sequence creates on a non-remote installation, in
// their order: made once, never shown, kept until the program ends. The print-option
// windows, the two portable-copy windows and the non-attendance notice join the list as
// they are built (finestrepermanenti.cpp keeps their order).
std::vector<std::unique_ptr<QWidget>> CreaFinestrePermanenti();

} // namespace vorkan::main
