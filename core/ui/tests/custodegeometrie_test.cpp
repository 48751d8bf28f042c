// The keeper of the windows' geometry, on real windows of the offscreen platform.
#include "core/base/globali.h"
#include "core/ui/custodegeometrie.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace vorkan;

namespace {

// No test calls the keeper directly: it works as an event filter on the whole application, and the
// tests only show, move and end windows.
class Geometrie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qApp->installEventFilter(&custode);
        // Geometries are kept per user, so a name has to be in place before the first window
        // shows.
        core::UtenteCorrente = u"mario"_qs;
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&custode);
        core::UtenteCorrente.clear();
    }
    // A fresh window of that name, shown.
    static std::unique_ptr<QWidget> Apri(const QString &nome, QSize dimensione = {400, 300})
    {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(nome);
        // A window with no kept geometry shows at this size, as far as the screen allows.
        w->resize(dimensione);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
    core::CustodeGeometrie custode;
};

TEST_F(Geometrie, AWindowReopensAtItsSizeAndPlaceForItsUserOnly)
{
    {
        auto w = Apri(u"F_Prova"_qs);
        w->setGeometry(120, 90, 640, 420);
        w->close();
    }
    {
        auto w = Apri(u"F_Prova"_qs);
        EXPECT_EQ(w->geometry(), QRect(120, 90, 640, 420));
        w->close();
    }
    // A dialog that ends (hidden, not closed) keeps its size too.
    {
        QDialog d;
        d.setObjectName(u"F_DialogoProva"_qs);
        d.show();
        d.resize(500, 333);
        d.accept();
        QDialog riaperto;
        riaperto.setObjectName(u"F_DialogoProva"_qs);
        riaperto.show();
        EXPECT_EQ(riaperto.size(), QSize(500, 333));
    }
    // Same window name, other user: the 640x420 kept for the first one is not applied and the
    // asked 400x300 stands.
    core::UtenteCorrente = u"lucia"_qs;
    auto w = Apri(u"F_Prova"_qs);
    EXPECT_EQ(w->size(), QSize(400, 300));
}

TEST_F(Geometrie, AWindowLargerThanTheScreenIsBroughtInside)
{
    const QRect disponibile = QApplication::primaryScreen()->availableGeometry();
    auto w = Apri(u"F_Grande"_qs, disponibile.size() + QSize(300, 200));
    // The frame is measured, so the title bar and borders have to fit too.
    const QRect dentro = w->frameGeometry();
    EXPECT_TRUE(disponibile.contains(dentro)) << dentro.width() << "x" << dentro.height();
    // A saved geometry beyond the screen is clamped as well.
    w->setGeometry(disponibile.right() - 50, disponibile.bottom() - 50, 300, 200);
    // The window starts about 50 pixels short of the right and bottom edges, so most of its
    // 300x200 lies outside when it is kept.
    w->close();
    // The new window is shown before the assignment destroys the old one, which is already closed
    // by then.
    w = Apri(u"F_Grande"_qs);
    const QRect riaperta = w->frameGeometry();
    EXPECT_TRUE(disponibile.contains(riaperta)) << riaperta.x() << "," << riaperta.y() << " " << riaperta.width() << "x"
                                               << riaperta.height() << " in " << disponibile.width() << "x"
                                               << disponibile.height();
}

} // namespace
