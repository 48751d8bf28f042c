/*
 * Checks the texts about the visit itself: risks, protections, surveillance programme, changes
 * since the visit of comparison, integrative exams, transmission and judgement. Visita() without a
 * number loads visit 120 of 15/03/2025, whose earlier visit is 110, and row 111 holds the
 * audiometry that several tests change. A test that needs other data updates the archive first and
 * loads the visit afterwards. Expected lines are compared character by character, blanks included.
 */
#include "documents/composer/testivisita.h"

#include "documents/composer/testogiudizio.h"
#include "documents/composer/tests/certificatoditest.h"
#include "documents/composer/visitaconfronto.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

using TestiVisita = test::ArchivioComposizione;

// The full form with value and days of exposure; the shorter forms below drop one part or both.
const QString kRumore = u"Rumore   Valore : dB(A) 85   Esposiz. (gg/anno) : 220"_qs;

TEST_F(TestiVisita, RisksOnePerLineSortedOrInLine)
{
    auto v = Visita();
    QStringList righe;
    // The three flags are, in order, San Marino, one single line, and names only. With all of them
    // off each risk gets its own line, in alphabetical order.
    TestoRischi(*v, *v->GetRischi(), false, false, false, righe);
    EXPECT_EQ(righe, (QStringList{u"Movimentazione manuale dei carichi"_qs, kRumore}));
    righe.clear();
    TestoRischi(*v, *v->GetRischi(), false, true, false, righe);
    EXPECT_EQ(righe, QStringList{u"Movimentazione manuale dei carichi, "_qs + kRumore});
    // San Marino leaves out the days; without values only the names stay.
    righe.clear();
    TestoRischi(*v, *v->GetRischi(), true, false, false, righe);
    EXPECT_EQ(righe.last(), u"Rumore   Valore : dB(A) 85"_qs);
    righe.clear();
    TestoRischi(*v, *v->GetRischi(), false, false, true, righe);
    EXPECT_EQ(righe.last(), u"Rumore"_qs);
}

TEST_F(TestiVisita, ProtectionsJoinedOrNone)
{
    QString testo;
    TestoProtezioni(*Visita(), testo);
    EXPECT_EQ(testo, u"Guanti, Otoprotettori"_qs);
    // testo still holds the protections of the first call: the expected text passes only because
    // the function replaces the string and does not add to it.
    TestoProtezioni(*Visita(110), testo);
    EXPECT_EQ(testo, u"Nessuna protezione rilevata."_qs);
}

TEST_F(TestiVisita, SurveillanceProgrammeLines)
{
    // Expected when the programme has the spirometry but the visit's exams do not, and the exam is
    // therefore left out of the printed lines.
    const QString avviso = u"* L'esame SPIROMETRIA, previsto dal Prog. Sorv. Sanitaria del dipendente non risulta tra "
                           "gli esami effettuati e quindi non verrà stampato nella sezione del Prog. di Sorv. Sanitario."_qs;
    struct Caso {
        const char *caso;
        bool escludiVisitaMedica;
        bool soloInScadenza;
        // Leaves out "(precedente ...)". The owner's option in variante_senza_data has to lead to
        // the same line as this flag.
        bool senzaData;
        QList<std::pair<QString, QString>> opzioni;
        // Written to row 111 before the visit is loaded. "Non eseguita" marks the exam's line and
        // takes away its previous date.
        QString risultatoAudiometria;
        QStringList righe;
        QStringList avvisi;
    };
    // The first case has the flags off and prints the whole programme, the spirometry without a
    // previous date and without a warning. The others exclude the medical visit and ask for due
    // exams only, which leaves the audiometry: annual, last done on 10/03/2024, so due again on
    // 10/03/2025.
    const Caso casi[] = {
        {"tutti",
         false,
         false,
         false,
         {},
         u"nella norma"_qs,
         {u"- VISITA MEDICA: ANNUALE (precedente 15/03/2025)"_qs, u"- AUDIOMETRIA: ANNUALE (precedente 10/03/2024)"_qs,
          u"- SPIROMETRIA: BIENNALE"_qs},
         {}},
        {"in_scadenza_senza_visita_medica",
         true,
         true,
         false,
         {},
         u"nella norma"_qs,
         {u"- AUDIOMETRIA: ANNUALE (precedente 10/03/2024)"_qs},
         {avviso}},
        {"senza_data_precedente", true, true, true, {}, u"nella norma"_qs, {u"- AUDIOMETRIA: ANNUALE"_qs}, {avviso}},
        {"variante_senza_data",
         true,
         true,
         false,
         {{u"VarianteProgrammaSenzaDataPrecedente"_qs, u"true"_qs}},
         u"nella norma"_qs,
         {u"- AUDIOMETRIA: ANNUALE"_qs},
         {avviso}},
        {"variante_in_mesi",
         true,
         true,
         false,
         {{u"VarianteProgrammaPeriodicitaInMesi"_qs, u"true"_qs}},
         u"nella norma"_qs,
         {u"- AUDIOMETRIA: 12 MESI (precedente 10/03/2024)"_qs},
         {avviso}},
        {"non_eseguita", true, true, false, {}, u"Non eseguita"_qs, {u"- AUDIOMETRIA (NON ESEGUITA) : ANNUALE"_qs},
         {avviso}},
    };
    for (const Caso &c : casi) {
        // Called even with no options, because a variant must not last into the next case:
        // non_eseguita expects ANNUALE right after the case that printed 12 MESI.
        ScriviTitolare(c.opzioni);
        t.Esegui(u"UPDATE VISITE SET VAL_RIS = '%1' WHERE COD_VIS = 111"_qs.arg(c.risultatoAudiometria));
        // Loaded after the update, so that the visit is read with this case's result.
        auto v = Visita();
        auto contesto = Contesto();
        QStringList righe, avvisi;
        TestoProgrammaSorveglianza(*contesto, *v, c.escludiVisitaMedica, c.soloInScadenza, c.senzaData, righe, avvisi);
        EXPECT_EQ(righe, c.righe) << c.caso;
        EXPECT_EQ(avvisi, c.avvisi) << c.caso;
    }
}

