// "Visita Medica" as a page of its own: the side menu's codes lead to their sub-pages, the
// menu tells the window which sub-page it brought on top, the pictures do not.

#include "forms/visit/menuvisitamedica.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/sezioneanamnesifamiliare.h"
#include "forms/visit/pagine/sezioneanamnesipatologica.h"
#include "forms/visit/pagine/sezioneanamnesipersonale.h"
#include "forms/visit/pagine/sezionediagnosiprincipali.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/pagine/sezioneesameobiettivonuovo.h"
#include "forms/visit/pagine/sezioneidoneitaalcoldroghe.h"
#include "forms/visit/pagine/sezioneprogrammasorveglianza.h"
#include "forms/visit/tests/dati_visita.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class PaginaVisitaMedicaTest : public test::ProvaVisita
{
protected:
    static QString NomeDelCodice(const PaginaVisitaMedica &p, int codice)
    {
        const QWidget *w = p.PaginaDelCodice(codice);
        return w ? w->objectName() : u"-"_qs;
    }
    static int RigaDelCodice(const QListWidget *menu, int codice)
    {
        for (int i = 0; i < menu->count(); ++i)
            if (menu->item(i)->data(Qt::UserRole).toInt() == codice)
                return i;
        return -1;
    }
};

TEST_F(PaginaVisitaMedicaTest, EachMenuCodeLeadsToItsSubPageAndTheObjectiveExamFollowsTheSetting)
{
    PaginaVisitaMedica p(nullptr);
    EXPECT_EQ(p.objectName(), u"TS_VisitaMedica"_qs);
    const struct {
        int codice;
        const char16_t *pagina;
    } casi[] = {
        {cmvDatiGenerali, u"TS_VisMedGenerale"},
        {cmvRischiProtezioni, u"TS_VisRischiProtezioni"},
        {cmvAnamnesiLavorativa, u"TS_AnamnesiLavorativa"},
        {cmvAnamnesiPersonale, u"TS_VisAnamnesiPersonale"},
        {cmvSostanzeStupefacenti, u"TS_SostanzeStupefacenti"},
        {cmvVaccinazioni, u"TS_Vaccinazioni"},
        {cmvAnamnesiPatologicaFamiliare, u"TS_AnaPat_AnaFam"},
        {cmvInfortuni, u"TS_Infortuni"},
        {cmvMalattieProfessionali, u"TS_MalattieProfessionali"},
        {cmvProgrammaSorveglianza, u"TS_PrgSrvSan"},
        {cmvEsameObiettivo, u"TS_EsameObiettivo"},
        {cmvAnamnesiFamiliare, u"TS_AnamnesiFamiliare"},
        {cmvDiagnosiPrincipali, u"TS_DiagnosiPrincipali"},
        {cmvIdoneitaAlcolDroghe, u"TS_IdoAlcolDroghe"},
        {-1, u"-"},
        {14, u"-"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(NomeDelCodice(p, c.codice), QString::fromUtf16(c.pagina)) << c.codice;
    // The setting is read at each choice, not when the page was made.
    test::Personalizzazioni()->SetNEW_ESA_OBB(true);
    EXPECT_EQ(NomeDelCodice(p, cmvEsameObiettivo), u"TS_EsameObiettivoNew"_qs);
    test::Personalizzazioni()->SetNEW_ESA_OBB(false);
    // Every sub-page keeps its caption for the menu, and Pagina follows the stack's order.
    const auto *pila = test::Controllo<QStackedWidget>(p, u"PC_VisMed"_qs);
    ASSERT_EQ(pila->count(), 15);
    for (int i = 0; i < pila->count(); ++i) {
        EXPECT_FALSE(pila->widget(i)->windowTitle().isEmpty()) << pila->widget(i)->objectName().toStdString();
        EXPECT_EQ(p.Pagina(PaginaVisitaMedica::Sottopagina(i)), pila->widget(i));
    }
}

TEST_F(PaginaVisitaMedicaTest, TheSideMenuTellsWhichSubPageItShowedAndThePicturesDoNot)
{
    PaginaVisitaMedica p(nullptr);
    QSignalSpy scelte(&p, &PaginaVisitaMedica::SottopaginaScelta);
    // A preventive visit: the general layout, its first item chosen and told once.
    p.MostraMenu(1, db());
    auto *menu = test::Controllo<QListWidget>(p, u"ALV_MenuVisMed"_qs);
    const auto *pila = test::Controllo<QStackedWidget>(p, u"PC_VisMed"_qs);
    ASSERT_GT(menu->count(), 10);
    ASSERT_EQ(scelte.count(), 1);
    EXPECT_EQ(scelte[0][0].toInt(), menu->item(0)->data(Qt::UserRole).toInt());
    EXPECT_EQ(scelte[0][1].value<QWidget *>(), pila->currentWidget());
    // Another item, then the objective exam: each told with its sub-page.
    for (const int codice : {int(cmvVaccinazioni), int(cmvEsameObiettivo)}) {
        scelte.clear();
        menu->setCurrentRow(RigaDelCodice(menu, codice));
        ASSERT_EQ(scelte.count(), 1) << codice;
        EXPECT_EQ(scelte[0][0].toInt(), codice);
        EXPECT_EQ(scelte[0][1].value<QWidget *>(), p.PaginaDelCodice(codice));
        EXPECT_EQ(pila->currentWidget(), p.PaginaDelCodice(codice));
    }
    // A picture shows its sub-page without telling: the window checks the objective exam
    // only from the side menu.
    scelte.clear();
    test::Controllo<QToolButton>(p, u"I_VM_Rischi"_qs)->click();
    EXPECT_EQ(pila->currentWidget(), p.PaginaDelCodice(cmvRischiProtezioni));
    EXPECT_EQ(scelte.count(), 0);
    // A later showing builds the menu anew rather than adding to it.
    const int voci = menu->count();
    p.MostraMenu(1, db());
    EXPECT_EQ(menu->count(), voci);
}

TEST_F(PaginaVisitaMedicaTest, EachSectionTheWindowReachesFillsItsOwnSubPage)
{
    PaginaVisitaMedica p(nullptr);
    using S = PaginaVisitaMedica::Sottopagina;
    const struct {
        const QWidget *sezione;
        S pagina;
    } casi[] = {
        {p.DiagnosiPrincipali(), S::DiagnosiPrincipali}, {p.ProgrammaSorveglianza(), S::PrgSrvSan},
        {p.AnamnesiPersonale(), S::AnamnesiPersonale},   {p.EsameObiettivo(), S::EsameObiettivo},
        {p.AnamnesiPatologica(), S::AnaPatAnaFam},       {p.AnamnesiFamiliare(), S::AnamnesiFamiliare},
        {p.EsameObiettivoNuovo(), S::EsameObiettivoNew}, {p.IdoneitaAlcolDroghe(), S::IdoAlcolDroghe},
    };
    for (const auto &c : casi) {
        ASSERT_NE(c.sezione, nullptr) << int(c.pagina);
        EXPECT_TRUE(p.Pagina(c.pagina)->isAncestorOf(c.sezione)) << int(c.pagina);
    }
    // Until the practice gives it its page, the family anamnesis is shown beside the pathological one.
    EXPECT_TRUE(p.Pagina(S::AnaPatAnaFam)->isAncestorOf(test::Controllo<QWidget>(p, u"MLM_AnaFam"_qs)));
}

} // namespace
