// The visit window's Tab order: the reading order of the header, the pages and the panels
// the practice's variants move, whatever order the window's parts built their controls in.

#include "core/base/interruttori.h"
#include "forms/visit/tests/dati_visita.h"
#include "tests/support/controlli.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QApplication>
#include <QListWidget>
#include <QTabBar>

#include <functional>

namespace vorkan::test {
namespace {

// The name of the control holding the focus: an inner editor stands for its control, the
// tab bar for its page control.
QString ControlloAttivo()
{
    // Qt reports no focus widget while no window of the application is active. The walk below then
    // stops at once and the name comes back empty.
    QWidget *w = QApplication::focusWidget();
    if (auto *schede = qobject_cast<QTabBar *>(w))
        return schede->parentWidget()->objectName();
    // Composite controls such as date editors give the focus to an inner line edit that Qt names
    // with a "qt_" prefix, or that has no name. The climb ends at the first ancestor with a name
    // of its own.
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_qs)))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

// Walks the focus chain with real key presses, so a test sees the stops a user would reach and not
// just the order the window declares.
class ProvaTabulazione : public ProvaVisita
{
protected:
    // The stops Tab (or Shift+Tab) visits from the control, until the chain closes.
    static QStringList Giro(forms::TF_Visita &f, QWidget *inizio, bool avanti = true)
    {
        // The window has to be shown and active before the focus is set: in an inactive window
        // focusWidget() would not follow the keys.
        f.show();
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        inizio->setFocus(Qt::TabFocusReason);
        // The starting control is the first entry of the list, so a caller interested in what
        // follows it skips index 0.
        QStringList giro{ControlloAttivo()};
        // The bound ends the walk even if the names never repeat.
        for (int i = 0; i < 500; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, avanti ? Qt::NoModifier : Qt::ShiftModifier);
            // The walk ends at the first name already met, whichever it is, and that name is not
            // added again. A chain that closes on a later stop than the start therefore ends too.
            if (giro.contains(ControlloAttivo()))
                break;
            giro << ControlloAttivo();
        }
        return giro;
    }
};

