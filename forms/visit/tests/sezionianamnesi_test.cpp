// "Ananmesi Patol. - Familiare" and "Anamnesi Familiare" on their own: where the family
// anamnesis sits, the pathological anamnesis the window reads and writes, the check list asked.

#include "core/ui/ml_controlli.h"
#include "forms/visit/pagine/sezioneanamnesifamiliare.h"
#include "forms/visit/pagine/sezioneanamnesipatologica.h"
#include "tests/support/controlli.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <array>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

// The two sections on their pages, as the window builds them.
struct PagineAnamnesi {
    // Declared first because the pages are built with it as parent. The order of the members below
    // matters too: the pathological section receives the family one in its constructor, so that
    // one must already exist.
    QWidget finestra;
    QWidget *paginaPatologica = new QWidget(&finestra);
    QWidget *paginaFamiliare = new QWidget(&finestra);
    SezioneAnamnesiFamiliare *familiare = new SezioneAnamnesiFamiliare(paginaFamiliare);
    SezioneAnamnesiPatologica *patologica = new SezioneAnamnesiPatologica(paginaPatologica, familiare);

    // The search starts from the window and not from a page, so that a control is still found
    // after it has moved from one page to the other.
    QWidget *Controllo(const char16_t *nome) { return test::Controllo<QWidget>(finestra, QString::fromUtf16(nome)); }
};

TEST(SezioniAnamnesi, TheFamilyAnamnesisSitsBesideThePathologicalOneUnlessOnItsOwnPage)
{
    PagineAnamnesi p;
    // These four travel together: the caption, the two buttons and the memo are checked before and
    // after the move.
    const char16_t *famiglia[] = {u"L_AnaFam", u"SB_DefMsgAnamFam", u"SB_AddAnaFam", u"MLM_AnaFam"};
    for (const char16_t *nome : famiglia)
        EXPECT_TRUE(p.paginaPatologica->isAncestorOf(p.Controllo(nome))) << QString::fromUtf16(nome).toStdString();
    // Row 0 the captions, row 1 the memos: pathological on the left, family on the right.
    auto *griglia = p.patologica->findChild<QGridLayout *>();
    ASSERT_NE(griglia, nullptr);
    int riga = 0, colonna = 0, righe = 0, colonne = 0;
    griglia->getItemPosition(griglia->indexOf(p.Controllo(u"MLM_AnaFam")), &riga, &colonna, &righe, &colonne);
    // The memo begins at column 3 of row 1 and spans three columns, 3 to 5. The row span is read
    // as well but not compared.
    EXPECT_EQ((std::array{riga, colonna, colonne}), (std::array{1, 3, 3}));
    // Equal stretch on the first column of each half keeps the two memos sharing the width.
    EXPECT_EQ(griglia->columnStretch(0), griglia->columnStretch(3));

    p.familiare->SuPaginaPropria();
    for (const char16_t *nome : famiglia) {
        EXPECT_TRUE(p.paginaFamiliare->isAncestorOf(p.Controllo(nome))) << QString::fromUtf16(nome).toStdString();
        // A layout answers -1 for a widget it does not hold, so the controls have really left the
        // grid and do not just have another parent.
        EXPECT_LT(griglia->indexOf(p.Controllo(nome)), 0);
    }
    auto *v = qobject_cast<QBoxLayout *>(p.familiare->layout());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->itemAt(1)->widget(), p.Controllo(u"MLM_AnaFam"));
    // The memo has stretch 1 on its own page, so that it takes the spare height.
    EXPECT_EQ(v->stretch(1), 1);
    // The practice without new entries hides the family's "+" wherever it sits.
    p.familiare->MostraNuoveVoci(false);
    EXPECT_TRUE(p.Controllo(u"SB_AddAnaFam")->isHidden());
}

TEST(SezioniAnamnesi, ThePathologicalAnamnesisAndItsCheckList)
{
    PagineAnamnesi p;
    p.finestra.show();
    // The key press below needs a window that is on screen and a memo that can take the focus, so
    // the test stops here if the window is not exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.finestra));
    QSignalSpy richieste(p.patologica, &SezioneAnamnesiPatologica::PatologieRichieste);
    QSignalSpy modificata(p.patologica, &SezioneAnamnesiPatologica::Modificata);
    auto *memo = test::Controllo<core::TML_Memo>(p.finestra, u"MLM_AnaPat"_qs);

    p.patologica->ImpostaAnamnesi(u"Appendicectomia\nTonsillectomia"_qs);
    EXPECT_EQ(memo->toPlainText(), u"Appendicectomia\nTonsillectomia"_qs);
    EXPECT_EQ(p.patologica->Anamnesi(), memo->toPlainText());
    EXPECT_EQ(modificata.count(), 0) << "the window's own writing is no user change";
    memo->setFocus();
    // A real key press goes through the memo as typing does, unlike the text set above, so this
    // one character must count as a change.
    QTest::keyClicks(memo, u"!"_qs);
    EXPECT_EQ(modificata.count(), 1);

    test::Controllo<QToolButton>(p.finestra, u"SB_CheckListPatologieAP"_qs)->click();
    // The section passes the click on as a signal and leaves the answer to whoever listens.
    EXPECT_EQ(richieste.count(), 1);
    p.patologica->MostraPatologie(false);
    EXPECT_TRUE(test::Controllo<QToolButton>(p.finestra, u"SB_CheckListPatologieAP"_qs)->isHidden());

    // The current pathologies' panel goes below the anamneses.
    QWidget altrove;
    // The panel begins in another widget's layout, to show that the section takes it over
    // completely.
    auto *pannello = new QWidget(&altrove);
    (new QVBoxLayout(&altrove))->addWidget(pannello);
    p.patologica->AccogliPatologieAttuali(pannello);
    EXPECT_EQ(pannello->parentWidget(), p.patologica);
    // Index 1 puts the panel second in the section's column, after the item with the anamneses.
    EXPECT_EQ(static_cast<QBoxLayout *>(p.patologica->layout())->itemAt(1)->widget(), pannello);
    EXPECT_EQ(altrove.layout()->count(), 0);
}

} // namespace
