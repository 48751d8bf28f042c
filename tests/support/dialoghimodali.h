#pragma once

#include <QApplication>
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

} // namespace vorkan::test
