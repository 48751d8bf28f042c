// "Idoneità alcol - droghe" on its own page, without the window: its form, the judgements
// that wait for their assessment, the answers of a new visit.

#include "forms/visit/pagine/sezioneidoneitaalcoldroghe.h"
#include "tests/support/controlli.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

// The page owns the section, which is why a plain pointer is enough. Controls are looked up from
// the page, so they are found wherever the section places them inside it.
struct PaginaIdoneita {
    QWidget pagina;
    SezioneIdoneitaAlcolDroghe *sezione;

    PaginaIdoneita()
    {
        // The name must be there before the section is built, since the fields are later found
        // under it with "_Campi" added.
        pagina.setObjectName(u"TS_IdoAlcolDroghe"_qs);
        sezione = new SezioneIdoneitaAlcolDroghe(&pagina);
    }
    QCheckBox *Casella(const char16_t *nome) { return test::Controllo<QCheckBox>(pagina, QString::fromUtf16(nome)); }
    QLineEdit *Giorni() { return test::Controllo<QLineEdit>(pagina, u"MLE_GgNonIdoTox"_qs); }
};

TEST(SezioneIdoneitaAlcolDroghe, EachJudgementWaitsForItsAssessmentShownOrTicked)
{
    struct Sostanza {
        const char *caso;
        const char16_t *accertamento, *idoneo, *nonIdoneo;
        // True for drugs only: the days of unfitness follow that assessment, and the alcohol
        // judgements must leave them alone.
        bool giorni;
    };
    for (const Sostanza &s :
         {Sostanza{"drugs", u"MLChB_AccSanTox", u"MLChB_IdoTox", u"MLChB_NonIdoTox", true},
          Sostanza{"alcohol", u"MLChB_AccSanAlcol", u"MLChB_IdoAlcol", u"MLChB_NonIdoAlcol", false}}) {
        SCOPED_TRACE(s.caso);
        PaginaIdoneita p;
        ASSERT_NE(test::Controllo<QWidget>(p.pagina, u"TS_IdoAlcolDroghe_Campi"_qs), nullptr);
        QSignalSpy modificata(p.sezione, &SezioneIdoneitaAlcolDroghe::Modificata);
        QCheckBox *accertamento = p.Casella(s.accertamento);
        QCheckBox *idoneo = p.Casella(s.idoneo);
        QCheckBox *nonIdoneo = p.Casella(s.nonIdoneo);
        EXPECT_FALSE(idoneo->isEnabled());
        EXPECT_FALSE(nonIdoneo->isEnabled());
        EXPECT_TRUE(p.Giorni()->isHidden());
        // A stored assessment, as the showing sets it, enables the pair as a click does.
        accertamento->setChecked(true);
        EXPECT_TRUE(idoneo->isEnabled());
        EXPECT_EQ(p.Giorni()->isEnabled(), s.giorni);
        // Setting the box from code toggles it without a click, so the pair is enabled but no
        // change by the user is reported.
        EXPECT_EQ(modificata.count(), 0);
        nonIdoneo->click();
        p.Giorni()->setText(u"15"_qs);
        // The two judgements exclude each other. For drugs the 15 days fall back to 0 as well,
        // while for alcohol they stay 15.
        idoneo->click();
        EXPECT_FALSE(nonIdoneo->isChecked());
        EXPECT_EQ(p.Giorni()->text(), s.giorni ? u"0"_qs : u"15"_qs) << "fit for drugs: no days";
        // Two clicks, two signals: the box unticked in turn and the days put back to 0 are
        // consequences and report nothing of their own.
        EXPECT_EQ(modificata.count(), 2);
        // The days are filled again so that the reset caused by the assessment can be told from
        // the one just checked.
        p.Giorni()->setText(u"15"_qs);
        accertamento->click();
        EXPECT_FALSE(idoneo->isChecked());
        EXPECT_FALSE(idoneo->isEnabled());
        EXPECT_EQ(p.Giorni()->text(), s.giorni ? u"0"_qs : u"15"_qs);
    }
}

TEST(SezioneIdoneitaAlcolDroghe, ANewVisitStartsWithNothingTicked)
{
    PaginaIdoneita p;
    // The assessments come first because their judgements are disabled until then, and a click on
    // a disabled box does nothing.
    for (const char16_t *nome : {u"MLChB_AccSanTox", u"MLChB_AccSanAlcol"})
        p.Casella(nome)->click();
    p.Casella(u"MLChB_NonIdoTox")->click();
    p.Casella(u"MLChB_IdoAlcol")->click();
    p.Giorni()->setText(u"30"_qs);
    p.sezione->RisposteUsuali();
    for (const char16_t *nome : {u"MLChB_AccSanTox", u"MLChB_IdoTox", u"MLChB_NonIdoTox", u"MLChB_AccSanAlcol",
                                 u"MLChB_IdoAlcol", u"MLChB_NonIdoAlcol"})
        EXPECT_FALSE(p.Casella(nome)->isChecked()) << QString::fromUtf16(nome).toStdString();
    // The days go back to "0", the same text the other resets leave, and not to an empty field.
    EXPECT_EQ(p.Giorni()->text(), u"0"_qs);
    EXPECT_FALSE(p.Casella(u"MLChB_IdoTox")->isEnabled());
}

} // namespace