TEST_F(TestiVisita, ADueExamFallsDueAtMost45DaysAfterTheVisitsOwnNextOne)
{
    // The visit's next one: 15/03/2026; + 45 days is 29/04/2026. An annual audiometry of
    // 29/04/2025 is written, one of 30/04/2025 is not.
    for (const auto &[data, scritta] : {std::pair{u"04/29/2025"_qs, true}, std::pair{u"04/30/2025"_qs, false}}) {
        // Dates in the statements are month/day/year, while the texts print day/month/year.
        // 04/29/2025 plus a year falls exactly on the limit of 29/04/2026 and still counts;
        // 04/30/2025 is one day past it.
        t.Esegui(u"UPDATE VISITE SET DAT_VIS = '%1' WHERE COD_VIS = 111"_qs.arg(data));
        auto v = Visita();
        QStringList avvisi;
        // Starts as true so that the check below proves the function has set it. It must turn
        // false even when no entry is due: it does not tell whether the returned list is empty.
        bool vuoto = true;
        const QList<VoceProgramma> voci = VociProgramma(*v, true, true, avvisi, vuoto);
        EXPECT_FALSE(vuoto);
        EXPECT_EQ(voci.size(), scritta ? 1 : 0) << data.toStdString();
    }
}

TEST_F(TestiVisita, VariationsSinceTheVisitOfComparison)
{
    auto v = Visita();
    QStringList rischi;
    TestoVariazioniRischi(*v, false, rischi);
    // Each changed quantity has its own line. The noise went from 80 to 85 dB(A); the earlier
    // visit had no days of exposure, so "-" stands for the old value. The two blanks after a
    // risk's name belong to the text.
    EXPECT_EQ(rischi, (QStringList{u"RISCHI AGGIUNTI"_qs, u"Movimentazione manuale dei carichi  "_qs,
                                   u"RISCHI ELIMINATI"_qs, u"Videoterminali  "_qs,
                                   u"RISCHI CON VARIAZIONE DI VALORI O PERIODI DI ESPOSIZIONE"_qs,
                                   u"Rumore  Valore da dB(A) 80 a dB(A) 85"_qs, u"Rumore  Esposiz. da - a  220"_qs}));
    rischi.clear();
    // The flag drops the section of changed values; added and removed risks stay.
    TestoVariazioniRischi(*v, true, rischi);
    EXPECT_EQ(rischi, (QStringList{u"RISCHI AGGIUNTI"_qs, u"Movimentazione manuale dei carichi  "_qs,
                                   u"RISCHI ELIMINATI"_qs, u"Videoterminali  "_qs}));
    QStringList esami;
    TestoVariazioniEsami(*v, esami);
    // An empty line separates the exam sections, whereas the risk sections follow each other
    // directly.
    EXPECT_EQ(esami, (QStringList{u"ESAMI AGGIUNTI"_qs, u"SPIROMETRIA: BIENNALE"_qs, QString(),
                                  u"ESAMI CON VARIAZIONE DI PERIODICITA'"_qs, u"AUDIOMETRIA da BIENNALE a ANNUALE"_qs}));
    // The first visit has nothing to compare with.
    rischi.clear();
    esami.clear();
    TestoVariazioniRischi(*Visita(110), false, rischi);
    TestoVariazioniEsami(*Visita(110), esami);
    EXPECT_TRUE(rischi.isEmpty());
    EXPECT_TRUE(esami.isEmpty());
}

