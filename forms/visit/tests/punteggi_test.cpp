/*
 * Checks the scores and verdicts a visit's form works out while its questionnaires are answered.
 * The exam code decides what is asked: 111 brings the smoking and sleepiness questions, 107 the
 * full AUDIT and 106 its short form. Most tests open a form, click boxes or choose list entries by
 * name and read the labels that the form updates at once. The last two tests involve the database,
 * one by opening a visit with stored answers and the other by saving and reading the row back.
 * Many expected totals sit on either side of a threshold, so a changed score or limit shows up as
 * a different verdict.
 */
#include "core/ui/ml_controlli.h"
#include "forms/visit/tests/dati_visita.h"
#include "records/exams/vis_audit.h"
#include "tests/support/controlli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <array>
#include <numeric>

using namespace vorkan;
using namespace vorkan::forms;
using test::Scegli;

namespace {

// Exam 111 asks for the smoking matrix and the sleepiness scale.
const QString kEsameQuestionari = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, MATWES, SONNO_OSAS)
  VALUES (9021, 'ESAMI', 111, 'QUESTIONARI FUMO E SONNO', 'S', 'S', 'S');
)SQL"_qs;

// The constructor adds exam 111 before each test; exams 106 and 107 are used without being
// inserted here.
class PunteggiVisita : public test::ProvaVisita
{
protected:
    PunteggiVisita() { t.Esegui(kEsameQuestionari); }

    std::unique_ptr<TF_Visita> ApriEsame(int esame, int dipendente = 10)
    {
        m_visita = Visita(NuovaVisita(esame, dipendente));
        return Apri(*m_visita);
    }
    // If the lookup gives no label the result is an empty string, which none of the texts expected
    // in these tests equals, so the comparison fails instead of following a null pointer.
    static QString Testo(const TF_Visita &f, const QString &nome)
    {
        const QLabel *l = test::Controllo<QLabel>(f, nome);
        return l ? l->text() : QString();
    }
    std::unique_ptr<records::TR_Visita> m_visita;
};

