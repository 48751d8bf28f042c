// The bookmark values of the Visiotest document.
#include "records/exams/vis_visiotest.h"

#include "records/exams/tests/vistaditest.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class VisiotestStampa : public test::ProvaVista
{
protected:
    std::unique_ptr<TR_Vis_Visiotest> Nuovo(int visita = 120)
    {
        auto r = std::make_unique<TR_Vis_Visiotest>(tstrInsert, db());
        r->SetCOD_VIS(visita);
        r->SetCOD_AZI(7);
        return r;
    }
    static QStringList Con(const QStringList &righe, const char16_t *parte)
    {
        return righe.filter(QString::fromUtf16(parte));
    }
    static QString Spazi(int n) { return QString(n, u' '); }
};

TEST_F(VisiotestStampa, PhoriaGivesTheMarkerAndTheThreeLineScale)
{
    auto r = Nuovo();
    r->SetTL_FO_TEST(u"A2"_qs);
    r->SetTV_FO_TEST(u"-1"_qs);
    r->SetTI_FO_TEST(u"=3"_qs);
    QStringList righe;
    r->ValoriStampa(false, righe, false);
    const QString crlf = u"\r\n"_qs;
    // The digit of the code picks the key's suffix and the scale row, the sign before it the
    // column of the O. A2 puts 7 blanks before the marker and, in row 2, 10 blanks after the
    // digit. With -1 the O falls left of the digit: 1 blank, the O, 5 blanks, then the 1.
    EXPECT_EQ(
        Con(righe, u"_FOR_"),
        QStringList(
            {u"TL_FOR_2="_qs + Spazi(7) + u'O',
             u"TL_FOR_FR="_qs + Spazi(9) + u'1' + crlf + Spazi(9) + u'2' + Spazi(10) + u'O' + crlf + Spazi(9) + u'3',
             u"TV_FOR_1="_qs + Spazi(1) + u'O',
             u"TV_FOR_FR="_qs + Spazi(1) + u'O' + Spazi(5) + u'1' + crlf + Spazi(9) + u'2' + crlf + Spazi(9) + u'3',
             u"TI_FOR_3="_qs + Spazi(48) + u'O',
             u"TI_FOR_FR="_qs + Spazi(9) + u'1' + crlf + Spazi(9) + u'2' + crlf + Spazi(9) + u'3' + Spazi(165)
                 + u'O'}));

    // An unknown letter takes the positions 0 at every distance; no row, no keys.
    auto z = Nuovo();
    z->SetTL_FO_TEST(u"Z2"_qs);
    // Row 4 is outside the rows 1 to 3 and a lone A has no row, so neither TV nor TI adds a line;
    // only Z2 above prints.
    z->SetTV_FO_TEST(u"A4"_qs);
    z->SetTI_FO_TEST(u"A"_qs);
    righe.clear();
    z->ValoriStampa(false, righe, false);
    EXPECT_EQ(
        Con(righe, u"_FOR_"),
        QStringList({u"TL_FOR_2=O"_qs,
                     u"TL_FOR_FR="_qs + Spazi(9) + u'1' + crlf + u'O' + Spazi(5) + u'2' + crlf + Spazi(9) + u'3'}));
    // Position 3 puts 2 blanks before the O; a negative one puts none, as the marker shows.
    EXPECT_EQ(ScalaVisiotest(4, 3), Spazi(2) + u'O' + Spazi(5) + u'4');
    EXPECT_EQ(MarcatoreVisiotest(-3), u"O"_qs);
}

