/*
 * Drives the dialogs that edit a department's job roles, exam pairs and risks, and checks the
 * records they leave in memory. Three of the cases load department 4's rows into a list, arm
 * test::SulDialogo with the clicks to make, then call the function that opens the dialog on that
 * list. The arming has to come first, because the opening call gives control back only once the
 * dialog is closed. The list is then compared by count, order and field, without reading the
 * tables again.
 */
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_pssmultipla.h"
#include "forms/registry/f_repartomansioni.h"
#include "forms/registry/f_rischimultipla.h"
#include "forms/registry/tests/reparto_dati.h"
#include "forms/registry/tests/sudialogo.h"
#include "records/company/mansionireparto.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using namespace vorkan::records;

namespace {

class DialoghiMansioniReparto : public test::ProvaReparto
{
protected:
    // Department 4's stored rows of one table.
    template<class L> std::unique_ptr<L> Righe()
    {
        auto l = std::make_unique<L>(db());
        core::TFiltroReparto filtro;
        filtro.SetCodice(4);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns the list.
        EXPECT_TRUE(l->CaricaPerReparto(filtro, false));
        return l;
    }
};

TEST_F(DialoghiMansioniReparto, SingleJobRoleNeedsAChoice)
{
    TF_GestioneRepartoMansioneSingola d;
    ASSERT_TRUE(d.Carica(0));
    EXPECT_EQ(d.MLCB_Mansione->currentIndex(), -1);
    // The slot is called directly on a dialog that was never opened, so no armed click is needed:
    // the refusal shows in the result and in the captured message.
    d.I_ConfermaClick();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Mansione non impostata.\r\n"_qs});

    TR_Rep_Mansioni riga(core::tstrInsert, db());
    {
        const auto timer = test::SulDialogo<TF_GestioneRepartoMansioneSingola>([](auto &dialogo) {
            dialogo.MLCB_Mansione->setCurrentIndex(dialogo.MLCB_Mansione->findText(u"AUTISTA"_qs));
            dialogo.I_Conferma->click();
        });
        ASSERT_TRUE(ApriRepartoMansioneSingola(riga));
    }
    EXPECT_EQ(riga.GetCOD_MAN(), 4);
}

TEST_F(DialoghiMansioniReparto, JobRoleCheckListReplacesTheJobRoles)
{
    auto mansioni = Righe<TRL_Rep_Mansioni>();
    {
        const auto timer = test::SulDialogo<TF_GestioneRepartoMansioniMultipla>([](auto &d) {
            ASSERT_EQ(core::ElementiSpuntati(d.ChLB_Mansioni).size(), 1);
            d.ChLB_Mansioni->findItems(u"AUTISTA"_qs, Qt::MatchExactly).front()->setCheckState(Qt::Checked);
            d.I_Conferma->click();
        });
        ASSERT_TRUE(ApriRepartoMansioniMultipla(*mansioni, 1, 4));
    }
    // The new job role 4 stands before the stored job role 1, so the list does not follow the
    // codes.
    ASSERT_EQ(mansioni->Conta(), 2);
    EXPECT_EQ(mansioni->Elemento(0)->GetCOD_MAN(), 4);
    EXPECT_EQ(mansioni->Elemento(0)->GetStato(), core::tstrInsert);
    EXPECT_EQ(mansioni->Elemento(1)->GetCOD_MAN(), 1);
    {
        const auto timer = test::SulDialogo<TF_GestioneRepartoMansioniMultipla>([](auto &d) {
            for (int i = 0; i < d.ChLB_Mansioni->count(); ++i)
                d.ChLB_Mansioni->item(i)->setCheckState(Qt::Unchecked);
            // Confirming with nothing ticked is accepted and empties the list, including the row
            // that was only waiting to be inserted.
            d.I_Conferma->click();
        });
        ASSERT_TRUE(ApriRepartoMansioniMultipla(*mansioni, 1, 4));
    }
    EXPECT_EQ(mansioni->Conta(), 0);
}

TEST_F(DialoghiMansioniReparto, TenPairsShowTheFirstTenAndKeepTheOthers)
{
    // Job role 1 gets twelve rows; its second stays "Periodica".
    QString script = u"DELETE FROM REP_MAN_PRG_SRV_SAN;\n"_qs;
    // Six exams by two periodicities give twelve rows. n is 1 only for exam 100 with periodicity
    // 2, so exactly one row carries R.
    int n = 0;
    for (int esame : {100, 101, 102, 103, 104, 105})
        for (int scadenza : {1, 2}) {
            script += u"INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) "
                      "VALUES (4, 1, %1, %2, 1, '%3');\n"_qs.arg(esame)
                          .arg(scadenza)
                          .arg(n == 1 ? u"R"_qs : QString());
            ++n;
        }
    t.Esegui(script);
    auto programma = Righe<TRL_Rep_Man_Prg_Srv_San>();
    ASSERT_EQ(programma->Conta(), 12);
    {
        const auto timer = test::SulDialogo<TF_PSSMultipla>([](auto &d) {
            EXPECT_EQ(d.windowTitle(), u"Programma Sorveglianza Sanitaria della Mansione"_qs);
            // Index 9 is the tenth pair: if it is filled, the twelve rows have used up the ten
            // places and two stay out of sight.
            EXPECT_FALSE(d.Coppie.MLCB_Esame[9]->currentText().isEmpty());
            d.I_Conferma->click();
        });
        ASSERT_TRUE(ApriRepartoPSSMultipla(*programma, 1, 4, 1));
    }
    ASSERT_EQ(programma->Conta(), 12);
    int periodiche = 0;
    for (int i = 0; i < programma->Conta(); ++i)
        periodiche += programma->Elemento(i)->GetTIP_VIM() == 2 ? 1 : 0;
    EXPECT_EQ(periodiche, 1);

    // A pair changed into one the job role has already is not added twice.
    {
        const auto timer = test::SulDialogo<TF_PSSMultipla>([](auto &d) {
            d.Coppie.MLCB_Esame[0]->setCurrentIndex(d.Coppie.MLCB_Esame[1]->currentIndex());
            d.Coppie.MLCB_Scadenza[0]->setCurrentIndex(d.Coppie.MLCB_Scadenza[1]->currentIndex());
            d.I_Conferma->click();
        });
        // Ten shown pairs with one repeated leave nine, and the two that are not shown bring the
        // total to 11.
        ASSERT_TRUE(ApriRepartoPSSMultipla(*programma, 1, 4, 1));
    }
    EXPECT_EQ(programma->Conta(), 11);
}

TEST_F(DialoghiMansioniReparto, RisksThatStayTickedKeepTheirValues)
{
    auto rischi = Righe<TRL_Rep_Man_Ris>();
    {
        const auto timer = test::SulDialogo<TF_RischiMultipla>([](auto &d) {
            EXPECT_EQ(d.windowTitle(), u"Rischi per la Mansione"_qs);
            d.ChLB_Rischi->findItems(u"POLVERI"_qs, Qt::MatchExactly).front()->setCheckState(Qt::Checked);
            d.I_Conferma->click();
        });
        ASSERT_TRUE(ApriRepartoRischiMultipla(*rischi, 1, 4, 1));
    }
    ASSERT_EQ(rischi->Conta(), 2);
    EXPECT_EQ(rischi->Elemento(0)->GetCOD_RIS(), 5);
    // The click script touches neither value nor note, so both can only come from the row loaded
    // before the dialog opened.
    EXPECT_EQ(rischi->Elemento(0)->GetVAL_RIS(), u"85"_qs);
    EXPECT_EQ(rischi->Elemento(0)->GetNOT_RIS(), u"rumore"_qs);
    EXPECT_EQ(rischi->Elemento(1)->GetCOD_RIS(), 6);
    // The added risk must also carry the department and job role it was opened for, not just its
    // own code.
    EXPECT_EQ(rischi->Elemento(1)->GetCOD_REP(), 4);
    EXPECT_EQ(rischi->Elemento(1)->GetCOD_MAN(), 1);
}

} // namespace
