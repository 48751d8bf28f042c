#pragma once

#include "core/ui/f_dlgerrmsg.h"
#include "tests/support/dialoghimodali.h"

#include <QLabel>
#include <QMetaObject>
#include <QStringList>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vorkan::test {

// The answer to a question with buttons of free captions: its text and captions in, the
// chosen button's result (core::PrimaScelta for the first caption) out.
using RispostaScelta = std::function<int(const QString &testo, const QStringList &scelte)>;

// While the returned timer lives, every such question is answered by risposta on the real
// dialog. The button is pressed by a queued call, after the timer's handler has returned:
// a dialog opened by what follows the answer is then answered by timers that can still run.
[[nodiscard]] inline std::unique_ptr<QTimer> RispondiScelte(RispostaScelta risposta)
{
    return QuandoModale([risposta = std::move(risposta)](QWidget *w) {
        auto *d = qobject_cast<core::TF_DlgErrMsg *>(w);
        if (!d || d->property("sceltaRisposta").toBool())
            return;
        QStringList scelte;
        QList<QToolButton *> pulsanti;
        // SB_1, SB_2, ... top down; the details button and the fallback OK are no choice.
        for (int i = 1; auto *b = d->findChild<QToolButton *>(u"SB_"_qs + QString::number(i)); ++i) {
            if (!b->isHidden() && b->property("tag").toInt() >= core::PrimaScelta) {
                scelte << b->text();
                pulsanti << b;
            }
        }
        if (scelte.isEmpty())
            return;
        // A name of its own: the main window's double marks every dialog it looked at "risposto".
        d->setProperty("sceltaRisposta", true);
        const auto *testo = d->findChild<QLabel *>(u"L_Msg"_qs);
        const int scelta = risposta(testo ? testo->text() : QString(), scelte);
        for (QToolButton *b : pulsanti) {
            if (b->property("tag").toInt() == scelta) {
                QMetaObject::invokeMethod(b, &QToolButton::click, Qt::QueuedConnection);
                return;
            }
        }
        ADD_FAILURE() << "no button answers " << scelta;
        d->done(scelta);
    });
}

} // namespace vorkan::test
