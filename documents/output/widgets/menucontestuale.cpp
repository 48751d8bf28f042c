/*
 * Refills a menu with the given texts and pops it up near the cursor, handing the chosen action to
 * the caller's function.
 */
#include "documents/output/widgets/menucontestuale.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QWidget>

namespace vorkan::documents {

void MostraMenuContestuale(QWidget *controllo, QMenu *menu, int scartoOrizzontale,
                           const std::function<void(QAction *)> &clic, const QStringList &voci, int scartoVerticale)
{
    menu->clear();
    for (const QString &voce : voci) {
        QAction *azione = menu->addAction(voce);
        // The popup returns before the user chooses, so clic is captured by copy.
        QObject::connect(azione, &QAction::triggered, menu, [clic, azione] {
            if (clic)
                clic(azione);
        });
    }
    menu->popup(QCursor::pos() + QPoint(controllo->width() - scartoOrizzontale, -scartoVerticale));
}

} // namespace vorkan::documents
