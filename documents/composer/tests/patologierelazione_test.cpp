/*
 * Checks the summary of illnesses, from visit records added per employee to the finished report
 * lines. ConteggioPatologie collects the records under an employee number and
 * TestoRiepilogoPatologie turns the counts into text, so each test adds first and compares
 * afterwards.
 */
#include "documents/composer/patologierelazione.h"

#include "records/employee_visit/vis_normopatologie.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using records::TR_Vis_Normopatologia;

namespace {

// The lines that open the summary whether or not anything was counted; the expected texts are
// built on top of them.
QStringList Intestazione()
{
    return {QString(), QString(), RigaAsterischi(), u"  Patologie"_qs, RigaAsterischi()};
}

TEST(PatologieRelazione, NoCountsWritesTheHeadingAlone)
{
    ConteggioPatologie c;
    // A record with no illness set adds nothing, so no group follows the heading.
    c.Aggiungi(1, TR_Vis_Normopatologia(core::tstrInsert));
    EXPECT_EQ(TestoRiepilogoPatologie(c), Intestazione());
    EXPECT_EQ(RigaAsterischi(), u"  "_qs + QString(69, u'*'));
}

TEST(PatologieRelazione, EmployeesCountOnceAndSidesOnTheirOwnLine)
{
    ConteggioPatologie c;
    TR_Vis_Normopatologia asma(core::tstrInsert);
    asma.SetASMA(true);
    TR_Vis_Normopatologia tunnel(core::tstrInsert);
    // The number selects the sides shown in the label: 3 prints (dx/sx), while the 2 given to the
    // meniscus below prints (sx).
    tunnel.SetTUN_CAR(3);
    tunnel.SetCAL_REN(true);
    TR_Vis_Normopatologia menisco(core::tstrInsert);
    menisco.SetMENISCE(2);
    // Asthma on two visits of employee 1 counts once; a namesake is another employee.
    c.Aggiungi(1, asma);
    c.Aggiungi(1, asma);
    c.Aggiungi(2, asma);
    // Employee 2 now has asthma from one record and two more illnesses from another; each is
    // counted once.
    c.Aggiungi(2, tunnel);
    c.Aggiungi(3, menisco);
    // Only groups with a count appear, each after a blank line. The tunnel syndrome and the kidney
    // stones come from the same record but land in different groups.
    const QStringList attese = Intestazione() + QStringList{
                                                   QString(),
                                                   u"   APPARATO RESPIRATORIO"_qs,
                                                   u"      Asma                            nr.  2"_qs,
                                                   QString(),
                                                   u"   APPARATO OSTEO-MUSCOLARE"_qs,
                                                   u"      Sindrome tunnel carpale (dx/sx) nr.  1"_qs,
                                                   u"      Meniscectomia (sx)              nr.  1"_qs,
                                                   QString(),
                                                   u"   APPARATO UROGENITALE"_qs,
                                                   u"      Calcolosi renale                nr.  1"_qs,
                                               };
    EXPECT_EQ(TestoRiepilogoPatologie(c), attese);
}

TEST(PatologieRelazione, CountsInThreeCharacters)
{
    ConteggioPatologie c;
    TR_Vis_Normopatologia p(core::tstrInsert);
    p.SetCOLON_IRR(true);
    p.SetIPE_ART(true);
    TR_Vis_Normopatologia colon(core::tstrInsert);
    colon.SetCOLON_IRR(true);
    // Employees 0 to 11 have both illnesses and 12 to 104 only the colon one, which gives 12 and
    // 12 + 93 = 105. Three digits fill the field, so no blank is left after "nr.".
    for (int i = 0; i < 105; ++i)
        c.Aggiungi(i, i < 12 ? p : colon);
    const QStringList testo = TestoRiepilogoPatologie(c);
    EXPECT_TRUE(testo.contains(u"      Ipertensione arteriosa          nr. 12"_qs));
    EXPECT_EQ(testo.last(), u"      Colon irritabile                nr.105"_qs);
}

} // namespace