TEST_F(PunteggiVisita, SmokingAnswersAreExclusiveAndGiveTheVerdicts)
{
    auto f = ApriEsame(111);
    // Until a group has an answer its verdict names both levels, which is how an unanswered group
    // differs from one that scored 0.
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_MW_GradoDipendenzaValore"_qs)->text(), u"BASSA / ALTA"_qs);
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_MW_MotivazioneSmettereValue"_qs)->text(), u"BASSA / ALTA"_qs);
    struct Caso {
        const char *caso;
        QStringList clic;
        QString minuti, sigarette, dipendenza, motivazione;
    };
    // The dependence is the sum of the two answers: 3 + 2 and 2 + 3 give 5, a high one, while 0 +
    // 2 after clearing the first answer is low. Scores of 0 and 0 are low when they were answered,
    // but leave both levels shown when they were not, as in the motivation cases. For the
    // motivation 5 is low and 6 is high; those two cases differ only in the first answer, No or
    // Si, worth one point.
    const Caso casi[] = {
        {"strong dependence",
         {u"L_MW_MinRis_5"_qs, u"ML_MW_SigGio_21_30"_qs},
         u"3"_qs,
         u"2"_qs,
         u"ALTA"_qs,
         u"BASSA / ALTA"_qs},
        {"a second answer replaces the first",
         {u"L_MW_MinRis_5"_qs, u"L_MW_MinRis_6_30"_qs, u"ML_MW_SigGio_31"_qs},
         u"2"_qs,
         u"3"_qs,
         u"ALTA"_qs,
         u"BASSA / ALTA"_qs},
        {"the chosen answer again clears it",
         {u"L_MW_MinRis_5"_qs, u"ML_MW_SigGio_21_30"_qs, u"L_MW_MinRis_5"_qs},
         u"0"_qs,
         u"2"_qs,
         u"BASSA"_qs,
         u"BASSA / ALTA"_qs},
        {"lowest answers",
         {u"L_MW_MinRis_60"_qs, u"ML_MW_SigGio_10"_qs},
         u"0"_qs,
         u"0"_qs,
         u"BASSA"_qs,
         u"BASSA / ALTA"_qs},
        {"motivation 10",
         {u"L_MW_PiaSme_Si"_qs, u"L_MW_IntSme_Molto"_qs, u"L_MW_ProSme_SicuramenteSi"_qs,
          u"L_MW_6MeSme_SicuramenteSi"_qs},
         u"0"_qs,
         u"0"_qs,
         u"BASSA / ALTA"_qs,
         u"ALTA"_qs},
        {"motivation 5 then 6",
         {u"L_MW_PiaSme_No"_qs, u"L_MW_IntSme_Abbastanza"_qs, u"L_MW_ProSme_Si"_qs, u"L_MW_6MeSme_ForseSi"_qs},
         u"0"_qs,
         u"0"_qs,
         u"BASSA / ALTA"_qs,
         u"BASSA"_qs},
        {"motivation 6",
         {u"L_MW_PiaSme_Si"_qs, u"L_MW_IntSme_Abbastanza"_qs, u"L_MW_ProSme_Si"_qs, u"L_MW_6MeSme_ForseSi"_qs},
         u"0"_qs,
         u"0"_qs,
         u"BASSA / ALTA"_qs,
         u"ALTA"_qs},
    };
    for (const Caso &c : casi) {
        // Each case starts from a new form, so that no tick of an earlier case enters its sums.
        auto w = ApriEsame(111);
        for (const QString &nome : c.clic)
            test::Controllo<QCheckBox>(*w, nome)->click();
        EXPECT_EQ(Testo(*w, u"L_MW_MinRisValue"_qs), c.minuti) << c.caso;
        EXPECT_EQ(Testo(*w, u"L_MW_SigGioValue"_qs), c.sigarette) << c.caso;
        EXPECT_EQ(test::Controllo<QLabel>(*w, u"L_MW_GradoDipendenzaValore"_qs)->text(), c.dipendenza) << c.caso;
        EXPECT_EQ(test::Controllo<QLabel>(*w, u"L_MW_MotivazioneSmettereValue"_qs)->text(), c.motivazione) << c.caso;
        // Counts the ticks in the wake-up group. None is allowed as well as one, since clicking
        // the chosen answer clears it and some cases never touch the group.
        int spuntate = 0;
        for (const QString &nome :
             {u"L_MW_MinRis_5"_qs, u"L_MW_MinRis_6_30"_qs, u"L_MW_MinRis_31_60"_qs, u"L_MW_MinRis_60"_qs})
            spuntate += test::Controllo<QCheckBox>(*w, nome)->isChecked() ? 1 : 0;
        EXPECT_LE(spuntate, 1) << c.caso;
    }
    // A score label holding text counts as 0: 3 of the cigarettes alone, a low dependence (with
    // the wake-up's 3 it would be 6, a high one).
    test::Controllo<QCheckBox>(*f, u"L_MW_MinRis_5"_qs)->click();
    test::Controllo<QLabel>(*f, u"L_MW_MinRisValue"_qs)->setText(u"x"_qs);
    // Setting the label's text is not an answer and does not score anything; this click on the
    // other question makes the form add up its labels again.
    test::Controllo<QCheckBox>(*f, u"ML_MW_SigGio_31"_qs)->click();
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_MW_GradoDipendenzaValore"_qs)->text(), u"BASSA"_qs);
}

