#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace vorkan::core {

// Keeps each top-level window's size and place between sessions, as Qt programs do: the
// geometry is restored at a window's first showing and saved when it closes (or hides), in the user's
// settings under the logged-in user and the window's object name. A window larger than
// its screen, restored or not, is brought inside the screen's available area. Installed
// on the application by the program.
class CustodeGeometrie final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

    // The settings key of a window for the current user.
    static QString Chiave(const QString &nomeFinestra);
    static void Ripristina(QWidget *finestra);
    static void Salva(QWidget *finestra);
    // Moves and shrinks the window into its screen's available geometry.
    static void PortaNelloSchermo(QWidget *finestra);
};

} // namespace vorkan::core
