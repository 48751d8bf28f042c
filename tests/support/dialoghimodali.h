#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace vorkan::test {

// While the returned timer lives, azione runs on the active modal dialog every 20 ms:
// a file dialog fills its model in the background, so an action may need a later try.
// A dialog that azione itself opens (a confirmation the accepted dialog asks) is the
// active one on the next tick, and azione answers it too.
[[nodiscard]] inline std::unique_ptr<QTimer> QuandoModale(std::function<void(QWidget *)> azione)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(20);
    QTimer *t = timer.get();
    auto condivisa = std::make_shared<std::function<void(QWidget *)>>(std::move(azione));
    auto inCoda = std::make_shared<bool>(false);
    QObject::connect(t, &QTimer::timeout, t, [t, condivisa, inCoda] {
        if (*inCoda || !QApplication::activeModalWidget())
            return;
        // Run from the event queue, not inside the timer's call: Qt does not fire a timer
        // again while its call is on the stack, so a dialog opened there would never be
        // answered. Bound to the timer, a call still queued goes with it.
        *inCoda = true;
        QMetaObject::invokeMethod(
            t,
            [condivisa, inCoda] {
                *inCoda = false;
                if (QWidget *w = QApplication::activeModalWidget())
                    (*condivisa)(w);
            },
            Qt::QueuedConnection);
    });
    timer->start();
    return timer;
}

// While the returned timer lives, every file dialog is answered with the file, typed into
// its name box as a user would (selectFile() waits for the model the dialog fills in the
// background), and accepted once it takes it (with the default extension the dialog adds);
// an empty file cancels it. guarda sees each dialog just before it is answered.
[[nodiscard]] inline std::unique_ptr<QTimer> RispondiFile(QString file,
                                                          std::function<void(const QFileDialog &)> guarda = {})
{
    return QuandoModale([file = std::move(file), guarda = std::move(guarda)](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        auto *nome = d ? d->findChild<QLineEdit *>(u"fileNameEdit"_qs) : nullptr;
        if (!nome)
            return;
        if (!file.isEmpty()) {
            nome->setText(file);
            const QStringList scelti = d->selectedFiles();
            const QString conSuffisso = file + u'.' + d->defaultSuffix();
            if (scelti.isEmpty() || (scelti.first() != file && scelti.first() != conSuffisso))
                return;
        }
        if (guarda)
            guarda(*d);
        if (file.isEmpty())
            d->reject();
        else
            static_cast<QDialog *>(d)->accept();
    });
}

} // namespace vorkan::test
