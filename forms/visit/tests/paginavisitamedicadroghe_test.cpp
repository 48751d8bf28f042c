// "Visita specialistica tossicologica" without the window: each field of the module's table
// on its tab, the usual answers of "Default", the lists the window's rules hear.

#include "core/ui/ml_controlli.h"
#include "forms/visit/pagine/paginavisitamedicadroghe.h"
#include "records/exams/vis_vismed_droghe.h"
#include "tests/support/controlli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

// The page is created with finestra as its parent, so Qt deletes it together with the window and
// the raw pointer needs no delete.
struct PaginaTossicologica {
    QWidget finestra;
    PaginaVisitaMedicaDroghe *pagina;

    PaginaTossicologica()
    {
        pagina = new PaginaVisitaMedicaDroghe(&finestra);
        // The fields are built before Prepara runs, and every lookup in these tests finds its
        // control by object name under finestra.
        pagina->CostruisciCampiMancanti(finestra);
        pagina->Prepara();
    }
    QComboBox *Lista(const char16_t *nome) { return test::Controllo<QComboBox>(finestra, QString::fromUtf16(nome)); }
};

TEST(PaginaVisitaMedicaDroghe, EachFieldOfTheTableStandsOnItsTab)
{
    PaginaTossicologica p;
    const QWidget *esame = test::Controllo<QWidget>(p.finestra, u"TS_TD_VisitaMedica"_qs);
    const QWidget *riferite = test::Controllo<QWidget>(p.finestra, u"TS_TD_InfoRiferite"_qs);
    // Columns whose controls belong on the second tab. Any other column of the table is expected
    // on the examination tab, so a new column of reported information must be added here.
    const QStringList colonneRiferite{u"PS_ACC"_qs, u"PS_MOT"_qs,  u"RICOVERI"_qs, u"ASS_MAL"_qs,
                                      u"INFORT"_qs, u"RIT_PAT"_qs, u"DOC_SAN"_qs,  u"SEGNAL"_qs};
    int campi = 0;
    for (const auto &c : records::TR_Vis_VisMed_Droghe::Campi()) {
        // One column can have several controls, so campi counts controls and not columns.
        for (const QString &nome : records::NomiControlli(c.controllo)) {
            SCOPED_TRACE(nome.toStdString());
            // A control of RICOVERI, for example, must be found under TS_TD_InfoRiferite and must
            // be absent from TS_TD_VisitaMedica.
            const QWidget *scheda = colonneRiferite.contains(c.colonna.def.nome) ? riferite : esame;
            EXPECT_NE(scheda->findChild<QWidget *>(nome), nullptr);
            EXPECT_EQ((scheda == esame ? riferite : esame)->findChild<QWidget *>(nome), nullptr);
            ++campi;
        }
    }
    // Without this floor an empty field table would run no check in the loop and still pass.
    EXPECT_GT(campi, 40);
    // The boxes answer yes or no: the fields' fixed lists are filled.
    for (const char16_t *lista : {u"MLCB_TipAcc", u"MLCB_Sensorio", u"MLCB_DroEsiLab", u"MLCB_UsoDroghe"})
        EXPECT_GT(p.Lista(lista)->count(), 0) << QString::fromUtf16(lista).toStdString();
}

TEST(PaginaVisitaMedicaDroghe, DefaultWritesTheUsualAnswersOfTheExamination)
{
    PaginaTossicologica p;
    const char16_t *liste[] = {u"MLCB_ROT",         u"MLCB_LingNormale",        u"MLCB_ProvaIndiceNaso", u"MLCB_Marcia",
                               u"MLCB_Acrotremori", u"MLCB_OriSpazioTemporale", u"MLCB_Sensorio"};
    // The lists start from their last entry, a known state. The check after the click reads the
    // code kept in currentData, not the position.
    for (const char16_t *nome : liste)
        p.Lista(nome)->setCurrentIndex(p.Lista(nome)->count() - 1);
    p.Lista(u"MLCB_TipAcc")->setCurrentIndex(-1);
    test::Controllo<QToolButton>(p.finestra, u"I_ImpDefVisTocs"_qs)->click();
    for (const char16_t *nome : liste)
        EXPECT_EQ(p.Lista(nome)->currentData().toInt(), 1) << QString::fromUtf16(nome).toStdString();
    EXPECT_EQ(p.Lista(u"MLCB_TipAcc")->currentIndex(), -1) << "the reason of the check is the physician's";
    for (const char16_t *nome : {u"MLCHB_PresenzaPilifera", u"MLChB_PupilleReagenti", u"MLChB_Isocoriche"})
        EXPECT_TRUE(test::Controllo<QCheckBox>(p.finestra, QString::fromUtf16(nome))->isChecked())
            << QString::fromUtf16(nome).toStdString();
    // The button ticks chosen boxes only; this one stays as it was.
    EXPECT_FALSE(test::Controllo<QCheckBox>(p.finestra, u"MLChB_Miosi"_qs)->isChecked());
}

TEST(PaginaVisitaMedicaDroghe, TheResultListsAndTheDrugUseAreTold)
{
    PaginaTossicologica p;
    QSignalSpy toccato(p.pagina, &PaginaVisitaMedicaDroghe::RisultatoToccato);
    QSignalSpy scelto(p.pagina, &PaginaVisitaMedicaDroghe::RisultatoScelto);
    for (const char16_t *nome : {u"MLCB_DroEsiLab", u"MLCB_InvSert", u"MLCB_DipSostStupConfermata", u"MLCB_InvCenAlc",
                                 u"MLCB_DipAlcConfermata"}) {
        SCOPED_TRACE(QString::fromUtf16(nome).toStdString());
        toccato.clear();
        scelto.clear();
        // A Shift press and release changes no choice in the list, so the signal answers to the
        // key itself, and once for the pair.
        QTest::keyClick(p.Lista(nome), Qt::Key_Shift);
        EXPECT_EQ(toccato.count(), 1);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
        // emits it by hand.
        emit p.Lista(nome)->activated(0);
        EXPECT_EQ(scelto.count(), 1);
    }
    // The examination's lists are not results.
    toccato.clear();
    QTest::keyClick(p.Lista(u"MLCB_ROT"), Qt::Key_Shift);
    EXPECT_EQ(toccato.count(), 0);

    QSignalSpy uso(p.pagina, &PaginaVisitaMedicaDroghe::UsoDrogheScelto);
    // Code 1 reads back as use and code 2 as no use. Both calls are silent, which keeps a value
    // set by the program apart from one picked in the list.
    p.pagina->ImpostaUsoDroghe(1);
    EXPECT_TRUE(p.pagina->UsoDroghe());
    p.pagina->ImpostaUsoDroghe(2);
    EXPECT_FALSE(p.pagina->UsoDroghe());
    EXPECT_EQ(uso.count(), 0) << "only the user's choice";
    emit p.Lista(u"MLCB_UsoDroghe")->activated(0);
    EXPECT_EQ(uso.count(), 1);
}

} // namespace
