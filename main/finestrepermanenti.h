#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace vorkan::main {

// The long-lived windows that the entry sequence creates on a non-remote installation,
// in their order: the print-option windows, the two portable-copy windows and the
// non-attendance notice. Each is made by its factory; until its subsystem registers the
// real window a stand-in (a hidden widget named after it) takes its place. They are
// never shown and live until the program ends.
QStringList NomiFinestrePermanenti();

using FabbricaFinestra = std::function<std::unique_ptr<QWidget>()>;
// Replaces the stand-in of that name; false for a name not in the list.
bool RegistraFabbricaFinestra(const QString &nome, FabbricaFinestra fabbrica);
// Creates every window through its factory, in the list's order.
std::vector<std::unique_ptr<QWidget>> CreaFinestrePermanenti();

} // namespace vorkan::main
