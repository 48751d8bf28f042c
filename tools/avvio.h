#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace vorkan::tools {

// A companion program's run: the application with its title, the message dialog, the
// settings file beside the program, the data module when asked, then the window made by
// finestra until it is closed. The program's exit code.
int EseguiStrumento(int argc, char **argv, const QString &titolo, bool moduloDati,
                    const std::function<std::unique_ptr<QWidget>()> &finestra);

} // namespace vorkan::tools
