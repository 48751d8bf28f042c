/*
 * Drives the picture menu of the medical visit window with simulated clicks, then checks the
 * sub-page shown, the pair marked blue and the place of each pair in the two layouts. Controls are
 * found by object name, and expected colours and images come from ColoreEtichettaMenuImmagini and
 * ImmagineMenuVisita, so nothing here fixes a colour or a picture. The position in
 * kVociMenuImmagini ties the parts together: it selects the pair's controls, its image and, in the
 * first test, its page.
 */
#include "forms/visit/f_visita.h"
#include "forms/visit/menuimmaginivisita.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/tests/dati_visita.h"
#include "tests/support/controlli.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;

namespace {

class MenuImmagini : public test::ProvaVisita
{
protected:
    // A QLabel has no click() as QToolButton does, so the press and the release are built and sent
    // by hand. sendEvent delivers at once, so the label's handling has run when this returns.
    static void ClicEtichetta(QLabel *etichetta)
    {
        QMouseEvent premuto(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
        // On a release the button that caused it is the left one, while the buttons still held are
        // none.
        QMouseEvent rilasciato(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                               Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(etichetta, &premuto);
        QCoreApplication::sendEvent(etichetta, &rilasciato);
    }
    // The index of the pair marked blue, -1 when none; a pair half marked (picture and label
    // apart, or an image that is not its variant) fails.
    static int PaioScelto(const TF_Visita &f)
    {
        int scelto = -1;
        for (size_t i = 0; i < kVociMenuImmagini.size(); ++i) {
            const auto *immagine = test::Controllo<QToolButton>(f, QString::fromUtf16(kVociMenuImmagini[i].immagine));
            const auto *etichetta = test::Controllo<QLabel>(f, QString::fromUtf16(kVociMenuImmagini[i].etichetta));
            const bool blu = immagine->property("blu").toBool();
            // EXPECT rather than ASSERT lets the scan go on, so one run reports each pair that is
            // out of step with its "blu" property.
            EXPECT_EQ(etichetta->palette().color(QPalette::WindowText), ColoreEtichettaMenuImmagini(blu))
                << etichetta->objectName().toStdString();
            // QIcon has no equality operator, so both sides are compared as rendered images.
            EXPECT_EQ(immagine->icon().pixmap(32, 32).toImage(), ImmagineMenuVisita(int(i), blu).toImage())
                << immagine->objectName().toStdString();
            if (blu) {
                // With pairs 2 and 5 marked, the failure comes at 5 and 5 is returned.
                EXPECT_EQ(scelto, -1) << "two pairs marked";
                scelto = int(i);
            }
        }
        return scelto;
    }
};

TEST_F(MenuImmagini, APictureOrItsLabelShowsItsSubPageAndMarksOnlyItsPair)
{
    auto v = Visita(NuovaVisita(kVisitaMedica));
    auto f = Apri(*v);
    EXPECT_EQ(PaioScelto(*f), -1);
    // Picture and label alternate down the table.
    const char16_t *const pagine[] = {
        u"TS_VisMedGenerale",        u"TS_VisRischiProtezioni", u"TS_AnamnesiLavorativa",
        u"TS_VisAnamnesiPersonale",  u"TS_SostanzeStupefacenti", u"TS_Vaccinazioni",
        u"TS_AnaPat_AnaFam",         u"TS_Infortuni",           u"TS_MalattieProfessionali",
        u"TS_PrgSrvSan",             u"TS_EsameObiettivo",
    };
    // The page names follow the order of kVociMenuImmagini, so entry i must open page i.
    for (int i = 0; i < int(std::size(pagine)); ++i) {
        const VoceMenuImmagini &voce = kVociMenuImmagini[size_t(i)];
        // Going to the last page first makes a click that does nothing visible, for every entry
        // whose own page isn't that last one.
        test::Controllo<QStackedWidget>(*f, u"PC_VisMed"_qs)
            ->setCurrentIndex(test::Controllo<QStackedWidget>(*f, u"PC_VisMed"_qs)->count() - 1);
        // Entry 0 is clicked on its picture, entry 1 on its label, and so on: each pair is tried
        // through one of its two controls.
        if (i % 2)
            ClicEtichetta(f->findChild<QLabel *>(QString::fromUtf16(voce.etichetta)));
        else
            f->findChild<QToolButton *>(QString::fromUtf16(voce.immagine))->click();
        EXPECT_EQ(test::Controllo<QStackedWidget>(*f, u"PC_VisMed"_qs)->currentWidget()->objectName(),
                  QString::fromUtf16(pagine[i]))
            << QString::fromUtf16(voce.immagine).toStdString();
        EXPECT_EQ(PaioScelto(*f), i);
    }
    // The new objective exam takes the last picture's place.
    test::Personalizzazioni()->SetNEW_ESA_OBB(true);
    // The option was switched with the window already open, so the click has to follow its present
    // value.
    f->findChild<QToolButton *>(u"I_VM_EsaObi"_qs)->click();
    EXPECT_EQ(test::Controllo<QStackedWidget>(*f, u"PC_VisMed"_qs)->currentWidget(),
              test::Controllo<QWidget>(*f, u"TS_EsameObiettivoNew"_qs));
    test::Controllo<PaginaVisitaMedica>(*f, u"TS_VisitaMedica"_qs)->ResettaMenuImmagini();
    EXPECT_EQ(PaioScelto(*f), -1);
}

TEST_F(MenuImmagini, TheGeneralLayoutPlacesThePairsThePeriodicOneLeavesThem)
{
    // Stored before the windows are opened, for both visits. The places count from 1: 1, 2 and 8
    // are expected below as rows 0, 1 and 7.
    t.Esegui(u"INSERT INTO STAMPE_OPZIONI (NOME, OPZIONI) VALUES ('TABSHEET VISITA MEDICA', '<stampa>"
             u"<rischi_protezioni>1</rischi_protezioni><dati_generali_visita_medica>2</dati_generali_visita_medica>"
             u"<anamnesi_lavorativa>8</anamnesi_lavorativa></stampa>')"_qs);
    // Gives the row of a pair from its height, and fails if picture and label are not level. The
    // division drops any offset smaller than one step.
    const auto alto = [](const TF_Visita &f, const char16_t *immagine, const char16_t *etichetta) {
        const int y = f.findChild<QToolButton *>(QString::fromUtf16(immagine))->y();
        EXPECT_EQ(f.findChild<QLabel *>(QString::fromUtf16(etichetta))->y(), y);
        return y / kPassoMenuImmagini;
    };
    const auto tag = [](const TF_Visita &f, const char16_t *immagine) {
        return f.findChild<QToolButton *>(QString::fromUtf16(immagine))->property("tag").toInt();
    };
    // Preventive: the general layout's places.
    auto p = Visita(NuovaVisita(kVisitaMedica, 10, 1));
    auto g = Apri(*p);
    EXPECT_EQ(alto(*g, u"I_VM_Rischi", u"L_VM_Rischi"), 0);
    EXPECT_EQ(alto(*g, u"I_VM_DatiGen", u"L_VM_DatiGen"), 1);
    // The gap is kept: the third pair placed stays at row 7 and does not close up to row 2.
    EXPECT_EQ(alto(*g, u"I_VM_AnaLav", u"L_VM_AnaLav"), 7);
    EXPECT_EQ(tag(*g, u"I_VM_Rischi"), 1);
    EXPECT_EQ(tag(*g, u"I_VM_DatiGen"), 0);
    // The side menu's items carry the image of their code.
    ASSERT_EQ(test::Controllo<QListWidget>(*g, u"ALV_MenuVisMed"_qs)->count(), 3);
    for (int i = 0; i < test::Controllo<QListWidget>(*g, u"ALV_MenuVisMed"_qs)->count(); ++i) {
        const QListWidgetItem *item = test::Controllo<QListWidget>(*g, u"ALV_MenuVisMed"_qs)->item(i);
        // The code is read from the item itself, so this ties image to code and says nothing about
        // the order of the items.
        EXPECT_EQ(item->icon().pixmap(32, 32).toImage(),
                  ImmagineMenuVisita(item->data(Qt::UserRole).toInt(), true).toImage())
            << item->text().toStdString();
    }
    // Extraordinary: the periodic layout, the pairs stay in image order.
    auto s = Visita(NuovaVisita(kVisitaMedica, 10, 3));
    auto h = Apri(*s);
    // The stored places are still there but have no effect: these rows are the pairs' positions in
    // kVociMenuImmagini.
    EXPECT_EQ(alto(*h, u"I_VM_Rischi", u"L_VM_Rischi"), 1);
    EXPECT_EQ(alto(*h, u"I_VM_AnaLav", u"L_VM_AnaLav"), 2);
    EXPECT_EQ(tag(*h, u"I_VM_Rischi"), 0);
}

} // namespace