TEST_F(TestiVisita, TheVisitOfComparisonIsTheLatestOneBefore)
{
    // 121 on the same day as 120, 130 later, 140 of the same day in another company.
    t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (121, 7, 50, 1, '03/15/2025');\n"
             "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (130, 7, 50, 1, '05/01/2025');\n"
             "INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (8, 'Altra');\n"
             "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (140, 8, 50, 1, '03/14/2025')"_qs);
    // Visit and expected visit of comparison, with 0 for none. 130 gets 121 and not 120, as the
    // higher key wins on the same date. 121 gets 120 by its lower key. 120 passes over 140, one
    // day earlier but of company 8, and gets 110.
    const std::pair<int, int> casi[] = {{130, 121}, {121, 120}, {120, 110}, {110, 0}, {111, 0}};
    for (const auto &[visita, attesa] : casi) {
        const auto altra = VisitaDiConfronto(*Visita(visita));
        EXPECT_EQ(altra ? altra->GetCOD_VIS() : 0, attesa) << visita;
    }
}

TEST_F(TestiVisita, IntegrativeExamsAroundTheVisit)
{
    QStringList righe;
    TestoEsamiIntegrativi(*Visita(), 400, righe);
    // The audiometry of 10/03/2024 lies 370 days before the visit of 15/03/2025: inside a span of
    // 400 days, outside one of 30.
    EXPECT_EQ(righe, QStringList{u"Data: 10/03/2024 - AUDIOMETRIA (nella norma)"_qs});
    righe.clear();
    TestoEsamiIntegrativi(*Visita(), 30, righe);
    EXPECT_TRUE(righe.isEmpty());
}

TEST_F(TestiVisita, TransmissionLines)
{
    auto v = Visita();
    QStringList righe;
    // A marker value: it shows whether a call has written the date or left it alone.
    QString data = u"invariata"_qs;
    TestoTrasmissioneDatore(*v, righe, data);
    EXPECT_EQ(data, u"17/03/2025"_qs);
    TestoTrasmissioneDipendente(*v, righe, data);
    // The employee's transmission has no date, so the call leaves data as the employer's call had
    // set it.
    EXPECT_EQ(data, u"17/03/2025"_qs);
    // Set only now, because the second line expects the dots for a missing means and the third
    // expects them gone, with the blank before them kept.
    Imposta(u"NO_PUNTINI"_qs, true);
    TestoTrasmissioneDipendente(*v, righe, data);
    // righe was not cleared between the calls, so it holds one line from each of the three, in
    // order.
    EXPECT_EQ(righe, (QStringList{u"17/03/2025 a mezzo PEC"_qs, u"__________ a mezzo ..."_qs,
                                  u"__________ a mezzo "_qs}));
}

TEST_F(TestiVisita, JudgementLines)
{
    QStringList righe;
    TestoGiudizioIdoneita(*Visita(), true, true, righe);
    // With both flags on the line has the feminine form and ends with the date of the judgement;
    // with both off, below, it has the masculine form and no date.
    EXPECT_EQ(righe, (QStringList{u"Idonea con Prescrizioni alla mansione specifica; giudizio espresso in data "
                                  "15/03/2025."_qs,
                                  u"Prescrizioni / Limitazioni / Note :  (evitare sollevamenti oltre 15 kg)."_qs}));
    // Days, night work, a judgement as stored, none at all.
    t.Esegui(u"UPDATE VISITE SET GG_IDO = 30, IDO_LVN = 2, NOT_IDO_NEW = NULL WHERE COD_VIS = 120"_qs);
    righe.clear();
    TestoGiudizioIdoneita(*Visita(), false, false, righe);
    // The 30 days follow the judgement as "per gg.30", the night work value 2 gives a second line,
    // and with the notes set to NULL no line of prescriptions appears.
    EXPECT_EQ(righe, (QStringList{u"Idoneo con Prescrizioni per gg.30 alla mansione specifica."_qs,
                                  u"Il dipendente risulta : Non Idoneo al lavoro notturno."_qs}));
    // Code 11 gets its wording from the row added here. GG_IDO is still 30 from the update above,
    // yet this judgement prints no days. The apostrophes in the table's name are doubled because
    // it goes into a quoted SQL literal.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (9171, '%1', 11, 'Da rivalutare');\n"
             "UPDATE VISITE SET IDONEIT = 11, IDO_LVN = 0 WHERE COD_VIS = 120"_qs.arg(
                 core::NomeTipoTabella(core::TipoTabella::Idoneita).replace(u"'"_qs, u"''"_qs)));
    righe.clear();
    TestoGiudizioIdoneita(*Visita(), false, false, righe);
    EXPECT_EQ(righe, QStringList{u"Da rivalutare alla mansione specifica."_qs});
    t.Esegui(u"UPDATE VISITE SET IDONEIT = 0 WHERE COD_VIS = 120"_qs);
    righe.clear();
    TestoGiudizioIdoneita(*Visita(), false, false, righe);
    // Code 0 means no judgement yet: dots take its place and the rest of the sentence stays.
    EXPECT_EQ(righe, QStringList{u"... alla mansione specifica."_qs});
}

} // namespace
