/*
 * Checks the window for a visit's conditions against the table from PatologieVisita(), which ties
 * each control's name to its group and to the record's getter and setter. The form is filled with
 * CaricaDati, changed through its widgets and read back with SalvaDati or TestoCopia. The modal
 * route through ApriGesVisPatologie is driven by a handler, set beforehand, that clicks inside the
 * open dialog.
 */
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_gesvispatologie.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using records::TR_Vis_Normopatologia;

namespace {

// The window's columns of the record as text, for comparison.
QStringList Valori(const TR_Vis_Normopatologia &r)
{
    // Each entry is the control's name, '=' and the value: a number for a side, S or N for a tick,
    // such as "MLCB_Coxartrosi=3". The names make a failed comparison point to the condition.
    QStringList valori;
    for (const PatologiaVisita &p : PatologieVisita())
        valori << QString::fromUtf16(p.controllo) + u'='
                      + (p.Lato() ? QString::number((r.*p.leggiLato)()) : QString((r.*p.leggi)() ? u"S"_qs : u"N"_qs));
    return valori;
}

TEST(Patologie, EveryConditionHasItsControlInItsGroupBox)
{
    TF_GesVisPatologie f;
    ASSERT_EQ(PatologieVisita().size(), 75u);
    int lati = 0;
    for (size_t i = 0; i < PatologieVisita().size(); ++i) {
        const PatologiaVisita &p = PatologieVisita()[i];
        // Controllo takes the position in PatologieVisita(), so controls and table must keep the
        // same order.
        QWidget *w = f.Controllo(int(i));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QString::fromUtf16(p.controllo));
        EXPECT_EQ(qobject_cast<QComboBox *>(w) != nullptr, p.Lato());
        EXPECT_EQ(static_cast<QGroupBox *>(w->parentWidget())->title(),
                  QString::fromUtf16(GruppiPatologieVisita()[size_t(p.gruppo)]));
        lati += p.Lato() ? 1 : 0;
    }
    // Eight of the 75 conditions have a side list; the other 67 are plain ticks.
    EXPECT_EQ(lati, 8);
}

TEST(Patologie, RecordToScreenToRecord)
{
    // Nothing ticked; every other condition ticked with each side code; a side 5.
    TR_Vis_Normopatologia vuoto(core::tstrInsert), alterni(core::tstrInsert), fuori(core::tstrInsert);
    int i = 0;
    // i counts all conditions, so the sides run through codes 0 to 3 by table position: a side at
    // position 6 gets 2, while a tick at 6 is set and one at 7 is not.
    for (const PatologiaVisita &p : PatologieVisita()) {
        if (p.Lato())
            (alterni.*p.scriviLato)(i % 4);
        else
            (alterni.*p.scrivi)(i % 2 == 0);
        ++i;
    }
    fuori.SetCOXARTR(5);
    fuori.SetTUN_CAR(3);
    alterni.SetALTRO(u"resta"_qs);
    for (TR_Vis_Normopatologia *r : {&vuoto, &alterni, &fuori}) {
        const QStringList prima = Valori(*r);
        TF_GesVisPatologie f;
        f.CaricaDati(*r, true);
        f.SalvaDati(*r);
        // Side 5 matches no entry, so the list shows nothing (-1) and saving writes 0. TUN_CAR
        // keeps its 3.
        if (r == &fuori) {
            EXPECT_EQ(test::Controllo<QComboBox>(f, u"MLCB_Coxartrosi"_qs)->currentIndex(), -1);
            EXPECT_EQ(r->GetCOXARTR(), 0);
            EXPECT_EQ(r->GetTUN_CAR(), 3);
        } else {
            EXPECT_EQ(Valori(*r), prima);
        }
    }
    EXPECT_EQ(alterni.GetALTRO(), u"resta"_qs);
}

TEST(Patologie, CopyTextOfTheTickedConditions)
{
    TR_Vis_Normopatologia r(core::tstrInsert);
    TF_GesVisPatologie f;
    f.CaricaDati(r, true);
    f.PSB_CopiaPatologie->click();
    // TestoCopia changes on the button's click, so with nothing ticked the copy is empty.
    EXPECT_EQ(f.TestoCopia(), QString());
    test::Controllo<QCheckBox>(f, u"MLChB_ASO_Arti_Inferiori"_qs)->click();
    test::Controllo<QCheckBox>(f, u"MLChB_Cistite"_qs)->click();
    // Index 3 adds "Dx/Sx" after the condition's name in the copied text.
    test::Controllo<QComboBox>(f, u"MLCB_Coxartrosi"_qs)->setCurrentIndex(3);
    f.PSB_CopiaPatologie->click();
    EXPECT_EQ(f.TestoCopia(), u"Arteriopatia sclero obliterante arti inferiori, Cistite, Coxartrosi Dx/Sx"_qs);
}

TEST(Patologie, ConfirmHandsOverTheLastCopyCancelChangesNothing)
{
    TR_Vis_Normopatologia r(core::tstrInsert);
    r.SetASMA(true);
    QString testo = u"prima"_qs;
    {
        // Cancel after changes: record and text untouched.
        auto t = test::QuandoModale([](QWidget *w) {
            // Asma starts ticked, so this click clears it; the record must still say true after
            // the cancel.
            w->findChild<QCheckBox *>(u"MLChB_Asma"_qs)->click();
            w->findChild<QPushButton *>(u"PngSpeedButton1"_qs)->click();
        });
        EXPECT_FALSE(ApriGesVisPatologie(r, true, testo));
        EXPECT_TRUE(r.GetASMA());
        EXPECT_EQ(testo, u"prima"_qs);
    }
    // The copy made before a later tick is what confirming hands over.
    auto t = test::QuandoModale([](QWidget *w) {
        w->findChild<QToolButton *>(u"PSB_CopiaPatologie"_qs)->click();
        w->findChild<QCheckBox *>(u"MLChB_Neoplasia"_qs)->click();
        w->findChild<QPushButton *>(u"PSB_Salva"_qs)->click();
    });
    EXPECT_TRUE(ApriGesVisPatologie(r, true, testo));
    EXPECT_EQ(testo, u"Asma intrinseco"_qs);
    EXPECT_TRUE(r.GetNEOPLAS());
}

TEST(Patologie, TheCopyButtonOnlyWhenAsked)
{
    TR_Vis_Normopatologia r(core::tstrInsert);
    for (bool mostra : {true, false}) {
        TF_GesVisPatologie f;
        f.CaricaDati(r, mostra);
        // The form is never shown, so isVisible() would be false in both passes; isVisibleTo tells
        // whether the button would appear with it.
        EXPECT_EQ(f.PSB_CopiaPatologie->isVisibleTo(&f), mostra);
    }
}

} // namespace