TEST_F(VisiotestStampa, TestsGiveTheirKeysInOrder)
{
    auto r = Nuovo();
    // A correction of 3 ticks both VLOD and VVOD, one of 2 only the VV key of its eye.
    r->SetCORREZ_OD(3);
    r->SetCORREZ_OS(2);
    r->SetTL_OD_ASTI(u"SNS"_qs);
    // An S ticks the key of its place: places 1, 2 and 12 give 57, 16 and 9_6. In the stereo texts
    // the place gives the number and the letter the suffix, so AB gives 1A and 2B, while the x of
    // xC gives nothing.
    r->SetTL_PC_TEST(u"SSNNNNNNNNNS"_qs);
    r->SetTV_PC_TEST(u"NNS"_qs);
    r->SetTL_BI_STER(u"AB"_qs);
    r->SetTI_BI_STER(u"xC"_qs);
    r->SetTL_OD_TEST(8);
    r->SetTV_BI_TEST(7);
    r->SetTI_AM_TEST(3);
    r->SetCV_OR_OD(75);
    r->SetCV_OR_OS(-1);
    r->SetTI_OS_IPER(true);
    QStringList righe;
    r->ValoriStampa(false, righe, false);
    EXPECT_EQ(righe.filter(u"=X"_qs),
              QStringList({u"VLOD=X"_qs, u"VVOD=X"_qs, u"VVOS=X"_qs, u"TL_ODX_Test_8=X"_qs, u"TL_ODX_Asti_1=X"_qs,
                           u"TL_ODX_Asti_3=X"_qs, u"TL_BIN_Ster_1A=X"_qs, u"TL_BIN_Ster_2B=X"_qs, u"TL_PC_57=X"_qs,
                           u"TL_PC_16=X"_qs, u"TL_PC_9_6=X"_qs, u"TV_PC_74=X"_qs, u"TI_OSX_Iter=X"_qs,
                           u"TI_BIN_Ster_2C=X"_qs, u"TI_AME_U=X"_qs, u"CV_OSX_N=X"_qs}));
    // An empty vision conclusion has no line, an empty field conclusion has one.
    EXPECT_TRUE(Con(righe, u"TL_TV_conclusioni").isEmpty());
    EXPECT_EQ(Con(righe, u"TL_TI_conclusioni"), QStringList{u"TL_TI_conclusioni="_qs});
}

TEST_F(VisiotestStampa, FullListWithTheHeadingMatchesTheGoldenList)
{
    auto r = Nuovo();
    r->SetTIPO_DIF(6);
    r->SetUSA_LENTI(true);
    r->SetLENTI_TIPO(4);
    r->SetULT_CON(u"2022"_qs);
    r->SetOSSERVAZ(u"nessuna"_qs);
    r->SetVISIONE_VI(1);
    r->SetCONC_VISIO(u"idoneo"_qs);
    r->SetVISIONE_CV(2);
    r->SetCONC_CV(u"ridotto"_qs);
    r->SetCV_OR_OD(90);
    QStringList righe;
    r->ValoriStampa(false, righe, true);
    // The signature picture lies in the test's own folder.
    for (QString &riga : righe) {
        // A line break inside a value is spelled out, so that one entry stays one line of the data
        // file.
        riga.replace(u"\r\n"_qs, u"\\r\\n"_qs);
        // 21 is the length of the key with its equals sign, so mid(21) is the path, of which only
        // the file name is compared.
        if (riga.startsWith(u"immagineFirmaDottore="_qs))
            riga = u"immagineFirmaDottore="_qs + QFileInfo(riga.mid(21)).fileName();
    }
    EXPECT_EQ(righe, test::RigheDati("visiotest_stampa.txt"));
}

TEST_F(VisiotestStampa, HeadingFollowsThePrintDateAndAMissingEmployee)
{
    // The choice is global; the fixture's TearDown sets it back to today's date for the next test.
    SceltaDataStampa = TSceltaDataStampa::DataVuota;
    QStringList righe;
    Nuovo()->ValoriStampa(false, righe, true);
    // Without a date only the joining blank is left before the town.
    EXPECT_EQ(Con(righe, u"dataLuogoVisita="), QStringList{u"dataLuogoVisita= ASSEMINI"_qs});

    // Visit 121 has no date and its employee is missing.
    SceltaDataStampa = TSceltaDataStampa::DataVisitaMedica;
    righe.clear();
    Nuovo(121)->ValoriStampa(true, righe, true);
    EXPECT_EQ(righe.first(), u"dataVisita="_qs);
    EXPECT_TRUE(Con(righe, u"nomedipendente").isEmpty());
    // The company and the doctor do not depend on the employee, so their lines are still filled.
    // The comparison is with whole lines, which proves the first three values empty.
    for (const QString &attesa : {u"comuneStampa="_qs, u"datiDipendente="_qs, u"dataLuogoVisita= "_qs,
                                  u"nomeazienda=Officine Sarde"_qs, u"firmadottore=Dr. Mario Rossi"_qs})
        EXPECT_TRUE(righe.contains(attesa)) << attesa.toStdString();
}

} // namespace