TEST_F(PunteggiVisita, SleepinessTotalAndTheDefaults)
{
    // Box names are built from three parts, as in MLChB_ + SedLeg + _Mai, and the same prefixes
    // name the score labels. The position of an answer in risposte is also its score, from 0 for
    // _Mai to 3 for _AP.
    const QStringList prefissi{u"SedLeg"_qs, u"GuaTv"_qs,  u"SedIna"_qs,    u"AutPas"_qs,
                               u"PomSdr"_qs, u"SedPar"_qs, u"SedPranzo"_qs, u"AutTra"_qs};
    const QStringList risposte{u"_Mai"_qs, u"_QP"_qs, u"_MP"_qs, u"_AP"_qs};
    // The double spaces belong to the text the form shows, and the comparison is exact.
    const QString normale = u"soggetto  con  normale  sonnolenza  diurna"_qs;
    const QString lieve = u"soggetto  con  ipersonnolenza  diurna  (probabile  OSAS  lieve)"_qs;
    const QString grave = u"soggetto  con  importante  ipersonnolenza  diurna  (probabile  OSAS  grave)"_qs;
    struct Caso {
        std::array<int, 8> punti;
        QString atteso;
    };
    // The totals stand at the edges of the verdicts: 11 is the last normal one, 12 and 14 are both
    // mild, 15 is the first severe one and 24 is the maximum, eight items at 3 points.
    const Caso casi[] = {
        {{3, 3, 3, 2, 0, 0, 0, 0}, u"Punti 11 - "_qs + normale}, {{3, 3, 3, 3, 0, 0, 0, 0}, u"Punti 12 - "_qs + lieve},
        {{3, 3, 3, 3, 2, 0, 0, 0}, u"Punti 14 - "_qs + lieve},   {{3, 3, 3, 3, 3, 0, 0, 0}, u"Punti 15 - "_qs + grave},
        {{3, 3, 3, 3, 3, 3, 3, 3}, u"Punti 24 - "_qs + grave},
    };
    for (const Caso &c : casi) {
        auto f = ApriEsame(111);
        EXPECT_EQ(Testo(*f, u"L_RisultatoOsas_Value"_qs), u"BASSA / ALTA"_qs);
        // The answer clicked first is the next one in the list, wrapping at the end: for a score
        // of 3 it is (3 + 1) % 4 = 0, so _Mai comes before _AP. It always differs from the case's
        // answer, because clicking the same box twice would clear it.
        for (int i = 0; i < 8; ++i) {
            // A first answer, then the one of the case, which replaces it.
            test::Controllo<QCheckBox>(*f, u"MLChB_"_qs + prefissi[i] + risposte[(c.punti[size_t(i)] + 1) % 4])
                ->click();
            test::Controllo<QCheckBox>(*f, u"MLChB_"_qs + prefissi[i] + risposte[c.punti[size_t(i)]])->click();
            EXPECT_EQ(Testo(*f, u"L_"_qs + prefissi[i] + u"_Punteggio"_qs), QString::number(c.punti[size_t(i)]));
        }
        EXPECT_EQ(Testo(*f, u"L_RisultatoOsas_Value"_qs), c.atteso);
        // Clearing the first item's answer lowers the total by its score.
        test::Controllo<QCheckBox>(*f, u"MLChB_SedLeg"_qs + risposte[c.punti[0]])->click();
        // Only the start of the text is compared, since the lower total may fall under another
        // verdict. For the first case it is 11 - 3 = 8.
        EXPECT_TRUE(
            Testo(*f, u"L_RisultatoOsas_Value"_qs)
                .startsWith(u"Punti %1 - "_qs.arg(std::accumulate(c.punti.begin(), c.punti.end(), 0) - c.punti[0])));

        // The defaults must also answer the first item, which has just been cleared, and replace
        // the scores left in the others.
        test::Controllo<QToolButton>(*f, u"I_DefOsas"_qs)->click();
        for (const QString &p : prefissi) {
            EXPECT_TRUE(test::Controllo<QCheckBox>(*f, u"MLChB_"_qs + p + u"_Mai"_qs)->isChecked());
            // Starts at 1 because position 0 is _Mai, the one answer the defaults tick.
            for (int r = 1; r < 4; ++r)
                EXPECT_FALSE(test::Controllo<QCheckBox>(*f, u"MLChB_"_qs + p + risposte[r])->isChecked());
            EXPECT_EQ(Testo(*f, u"L_"_qs + p + u"_Punteggio"_qs), u"0"_qs);
        }
        // A total of 0 from given answers has a verdict, unlike the untouched form at the start of
        // the case.
        EXPECT_EQ(Testo(*f, u"L_RisultatoOsas_Value"_qs), u"Punti 0 - "_qs + normale);
    }
}

