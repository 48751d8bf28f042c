/*
 * Checks a visit's ionising-radiation record in two directions: the values it writes to and loads
 * from its table, and the bookmark lines it supplies for a document. Riempi provides one fully
 * filled record, used both for the database round trip and for the complete list of lines. The
 * bookmark tests need no stored row; they build a record in memory and pass it through Segnalibri.
 * They run once per locale of the parameterised fixture, since decimal commas and dates must come
 * out the same in all of them.
 */
#include "records/employee_visit/vis_radion.h"

#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "tests/support/attese.h"
#include "tests/support/localediprova.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using test::PerVisita;

namespace {

// The three yes/no fields are numbers with three states: 1 is stored as 'S', 2 as 'N', and 0 means
// not set. Both answers occur here, 1 for IRR_EXT and 2 for IRR_INT.
void Riempi(TR_Vis_RadIon &r)
{
    r.SetCOD_VIS(61);
    r.SetCOD_AZI(1);
    r.SetIRR_EXT(1);
    // The blanks and the line end are there on purpose: the table keeps the text as it is, while
    // the bookmark line shows it trimmed, as "mani".
    r.SetIRR_EXT_TXT(u"  mani\r\n"_qs);
    r.SetIRR_INT(2);
    r.SetIRR_INT_TXT(u"nessuna"_qs);
    r.SetCLASSIFICAZ(u"A"_qs);
    r.SetESP_PRE_RAI(1);
    r.SetESP_TOTALE(12.5);
    r.SetESP_ACCIDEN(0.5);
    // A dose of zero is stored as 0 but gives a bookmark line with no value, so one field of the
    // full record covers that case.
    r.SetESP_EMERGEN(0);
    r.SetESP_AUT_SPE(100);
    r.SetDOS_ACC_COT(u"cristallino"_qs);
    r.SetDOS_ACC_COV(2.25);
    r.SetDOS_EFF_IMT(u"impegnata"_qs);
    r.SetDOS_EFF_IMV(0.75);
    // Day and month are both below 13, so a swap would go unnoticed as an invalid date but not in
    // the comparisons: the table form is 03/04/2022, month first, and the document form
    // 04/03/2022, day first.
    r.SetDAT_INCORPO(QDate(2022, 3, 4));
    r.SetIDONEITA(u"I"_qs);
    r.SetMESI_VAL_ID(12);
    r.SetIRR_EXT_TIP(u"I"_qs);
    r.SetESP_PRE_RAI_TXT(u"ospedale 2010-2015"_qs);
    r.SetESP_TRA_MED_TXT(u"TAC 2019"_qs);
    r.SetCON_ESP_ALT_DAT(u"clinica privata"_qs);
    r.SetALT_NOT(u"altre"_qs);
    r.SetNOT_IDO_RAD_ION(u"con dosimetro"_qs);
    r.SetDAT_GIU_RAD_ION(QDate(2023, 6, 15));
    r.SetDAT_TRS_GIU_RAD_ION(QDate(2023, 6, 20));
    r.SetMEZ_TRS_GIU_RAD_ION(u"PEC"_qs);
    r.SetPER_RIF(u"2022"_qs);
}

using RadIon = test::DipendentiVisiteTest;

TEST_F(RadIon, FillsItsColumnsInOrderAndMakesTheRoundTrip)
{
    TR_Vis_RadIon record(tstrInsert, db());
    Riempi(record);
    // This longer value replaces the one from Riempi for the comparison of written values alone.
    // The save test below fills its own record through Riempi.
    record.SetMEZ_TRS_GIU_RAD_ION(QString(60, u'm')); // cut to the column's 50
    EXPECT_EQ(test::ValoriScritti(record),
              QStringList({u"COD_VIS=61"_qs,
                           u"COD_AZI=1"_qs,
                           u"IRR_EXT='S'"_qs,
                           u"IRR_EXT_TXT='  mani\r\n'"_qs,
                           u"IRR_INT='N'"_qs,
                           u"IRR_INT_TXT='nessuna'"_qs,
                           u"CLASSIFICAZ='A'"_qs,
                           u"ESP_PRE_RAI='S'"_qs,
                           u"ESP_TOTALE=12.5"_qs,
                           u"ESP_ACCIDEN=0.5"_qs,
                           u"ESP_EMERGEN=0"_qs,
                           u"ESP_AUT_SPE=100"_qs,
                           u"DOS_ACC_COT='cristallino'"_qs,
                           u"DOS_ACC_COV=2.25"_qs,
                           u"DOS_EFF_IMT='impegnata'"_qs,
                           u"DOS_EFF_IMV=0.75"_qs,
                           u"DAT_INCORPO='03/04/2022'"_qs,
                           u"IDONEITA='I'"_qs,
                           u"MESI_VAL_ID=12"_qs,
                           u"IRR_EXT_TIP='I'"_qs,
                           u"ESP_PRE_RAI_TXT='ospedale 2010-2015'"_qs,
                           u"ESP_TRA_MED_TXT='TAC 2019'"_qs,
                           u"CON_ESP_ALT_DAT='clinica privata'"_qs,
                           u"ALT_NOT='altre'"_qs,
                           u"NOT_IDO_RAD_ION='con dosimetro'"_qs,
                           u"DAT_GIU_RAD_ION='06/15/2023'"_qs,
                           u"DAT_TRS_GIU_RAD_ION='06/20/2023'"_qs,
                           u"MEZ_TRS_GIU_RAD_ION='"_qs + QString(50, u'm') + u"'"_qs,
                           u"PER_RIF='2022'"_qs}));

    test::ProvaSalvataggio(test::CasoDi<TR_Vis_RadIon, TRL_Vis_RadIon>(
                               "TR_Vis_RadIon", u"VIS_RAD_ION"_qs, Riempi,
                               [](TR_Vis_RadIon &r) {
                                   // The changes go mostly towards empty: a flag back to not set,
                                   // an invalid date and null texts. Clearing a field is thus
                                   // covered by the update as well as filling it.
                                   r.SetIRR_EXT(0);
                                   r.SetCLASSIFICAZ(u"B"_qs);
                                   r.SetESP_TOTALE(3.5);
                                   r.SetDAT_INCORPO(QDate());
                                   r.SetIDONEITA(QString());
                                   r.SetALT_NOT(QString());
                               },
                               [](TRL_Vis_RadIon &l, const TR_Vis_RadIon &r) {
                                   return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
                               }),
                           t, db());
}

TEST_F(RadIon, NewRecordStoresEmptyFlagsZeroDosesAndTheZeroDate)
{
    TR_Vis_RadIon r(tstrInsert, db());
    r.SetCOD_VIS(62);
    r.SetCOD_AZI(1);
    VORKAN_ASSERT_OK(SalvaRecord(&r, false, false), r);
    const QString riga = u" FROM VIS_RAD_ION WHERE COD_VIS = 62"_qs;
    // The brackets make the blanks visible: each flag that was not set is stored as one blank. A
    // NULL among them would turn the whole expression to NULL and fail the comparison.
    EXPECT_EQ(t.Scalare(u"SELECT '[' || IRR_EXT || IRR_INT || ESP_PRE_RAI || ']'"_qs + riga).toString(), u"[   ]"_qs);
    EXPECT_EQ(
        t.Scalare(u"SELECT ESP_TOTALE + ESP_ACCIDEN + ESP_EMERGEN + ESP_AUT_SPE + DOS_ACC_COV + DOS_EFF_IMV"_qs + riga)
            .toDouble(),
        0.0);
    // An invalid date is stored as 12/30/1899 and not as NULL, and it loads as an invalid date
    // again, as checked at the end of this test. The comparison is left to the database, so it
    // doesn't depend on how a date is turned into text.
    for (const char *data : {"DAT_INCORPO", "DAT_GIU_RAD_ION", "DAT_TRS_GIU_RAD_ION"})
        EXPECT_EQ(
            t.Scalare(u"SELECT COUNT(*)"_qs + riga + u" AND "_qs + QString::fromLatin1(data) + u" = '12/30/1899'"_qs)
                .toInt(),
            1)
            << data;

    // Another visit: the exactly-one load fails and leaves the list empty.
    TRL_Vis_RadIon lista(db());
    EXPECT_FALSE(lista.CaricaPerVisita(PerVisita(63, 1), true));
    EXPECT_EQ(lista.Conta(), 0);
    // The load must succeed before the test goes on, because the current record is dereferenced
    // right after it.
    ASSERT_TRUE(lista.CaricaPerVisita(PerVisita(62, 1), true));
    const TR_Vis_RadIon *caricato = lista.GetCorrente();
    EXPECT_EQ(caricato->GetIRR_EXT(), 0);
    EXPECT_FALSE(caricato->GetDAT_INCORPO().isValid());
    EXPECT_TRUE(caricato->GetCLASSIFICAZ().isEmpty());
}

// The document values do not follow the machine's locale.
using RadIonSegnalibri = test::InOgniLocale<test::DipendentiVisiteTest>;
// Tests declared with TEST_P run only for an instantiated suite, so the three bookmark tests below
// depend on this line.
VORKAN_IN_OGNI_LOCALE(RadIonSegnalibri);

QStringList Segnalibri(const TR_Vis_RadIon &r)
{
    // The seed line shows that the lines are appended. If PopolaSegnalibri cleared the list or
    // inserted at the front, removeFirst would take away a real line and the callers' comparisons
    // would fail.
    QStringList righe{u"prima=1"_qs}; // lines already there stay first
    r.PopolaSegnalibri(righe);
    righe.removeFirst();
    return righe;
}

TEST_P(RadIonSegnalibri, NewRecordGivesTheNineteenLinesAndNoMark)
{
    // Lines for texts, doses and dates appear even when their value is empty. Lines with a mark
    // appear only when their condition holds, so a new record has none of them.
    const TR_Vis_RadIon r(tstrInsert, db());
    EXPECT_EQ(Segnalibri(r),
              QStringList({u"irradiazioneEsternaTesto="_qs, u"irradiazioneInternaTesto="_qs,
                           u"esposizioniPrecedentiTesto="_qs, u"periodoEsposizione="_qs, u"espTotmSv="_qs,
                           u"espAccmSv="_qs, u"espEmemSv="_qs, u"espsoggAutSv="_qs, u"doseAccParteDelCorpoTesto="_qs,
                           u"doseAccParteDelCorpomSv="_qs, u"doseEffImpTesto="_qs, u"doseEffImpmSv="_qs,
                           u"dataIncorporazione="_qs, u"esposizioneTrattamentiMedici="_qs, u"altreNotizie="_qs,
                           u"modalitaInvioGiudizioRIalDL="_qs, u"condizioniIdoneitaRI="_qs,
                           u"contemporaneaEsposizioneRischioRI="_qs, u"dataEspressioneGiudizioRI="_qs}));
}

TEST_P(RadIonSegnalibri, FullRecordGivesEveryLineInOrder)
{
    TR_Vis_RadIon r(tstrInsert, db());
    Riempi(r);
    // The 24 lines are the 19 of a new record plus five marks, each placed among the lines of its
    // own subject. IRR_INT is 2, so its text line is there without a mark, and the transmission
    // date set by Riempi appears in no line.
    EXPECT_EQ(Segnalibri(r),
              QStringList({u"irradiazioneEsterna=X"_qs,
                           u"irradiazioneEsternaCorpoIntero=X"_qs,
                           u"irradiazioneEsternaTesto=mani"_qs,
                           u"irradiazioneInternaTesto=nessuna"_qs,
                           u"classeA=X"_qs,
                           u"irradiazioniPrecedentiSi=X"_qs,
                           u"esposizioniPrecedentiTesto=ospedale 2010-2015"_qs,
                           u"periodoEsposizione=2022"_qs,
                           u"espTotmSv=12,5"_qs,
                           u"espAccmSv=,5"_qs,
                           u"espEmemSv="_qs,
                           u"espsoggAutSv=100"_qs,
                           u"doseAccParteDelCorpoTesto=cristallino"_qs,
                           u"doseAccParteDelCorpomSv=2,25"_qs,
                           u"doseEffImpTesto=impegnata"_qs,
                           u"doseEffImpmSv=,75"_qs,
                           u"dataIncorporazione=04/03/2022"_qs,
                           u"esposizioneTrattamentiMedici=TAC 2019"_qs,
                           u"altreNotizie=altre"_qs,
                           u"modalitaInvioGiudizioRIalDL=PEC"_qs,
                           u"idoneoRI=X"_qs,
                           u"condizioniIdoneitaRI=con dosimetro"_qs,
                           u"contemporaneaEsposizioneRischioRI=clinica privata"_qs,
                           u"dataEspressioneGiudizioRI=15/06/2023"_qs}));
}

TEST_P(RadIonSegnalibri, MarksFollowTheirFlagOrLetterExactly)
{
    struct Caso {
        const char *nome;
        std::function<void(TR_Vis_RadIon &)> imposta;
        QStringList presenti;
        QStringList assenti;
    };
    const QStringList esterna{u"irradiazioneEsterna=X"_qs, u"irradiazioneEsternaCorpoIntero=X"_qs,
                              u"irradiazioneEsternaPartiDelCorpo=X"_qs};
    const QStringList precedenti{u"irradiazioniPrecedentiSi=X"_qs, u"irradiazioniPrecedentiNo=X"_qs};
    const QStringList giudizi{u"idoneoRI=X"_qs, u"idoneoConCondizioniRI=X"_qs, u"nonIdoneoRI=X"_qs};
    const QStringList classi{u"classeA=X"_qs, u"classeB=X"_qs};
    // The list is taken by value, so removeAll works on a copy and the shared lists stay complete
    // for the other cases.
    auto tranne = [](QStringList tutte, const QString &una) {
        tutte.removeAll(una);
        return tutte;
    };
    // The kind of external irradiation gives its mark by itself, even when IRR_EXT is not set, as
    // the first case shows. Letters are matched exactly: "i", "a" and "c" give no mark, and
    // neither does an unknown letter.
    const Caso casi[] = {
        {"parts of the body without external irradiation",
         [](TR_Vis_RadIon &r) { r.SetIRR_EXT_TIP(u"P"_qs); },
         {u"irradiazioneEsternaPartiDelCorpo=X"_qs},
         tranne(esterna, u"irradiazioneEsternaPartiDelCorpo=X"_qs)},
        {"external irradiation no", [](TR_Vis_RadIon &r) { r.SetIRR_EXT(2); }, {}, esterna},
        {"whole body in lower case", [](TR_Vis_RadIon &r) { r.SetIRR_EXT_TIP(u"i"_qs); }, {}, esterna},
        {"internal irradiation yes", [](TR_Vis_RadIon &r) { r.SetIRR_INT(1); }, {u"irradiazioneInterna=X"_qs}, {}},
        {"internal irradiation no", [](TR_Vis_RadIon &r) { r.SetIRR_INT(2); }, {}, {u"irradiazioneInterna=X"_qs}},
        {"class B", [](TR_Vis_RadIon &r) { r.SetCLASSIFICAZ(u"B"_qs); }, {u"classeB=X"_qs}, {u"classeA=X"_qs}},
        {"class in lower case", [](TR_Vis_RadIon &r) { r.SetCLASSIFICAZ(u"a"_qs); }, {}, classi},
        {"previous exposures no",
         [](TR_Vis_RadIon &r) { r.SetESP_PRE_RAI(2); },
         {u"irradiazioniPrecedentiNo=X"_qs},
         {u"irradiazioniPrecedentiSi=X"_qs}},
        {"previous exposures not set", [](TR_Vis_RadIon &r) { r.SetESP_PRE_RAI(0); }, {}, precedenti},
        {"fit with conditions",
         [](TR_Vis_RadIon &r) { r.SetIDONEITA(u"C"_qs); },
         {u"idoneoConCondizioniRI=X"_qs},
         tranne(giudizi, u"idoneoConCondizioniRI=X"_qs)},
        {"unfit",
         [](TR_Vis_RadIon &r) { r.SetIDONEITA(u"N"_qs); },
         {u"nonIdoneoRI=X"_qs},
         tranne(giudizi, u"nonIdoneoRI=X"_qs)},
        {"fit with conditions in lower case", [](TR_Vis_RadIon &r) { r.SetIDONEITA(u"c"_qs); }, {}, giudizi},
        {"another letter", [](TR_Vis_RadIon &r) { r.SetIDONEITA(u"X"_qs); }, {}, giudizi},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        TR_Vis_RadIon r(tstrInsert, db());
        c.imposta(r);
        const QStringList righe = Segnalibri(r);
        // Counting every "=X" line catches a mark that a case doesn't name among its absent ones.
        // This works because the other lines of these records have empty values.
        EXPECT_EQ(righe.filter(u"=X"_qs).size(), c.presenti.size()) << righe.join(u' ').toStdString();
        for (const QString &p : c.presenti)
            EXPECT_TRUE(righe.contains(p)) << p.toStdString();
        for (const QString &a : c.assenti)
            EXPECT_FALSE(righe.contains(a)) << a.toStdString();
        // A mark is an additional line and replaces none: "class B" must give 19 + 1 = 20 lines.
        EXPECT_EQ(righe.size(), 19 + c.presenti.size());
    }
}

TEST_P(RadIonSegnalibri, DosesShowAtMostTwoDecimalsWithTheComma)
{
    // Values are rounded to two decimals and lose trailing zeros and a zero before the comma:
    // 1.256 gives "1,26", 0.5 gives ",5" and -0.25 gives "-,25". A value that rounds to zero, such
    // as 0.004, gives the same empty text as zero itself. Thousands get no separator.
    const struct {
        double dose;
        const char *atteso;
    } casi[] = {
        {0, ""},      {0.5, ",5"},        {0.004, ""},   {1.256, "1,26"}, {2.5, "2,5"},
        {100, "100"}, {1234.5, "1234,5"}, {0.05, ",05"}, {-1.5, "-1,5"},  {-0.25, "-,25"},
    };
    for (const auto &c : casi) {
        TR_Vis_RadIon r(tstrInsert, db());
        r.SetESP_TOTALE(c.dose);
        // The list is searched for a whole line and not for a part of one, so the expected
        // "espTotmSv=" of a zero dose isn't satisfied by "espTotmSv=2,5".
        EXPECT_TRUE(Segnalibri(r).contains(u"espTotmSv="_qs + QString::fromLatin1(c.atteso))) << c.dose;
    }
}

} // namespace
