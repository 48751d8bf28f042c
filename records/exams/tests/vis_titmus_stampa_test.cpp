// The bookmark values of the Titmus document.
#include "records/exams/vis_titmus.h"

#include "records/exams/tests/vistaditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class TitmusStampa : public test::ProvaVista
{
protected:
    // The parameters let a test point the record at a visit and company that do not exist.
    std::unique_ptr<TR_Vis_Titmus> Nuovo(int visita = 120, int azienda = 7)
    {
        auto r = std::make_unique<TR_Vis_Titmus>(tstrInsert, db());
        r->SetCOD_VIS(visita);
        r->SetCOD_AZI(azienda);
        return r;
    }
    // Keeps only the ticked boxes, which are the lines that carry the value X.
    static QStringList Marcati(const QStringList &righe) { return righe.filter(u"=X"_qs); }
};

TEST_F(TitmusStampa, NewRecordGivesTheAlwaysPresentLinesOnly)
{
    QStringList righe;
    Nuovo()->ValoriStampa(false, righe, u"a digiuno"_qs);
    EXPECT_TRUE(Marcati(righe).isEmpty());
    // The whole list is compared with the data file, so a line added, dropped or moved in the
    // document fails here.
    EXPECT_EQ(righe, test::RigheDati("titmus_stampa.txt"));

    // The practice's town, and a second call appending the lines again.
    QStringList due;
    auto r = Nuovo();
    r->ValoriStampa(true, due, {});
    r->ValoriStampa(true, due, {});
    // ValoriStampa appends to the list it is given and does not clear it, so two calls give twice
    // the lines.
    ASSERT_EQ(due.size(), 2 * righe.size());
    EXPECT_EQ(due.filter(u"comuneStampa="_qs), QStringList(2, u"comuneStampa=Oristano"_qs));
}

TEST_F(TitmusStampa, PositionsAndFlagsGiveTheirOwnKeys)
{
    // List positions count from 0 while the keys count from 1: position 1 gives ste2, position 11
    // gives osx12 and position 14 gives fol15. The last colour position, 6, produces no mark,
    // while position 5 gives the letter f.
    const struct {
        void (*imposta)(TR_Vis_Titmus &);
        QStringList attese;
    } casi[] = {
        {[](TR_Vis_Titmus &r) { r.GetTV_STE_VALORI()[1] = true; }, {u"TV_Fste2sx=X"_qs}},
        {[](TR_Vis_Titmus &r) { r.GetTL_STE_VALORI()[1] = true; }, {u"TL_ste2sx=X"_qs}},
        {[](TR_Vis_Titmus &r) { r.SetTI_DIS_2666(true); }, {u"TI_dis2566=X"_qs}},
        {[](TR_Vis_Titmus &r) { r.GetTL_COL_VALORI()[6] = r.GetTV_COL_VALORI()[6] = true; }, {}},
        {[](TR_Vis_Titmus &r) { r.GetTV_COL_VALORI()[5] = true; }, {u"TV_colf=X"_qs}},
        {[](TR_Vis_Titmus &r) { r.GetTI_OSX_VALORI()[11] = r.GetTL_FOL_VALORI()[14] = true; },
         {u"TL_fol15=X"_qs, u"TI_osx12=X"_qs}},
        {[](TR_Vis_Titmus &r) { r.SetCV_TSX_45(true), r.SetVISUS_DIF_G(true); },
         {u"CV_tsxnasale45=X"_qs, u"VI_difgrave=X"_qs}},
    };
    for (const auto &c : casi) {
        auto r = Nuovo();
        c.imposta(*r);
        QStringList righe;
        r->ValoriStampa(false, righe, {});
        // The exact list is compared, so a stray extra mark fails too. Marks come in document
        // order, with TL_fol15 ahead of TI_osx12.
        EXPECT_EQ(Marcati(righe), c.attese);
    }

    // These fields print a value instead of a mark: the number itself, a yes in words, and the
    // description of lens type 5.
    auto r = Nuovo();
    r->SetTL_AB_VISUS(8);
    r->SetOCCHIALI(true);
    r->SetTIPO_OCCHIALI(5);
    QStringList righe;
    r->ValoriStampa(false, righe, {});
    for (const QString &attesa : {u"TL_abvisus=8"_qs, u"occhiali=Sì"_qs, u"tipoocchiali=Presbiopia"_qs})
        EXPECT_TRUE(righe.contains(attesa)) << attesa.toStdString();
}

TEST_F(TitmusStampa, MissingVisitAndCompanyGiveEmptyValues)
{
    QStringList righe;
    Nuovo(999, 55)->ValoriStampa(false, righe, {});
    // Takes the closing lines from notevisita onwards. Doctor and practice lines are still filled,
    // while those drawn from the missing visit and company keep their key with an empty value.
    const QStringList documento = righe.mid(righe.indexOf(u"notevisita="_qs));
    EXPECT_EQ(documento,
              QStringList({u"notevisita="_qs, u"datavisita="_qs, u"nomedottore=Mario Rossi"_qs,
                           u"specializzazione=Medico del lavoro"_qs, u"secondariga=Studio associato"_qs,
                           u"nomeazienda="_qs, u"comuneStampa="_qs, u"firmadottore=Dr. "_qs}));
}

} // namespace
