#include "forms/visit/sceltevisita.h"

#include "core/ui/dialogobase.h"
#include "forms/visit/f_visita_costruzione.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>

namespace vorkan::forms {

QToolButton *PulsanteAccantoCampo(QWidget *campo, const QString &nome)
{
    QToolButton *b = core::CreaPulsanteRapido(campo->parentWidget(), nome, u"..."_qs);
    costruzionevisita::AccantoA(campo, b);
    return b;
}

void MostraScelte(QToolButton *pulsante, QWidget *campo, const QStringList &voci)
{
    QWidget *finestra = pulsante->window();
    auto *menu = finestra->findChild<QMenu *>(u"PM_Ergo"_qs, Qt::FindDirectChildrenOnly);
    if (!menu) {
        menu = new QMenu(finestra);
        menu->setObjectName(u"PM_Ergo"_qs);
    }
    // One target at a time: the field of the button last pressed.
    QObject::disconnect(menu, &QMenu::triggered, nullptr, nullptr);
    QObject::connect(menu, &QMenu::triggered, campo, [campo = QPointer<QWidget>(campo)](QAction *voce) {
        if (auto *e = qobject_cast<QLineEdit *>(campo.data()))
            e->setText(voce->data().toString());
        else if (auto *m = qobject_cast<QPlainTextEdit *>(campo.data()))
            m->setPlainText(voce->data().toString());
    });
    menu->clear();
    for (const QString &testo : voci)
        // The caption escapes its ampersands; the value written is the choice itself.
        menu->addAction(QString(testo).replace(u"&"_qs, u"&&"_qs))->setData(testo);
    menu->popup(pulsante->mapToGlobal(QPoint(pulsante->width(), 0)));
}

void CollegaScelte(QToolButton *pulsante, QWidget *campo, const QStringList &voci)
{
    QObject::connect(pulsante, &QToolButton::clicked, campo,
                     [pulsante, campo, voci] { MostraScelte(pulsante, campo, voci); });
}

} // namespace vorkan::forms
