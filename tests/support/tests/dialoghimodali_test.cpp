// The helper that answers modal dialogs answers one that its own action opens, as a
// dialog's accept does when it asks for a confirmation first.
#include "tests/support/dialoghimodali.h"
#include "tests/support/stampaqt.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace vorkan::test {
namespace {

TEST(QuandoModale, AnswersADialogOpenedByItsOwnAction)
{
    QStringList risposte;
    bool sbloccato = false;
    {
        const auto risposta = QuandoModale([&](QWidget *w) {
            auto *d = qobject_cast<QDialog *>(w);
            if (!d)
                return;
            risposte << d->objectName();
            if (d->objectName() == u"esterno"_qs) {
                QDialog interno;
                interno.setObjectName(u"interno"_qs);
                interno.exec();
                d->accept();
            } else {
                d->reject();
            }
        });
        // Should the inner dialog stay unanswered, this unblocks the test so that it fails
        // instead of hanging.
        QTimer guardia;
        guardia.setInterval(10'000);
        QObject::connect(&guardia, &QTimer::timeout, [&] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                sbloccato = true;
                d->reject();
            }
        });
        guardia.start();
        QDialog esterno;
        esterno.setObjectName(u"esterno"_qs);
        EXPECT_EQ(esterno.exec(), QDialog::Accepted);
    }
    EXPECT_FALSE(sbloccato);
    EXPECT_EQ(risposte, (QStringList{u"esterno"_qs, u"interno"_qs}));
}

} // namespace
} // namespace vorkan::test
