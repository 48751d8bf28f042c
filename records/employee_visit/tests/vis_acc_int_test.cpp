/*
 * Checks the rows of VIS_ACC_INT that tie a supplementary examination to a visit of a company. One
 * test sends the record through the shared save and reload check; the others use
 * CollegaAccertamento and ScollegaAccertamento and then read the result through the list or a row
 * count. Visit numbers repeat between companies, so a link is identified by company, visit and
 * examination together.
 */
#include "records/employee_visit/vis_acc_int.h"

#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "tests/support/attese.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using test::PerVisita;

namespace {

using AccInt = test::DipendentiVisiteTest;

TEST_F(AccInt, RecordMakesTheRoundTrip)
{
    // The first function fills the record, the second changes the examination code, and the third
    // reloads by visit and company.
    test::ProvaSalvataggio(test::CasoDi<TR_Vis_Acc_Int, TRL_Vis_Acc_Int>(
                               "TR_Vis_Acc_Int", u"VIS_ACC_INT"_qs,
                               [](TR_Vis_Acc_Int &a) {
                                   a.SetCOD_AZI(1);
                                   a.SetCOD_VIS(51);
                                   a.SetCOD_ACC_INT(52);
                               },
                               [](TR_Vis_Acc_Int &a) { a.SetCOD_ACC_INT(53); },
                               [](TRL_Vis_Acc_Int &l, const TR_Vis_Acc_Int &a) {
                                   return l.Carica(PerVisita(a.GetCOD_VIS(), a.GetCOD_AZI()));
                               }),
                           t, db());
}

TEST_F(AccInt, LinksAreBoundInsertedLoadedAndDeletedPerVisit)
{
    for (const int accertamento : {52, 53})
        VORKAN_ASSERT_OK(CollegaAccertamento(1, 51, accertamento, db()));
    VORKAN_ASSERT_OK(CollegaAccertamento(2, 51, 60, db()));
    // A repeated link is accepted and adds a second row, so the list below holds 52 twice.
    VORKAN_ASSERT_OK(CollegaAccertamento(1, 51, 52, db())); // stored twice

    TRL_Vis_Acc_Int lista(db());
    ASSERT_TRUE(lista.Carica(PerVisita(51, 1)));
    QList<int> codici = lista.CodiciAccertamenti();
    // The load is given no order, so the codes are sorted before they are compared.
    std::sort(codici.begin(), codici.end());
    EXPECT_EQ(codici, QList<int>({52, 52, 53}));
    EXPECT_FALSE(lista.Carica(PerVisita(99, 1)));
    // A visit with no links makes Carica return false; the empty error text tells this apart from
    // a failure.
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());

    // Both copies of the link go; the other link and the other company's stay.
    VORKAN_ASSERT_OK(ScollegaAccertamento(1, 51, 52, db()));
    ASSERT_TRUE(lista.Carica(PerVisita(51, 1)));
    EXPECT_EQ(lista.CodiciAccertamenti(), QList<int>({53}));
    // Left are examination 53 of company 1 and examination 60 of company 2.
    EXPECT_EQ(t.Conta(u"VIS_ACC_INT"_qs), 2);
    VORKAN_ASSERT_OK(ScollegaAccertamento(1, 51, 52, db())); // already gone

    // A zero in any of the three codes is refused with a message, and the count of 2 below shows
    // that nothing was written.
    for (const auto &[azienda, visita, accertamento] : {std::tuple{0, 51, 52}, {1, 0, 52}, {1, 51, 0}}) {
        const Esito e = CollegaAccertamento(azienda, visita, accertamento, db());
        EXPECT_FALSE(e.ok);
        EXPECT_FALSE(e.messaggio.isEmpty());
    }
    EXPECT_EQ(t.Conta(u"VIS_ACC_INT"_qs), 2);
}

TEST_F(AccInt, LinksJoinTheCallersUnitOfWork)
{
    {
        UnitOfWork lavoro(db());
        VORKAN_ASSERT_OK(CollegaAccertamento(1, 51, 52, db()));
        // The count is 0 although the link call succeeded, so the call did not commit on its own
        // and left that to the caller's unit of work.
        EXPECT_EQ(t.Conta(u"VIS_ACC_INT"_qs), 0); // not committed yet
        lavoro.Rollback();
    }
    EXPECT_EQ(t.Conta(u"VIS_ACC_INT"_qs), 0);
    {
        UnitOfWork lavoro(db());
        VORKAN_ASSERT_OK(CollegaAccertamento(1, 51, 52, db()));
        ASSERT_TRUE(lavoro.Commit());
    }
    EXPECT_EQ(t.Conta(u"VIS_ACC_INT"_qs), 1);
}

} // namespace
