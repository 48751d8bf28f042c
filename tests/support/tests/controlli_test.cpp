// The named lookup of the window tests: the control it finds and the three ways it fails.
#include "tests/support/controlli.h"
#include "tests/support/tests/fallimenti.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vorkan::test {
namespace {

// Holds one control for each outcome of the lookup: E_Codice sits inside an unnamed page, so
// finding it proves that the search goes below the direct children; L_Codice exists with another
// class; E_Doppio exists twice. Each control has a parent, so Qt deletes it with the window.
struct Finestra : QWidget {
    Finestra()
    {
        setObjectName(QStringLiteral("F_Prova"));
        auto *pagina = new QWidget(this);
        auto *codice = new QLineEdit(pagina);
        codice->setObjectName(QStringLiteral("E_Codice"));
        auto *etichetta = new QLabel(this);
        etichetta->setObjectName(QStringLiteral("L_Codice"));
        for (int i = 0; i < 2; ++i)
            (new QLineEdit(this))->setObjectName(QStringLiteral("E_Doppio"));
    }
};

TEST(Controllo, FindsTheOneNamedDescendantOfItsClass)
{
    Finestra f;
    QLineEdit *codice = nullptr;
    EXPECT_TRUE(Fallimenti([&] { codice = Controllo<QLineEdit>(f, QStringLiteral("E_Codice")); }).empty());
    ASSERT_NE(codice, nullptr);
    EXPECT_EQ(codice->objectName(), QStringLiteral("E_Codice"));
}

TEST(Controllo, FailsNamingControlAndWindow)
{
    const struct {
        const char *nome;
        std::string messaggio;
    } casi[] = {
        {"E_Assente", "controllo E_Assente non trovato in F_Prova"},
        {"L_Codice", "controllo L_Codice in F_Prova è un QLabel, non un QLineEdit"},
        {"E_Doppio", "controllo E_Doppio presente 2 volte in F_Prova"},
    };
    Finestra f;
    for (const auto &c : casi) {
        bool lanciata = false;
        // The exception is caught inside the intercepted block, so it cannot leave Fallimenti and
        // end the test. The flag is set on an exact match of its text, so another message fails
        // the case just as a missing exception does.
        const auto fallimenti = Fallimenti([&] {
            try {
                (void)Controllo<QLineEdit>(f, QString::fromLatin1(c.nome));
            } catch (const ControlloMancante &e) {
                lanciata = e.what() == c.messaggio;
            }
        });
        // A failed lookup must do both things: report one failure and throw.
        ASSERT_EQ(fallimenti.size(), 1u) << c.nome;
        EXPECT_NE(fallimenti[0].messaggio.find(c.messaggio), std::string::npos) << fallimenti[0].messaggio;
        EXPECT_TRUE(lanciata) << c.nome;
    }
}

} // namespace
} // namespace vorkan::test