TEST_F(PunteggiVisita, FullAuditTotalWithItsVerdictOnASecondLine)
{
    // Each case lists the drop-downs to answer with the code to choose in each, which is not the
    // number of points. Items left out stay unanswered and add nothing.
    struct Caso {
        std::vector<std::pair<const char16_t *, int>> risposte;
        QString atteso;
    };
    // Codes: 5 is 4 points for the frequency items, 3 is 4 points for the last two.
    const Caso casi[] = {
        {{{u"MLCB_FrqCon", 5}, {u"MLCB_FrqGio", 4}}, u"Totale: 7\r\n\"Negativo\""_qs},
        {{{u"MLCB_FrqCon", 5}, {u"MLCB_FatMal", 3}}, u"Totale: 8\r\n\"Consumo a rischio\""_qs},
        {{{u"MLCB_FrqCon", 5}, {u"MLCB_FrqSme", 5}, {u"MLCB_FatMal", 3}, {u"MLCB_SugSmt", 3}},
         u"Totale: 16\r\n\"Problemi alcol-correlati\""_qs},
    };
    for (const Caso &c : casi) {
        auto f = ApriEsame(107);
        // The showing has scored the visit without answers.
        EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_Totale_T_P"_qs)->text(), u"Totale: 0\r\n\"Negativo\""_qs);
        // The names are kept as UTF-16 literals and turned into a QString only for the lookup. The
        // choices give 4 + 3 = 7, 4 + 4 = 8 and four times 4 = 16, so 7 is still negative while 8
        // is already a risk.
        for (const auto &[lista, codice] : c.risposte)
            Scegli(test::Controllo<QComboBox>(*f, QString::fromUtf16(lista)), codice);
        EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_Totale_T_P"_qs)->text(), c.atteso);
    }
    auto f = ApriEsame(107);
    // Code 2 of this item is worth 2 points, which gives the defaults something to bring back to
    // 0.
    Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_FatMal"_qs), 2);
    EXPECT_EQ(Testo(*f, u"L_FatMal_P"_qs), u"2"_qs);
    // The abstainer defaults answer "Mai"/"No" everywhere they set.
    test::Controllo<QToolButton>(*f, u"I_SetDefAudit"_qs)->click();
    EXPECT_EQ(Testo(*f, u"L_FatMal_P"_qs), u"0"_qs);
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_Totale_T_P"_qs)->text(), u"Totale: 0\r\n\"Negativo\""_qs);
}

TEST_F(PunteggiVisita, AuditCVerdictByTheEmployeesSex)
{
    // Employee 12 is stored without a sex, to see which limit applies when it is not known.
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, STATO) VALUES (12, 1, 'VERDI ALEX', 1)"_qs);
    struct Caso {
        int dipendente;
        QString atteso;
    };
    // The same 4 points are positive for employee 10 and negative for 11. Employee 12, whose sex
    // is missing, gets the verdict of 11.
    const Caso casi[] = {
        {10, u"Totale: 4 \"Positivo\""_qs},
        {11, u"Totale: 4 \"Negativo\""_qs},
        {12, u"Totale: 4 \"Negativo\""_qs},
    };
    for (const Caso &c : casi) {
        auto f = ApriEsame(106, c.dipendente);
        // An answer of an item the short form hides does not count.
        test::Controllo<core::TML_ComboBox>(*f, u"MLCB_FrqSme"_qs)
            ->setCurrentIndex(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_FrqSme"_qs)->findData(5));
        // Code 3 is worth 2 points in both items, so the total is 4. The hidden answer chosen
        // above would have added 4 more and made it 8.
        Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_FrqCon"_qs), 3);
        Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_FrqGio"_qs), 3);
        EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_Totale_T_P"_qs)->text(), c.atteso) << c.dipendente;
    }
    // Without the employee row there is no verdict.
    QString testo;
    // The same 4 points are passed with no employee sex at all; testo starts empty and must stay
    // so.
    records::InterpretaPunteggioAuditPerSesso(4, std::nullopt, true, false, testo);
    EXPECT_EQ(testo, QString());
}

TEST_F(PunteggiVisita, ClinicalSignsTotal)
{
    const QList<const char16_t *> segni{u"MLCB_ArrCon", u"MLCB_VasCut", u"MLCB_TreMan", u"MLCB_TreLin",
                                        u"MLCB_Epatome"};
    struct Caso {
        std::array<int, 5> codici;
        int gamma;
        QString atteso;
    };
    // Each sign scores its code less one, and the gamma level scores 3 for code 2 and 0 for code
    // 1. So 4, 2, 1, 1, 1 with gamma 2 gives 3 + 1 + 3 = 7, and five signs at 3 with the same
    // gamma give 18. The limit lies between 5, negative, and 6, positive.
    const Caso casi[] = {
        {{4, 4, 4, 4, 4}, 2, u"Totale: 18 \"Positivo\""_qs}, {{3, 3, 2, 1, 1}, 1, u"Totale: 5 \"Negativo\""_qs},
        {{1, 1, 1, 1, 1}, 2, u"Totale: 3 \"Negativo\""_qs},  {{4, 2, 1, 1, 1}, 2, u"Totale: 7 \"Positivo\""_qs},
        {{4, 4, 1, 1, 1}, 0, u"Totale: 6 \"Positivo\""_qs},
    };
    for (const Caso &c : casi) {
        auto f = ApriEsame(107);
        for (int i = 0; i < 5; ++i)
            Scegli(test::Controllo<QComboBox>(*f, QString::fromUtf16(segni[i])), c.codici[size_t(i)]);
        // A gamma of 0 in the table means the item is left unanswered, not that a code 0 is
        // chosen.
        if (c.gamma)
            Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_LivGam"_qs), c.gamma);
        EXPECT_EQ(Testo(*f, u"L_Totale_TC_P"_qs), c.atteso);
    }
    auto f = ApriEsame(107);
    Scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_ArrCon"_qs), 3);
    EXPECT_EQ(Testo(*f, u"L_ArrCon_P"_qs), u"2"_qs);
}