TEST_F(ProvaTabulazione, IlPrimoFoglioSiPercorreInOrdineDiLettura)
{
    auto v = Visita(NuovaVisita(kVisitaMedica, 10, 2));
    auto f = Apri(*v);
    // The header, the page tabs, the first page top to bottom (the fields the window adds
    // after its layout included, in their rows), back to the visit's code.
    const QStringList atteso{u"MLDTE_DataVis"_qs,  u"MLCB_Periodicita"_qs,     u"MLDT_DatScadForced"_qs,
                             u"MLCB_TipoVisita"_qs, u"MLCB_MotivoVisita"_qs,   u"PageControl1"_qs,
                             u"MLCB_Mansione"_qs,  u"MLCB_MansioneSec1"_qs,    u"MLCB_MansioneSec2"_qs,
                             u"MLCB_Risultato"_qs, u"MLE_ValoreRisultati"_qs,  u"MLM_Note"_qs,
                             u"RB_StatoVisitaAperta"_qs, u"MLChB_Fatturabile"_qs, u"MLCHB_NoScadenziario"_qs,
                             u"MLChB_IsAlterato"_qs, u"MLCHB_ConsideraAllegato3B"_qs, u"MLDTE_DatDroLab"_qs,
                             u"MLE_DroLab"_qs,     u"MLE_AlcNonIdoMan"_qs,     u"E_Codice"_qs};
    EXPECT_EQ(Giro(*f, test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DataVis"_qs)), atteso);
    // Backwards the start stays first and the rest is reversed: A, B, C becomes A, C, B. Stopping
    // one short of rend() leaves the first name out of the reversed part, and the next line puts
    // it back in front.
    QStringList indietro(atteso.rbegin(), atteso.rend() - 1);
    indietro.prepend(atteso.first());
    EXPECT_EQ(Giro(*f, test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DataVis"_qs), false), indietro);
}

TEST_F(ProvaTabulazione, LeVariantiDelloStudioSpostanoLeFermate)
{
    struct Caso {
        const char *nome;
        std::function<void()> imposta;
        // Compared with the menu item's Qt::UserRole value, not with its row, since the rows can
        // differ between variants.
        int voceMenu;
        QStringList prime; // the stops after the side menu
    };
    const Caso casi[] = {
        {"measures in the objective exam", [] { test::Personalizzazioni()->SetAP_IN_ESO(true); }, 10,
         {u"MLE_Altezza"_qs, u"MLE_Peso"_qs}},
        {"current pathologies second", [] { test::Personalizzazioni()->SetAIVC_IN_APAF(true); }, 6,
         {u"MLM_AnaPat"_qs, u"MLM_AnaFam"_qs, u"MLM_PatAtt"_qs, u"MLM_AnaInt"_qs}},
        {"measures, then the conditions", [] { Accendi({core::Interruttore::ClienteOttavioBrenzi}); }, 10,
         {u"MLE_Altezza"_qs, u"MLE_Peso"_qs, u"MLE_PrMax"_qs, u"MLE_PrMin"_qs, u"MLE_Freq"_qs,
          u"MLChB_Ipertensione_Arteriosa"_qs}},
        {"the family anamnesis on its own page", [] { Accendi({core::Interruttore::ClienteOttavioBrenzi}); }, 11,
         {u"MLM_AnaFam"_qs}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The variant is set before the window is opened, so the controls are built and ordered
        // under it.
        c.imposta();
        auto v = Visita(NuovaVisita(kVisitaMedica, 10, 2));
        auto f = Apri(*v);
        // Tab skips hidden controls, so the medical visit's page has to be the current one before
        // its menu can start a walk.
        test::Controllo<QTabWidget>(*f, u"PageControl1"_qs)
            ->setCurrentWidget(test::Controllo<QWidget>(*f, u"TS_VisitaMedica"_qs));
        for (int i = 0; i < test::Controllo<QListWidget>(*f, u"ALV_MenuVisMed"_qs)->count(); ++i)
            if (test::Controllo<QListWidget>(*f, u"ALV_MenuVisMed"_qs)->item(i)->data(Qt::UserRole).toInt()
                == c.voceMenu)
                test::Controllo<QListWidget>(*f, u"ALV_MenuVisMed"_qs)->setCurrentRow(i);
        const QStringList giro = Giro(*f, test::Controllo<QListWidget>(*f, u"ALV_MenuVisMed"_qs));
        // Index 0 is the side menu itself. Just as many stops as the case lists are compared, so
        // what comes after them is left open.
        EXPECT_EQ(giro.mid(1, c.prime.size()), c.prime);
        // The window goes before the settings and switches are cleared, and the next case starts
        // from empty ones.
        f.reset();
        test::ImpostaPersonalizzazioniVuote();
        test::SpegniInterruttori();
    }
}

TEST_F(ProvaTabulazione, SenzaFermataLeVociCheLoStudioRaggiungeColMouse)
{
    Accendi({core::Interruttore::ClienteCorvasiEgidio});
    auto v = Visita(NuovaVisita(kVisitaMedica, 10, 2));
    auto f = Apri(*v);
    const QStringList giro = Giro(*f, test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DataVis"_qs));
    // Guards the two indexed reads below, which would run past the end of a shorter walk.
    ASSERT_GE(giro.size(), 3);
    // The walk goes from the visit date straight to the tabs, with no header field between. The
    // date can still be the start, although it is in the list below, because setFocus() does not
    // depend on the Tab policy.
    EXPECT_EQ(giro[1], u"PageControl1"_qs);
    EXPECT_EQ(giro[2], u"MLCB_Mansione"_qs);
    EXPECT_FALSE(giro.contains(u"MLCB_Periodicita"_qs));
    // Every such field, in the header and in the medical visit's sections alike; the others keep the Tab.
    const char16_t *const senzaTabulazione[] = {
        u"MLDTE_DataVis",  u"MLCB_Esame",        u"MLCB_Periodicita",      u"MLDT_DatScadForced",
        u"MLCB_TipoVisita", u"MLCB_MotivoVisita", u"MLE_AltroMotivoVisita", u"MLM_AnaInt",
        u"MLM_ValCon",     u"MLChB_ConEsp",      u"MLM_ConEsp",            u"MLE_GGIdo",
        u"MLDTE_DTEsprIdo", u"MLE_MezTraIdo",    u"MLE_MezTraIdoDip",      u"MLCB_StrutturaScheletrica",
        u"MLCB_Parto",     u"MLCB_SvilPsicoFis", u"MLCB_Mangiatore",       u"MLCB_Digestione",
        u"MLCB_Caffe",     u"MLCB_Bevitore",     u"MLE_UnitaAlcoliche",    u"MLCB_AlvoRegolare",
        u"MLE_Hobby",      u"MLCB_Gruppo",       u"MLCB_RH",               u"MLCB_Donatore",
        u"MLCB_Diuresi",   u"MLCB_Sonno",        u"MLE_InvMil",            u"MLE_InvINPS",
        u"MLE_InvAssPriv", u"MLCB_Autonomia",    u"MLCB_Menarca",          u"MLE_ParTer",
        u"MLE_ParPre",     u"MLE_FigViv",
    };
    // Qt::ClickFocus takes the mouse and is passed over by Tab. The policy is read directly
    // because many of these fields lie in sections that one walk does not show.
    for (const char16_t *nome : senzaTabulazione)
        EXPECT_EQ(test::Controllo<QWidget>(*f, QString::fromUtf16(nome))->focusPolicy(), Qt::ClickFocus)
            << QString::fromUtf16(nome).toStdString();
    // The counter-check: a field outside the list does not get the click-only policy.
    EXPECT_NE(test::Controllo<QWidget>(*f, u"MLCB_Fumatore"_qs)->focusPolicy(), Qt::ClickFocus);
}

} // namespace
} // namespace vorkan::test
