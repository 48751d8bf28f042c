#pragma once

#include "tests/support/dialoghimodali.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace vorkan::test {

// While the returned timer lives, azione runs once on the first modal dialog of class D,
// made the active window so that its keys and accelerators work. A dialog that azione
// leaves open is cancelled, so that a failing test ends.
template<class D> [[nodiscard]] std::unique_ptr<QTimer> SulDialogo(std::function<void(D &)> azione)
{
    auto fatto = std::make_shared<bool>(false);
    return QuandoModale([fatto, azione = std::move(azione)](QWidget *w) {
        auto *d = qobject_cast<D *>(w);
        if (!d || *fatto)
            return;
        *fatto = true;
        QApplication::setActiveWindow(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        azione(*d);
        if (d->isVisible())
            d->reject();
    });
}

} // namespace vorkan::test