TEST_F(PunteggiVisita, AStoredVisitShowsItsAuditScores)
{
    // The answers are stored before the form opens and nothing is clicked afterwards, so the
    // scores can only come from loading the visit.
    const int codice = NuovaVisita(107);
    t.Esegui(u"INSERT INTO VIS_AUDIT (COD_VIS, COD_AZI, FRQ_CON, FRQ_GIO, FAT_MAL, ARR_CON, LIV_GAM) "
             u"VALUES (%1, 1, 5, 3, 3, 4, 2)"_qs.arg(codice));
    auto v = Visita(codice);
    auto f = Apri(*v);
    EXPECT_EQ(Testo(*f, u"L_FrqCon_P"_qs), u"4"_qs);
    EXPECT_EQ(Testo(*f, u"L_FrqGio_P"_qs), u"2"_qs);
    // The stored codes 5, 3 and 3 are worth 4 + 2 + 4 = 10 points, the last one because FAT_MAL
    // has its own scale. The clinical signs below are 3 for ARR_CON and 3 for LIV_GAM, 6 in all.
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_Totale_T_P"_qs)->text(), u"Totale: 10\r\n\"Consumo a rischio\""_qs);
    EXPECT_EQ(Testo(*f, u"L_Totale_TC_P"_qs), u"Totale: 6 \"Positivo\""_qs);
}

} // namespace

namespace {

// The AUDIT page stores what the user chose; a question the short form does not ask keeps
// its stored answer, and the clinical signs and the notes are stored with the answers.
TEST_F(PunteggiVisita, TheAuditPageStoresItsAnswersAndKeepsTheQuestionsNotAsked)
{
    // Both exams start from a stored FRQ_NON_SME of 4 and have 2 chosen on the page. The short
    // form 106 does not ask that question and must keep 4, while 107 stores the 2.
    for (const auto &[esame, sme] : {std::pair{106, 4}, std::pair{107, 2}}) {
        SCOPED_TRACE(esame);
        const int codice = NuovaVisita(esame);
        t.Esegui(u"INSERT INTO VIS_AUDIT (COD_VIS, COD_AZI, FRQ_CON, FRQ_NON_SME) VALUES (%1, 1, 2, 4)"_qs.arg(codice));
        auto v = Visita(codice);
        auto f = Apri(*v);
        Scegli(test::Controllo<QComboBox>(*f, u"MLCB_FrqCon"_qs), 5);
        Scegli(test::Controllo<QComboBox>(*f, u"MLCB_FrqSme"_qs), 2);
        Scegli(test::Controllo<QComboBox>(*f, u"MLCB_ArrCon"_qs), 3);
        test::Controllo<core::TML_Memo>(*f, u"MLM_NoteAudit"_qs)->setPlainText(u"bevitore"_qs);
        // Messages from the opening are dropped, so that the check sees only those of the save.
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Salvataggio effettuato."_qs});
        // A single row is expected, so the stored one was updated and no second one added. Columns
        // without an answer come back empty, not as 0, which would count as a change to the
        // visit's data.
        EXPECT_EQ(test::RigheVisita(db(), u"VIS_AUDIT"_qs, codice),
                  QStringList{u"COD_AZI=1,COD_VIS=%1,FRQ_CON=5,FRQ_GIO=,FRQ_SEI=,FRQ_NON_SME=%2,FRQ_NON_NOR=,"
                              u"FRQ_BER_MAT=,FRQ_SEN_COL=,FRQ_NON_RIC=,FAT_MAL=,SUG_SMT=,ARR_CON=3,VAS_CUT=,"
                              u"TRE_MAN=,TRE_LIN=,EPATOME=,LIV_GAM=,NOT_AUD=bevitore"_qs.arg(codice).arg(sme)});
    }
}

} // namespace
