#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace vorkan::documents {

// Fills the menu with one item per caption, in order, each calling clic, and pops it up
// at the mouse moved right by the control's width less scartoOrizzontale and up by
// scartoVerticale.
void MostraMenuContestuale(QWidget *controllo, QMenu *menu, int scartoOrizzontale,
                           const std::function<void(QAction *)> &clic, const QStringList &voci, int scartoVerticale);

} // namespace vorkan::documents
