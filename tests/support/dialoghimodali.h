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
[[nodiscard]] inline std::unique_ptr<QTimer> QuandoModale(std::function<void(QWidget *)> azione)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(20);
    QObject::connect(timer.get(), &QTimer::timeout, [azione = std::move(azione)] {
        if (QWidget *w = QApplication::activeModalWidget())
            azione(w);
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
