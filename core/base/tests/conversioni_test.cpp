/*
 * Checks the conversions between numeric codes, stored letters and displayed Italian texts.
 * Enumerations that share one pattern are rows of kEnumerazioni, run through a single test by way
 * of function pointers; the others have tests with their own cases. In those rows 0 and the empty
 * text answer each other, and unlisted input gives one of the two. The tests share no changing
 * state, so their order does not matter.
 */
#include "core/base/conversioni.h"
#include "core/base/conversioni_visita.h"

#include <tuple>

#include <gtest/gtest.h>

using namespace vorkan::core;

namespace {

// One enumeration under test, with its conversion functions and the values expected of them. The
// functions are plain pointers, so one with a different signature cannot be put in a row.
struct Enumerazione {
    const char *nome;
    QString (*inCodice)(int);
    int (*codice)(const QString &);
    QString (*descrizione)(int); // nullptr without a display form
    // Must be the exact number of listed codes: the test wants a text for each code up to conta
    // and none for conta + 1, so a new code means raising it.
    int conta;                   // codes 1 to conta are listed
    // The one code checked against the exact texts below; the others are only checked to go out
    // and come back.
    int esempio;
    // Must hold a capital letter, since the test also expects the lower-cased text to be unknown.
    const char16_t *memorizzato;
    const char16_t *mostrato;
};

// Builds a row from the name W by token pasting: Sesso gives "Sesso", ConvertiSessoInCodice,
// ConvertiCodiceInSesso and GetDescrizioneSesso. It fits only enumerations whose functions are
// named exactly so.
#define VOCE(W, n, c, m, d)                                                                                            \
    {                                                                                                                  \
#W, Converti##W##InCodice, ConvertiCodiceIn##W, GetDescrizione##W, n, c, m, d                                  \
    }
// For an enumeration without a display form: descrizione and mostrato are nullptr, and the test
// skips the description checks.
#define VOCE_SOLO(W, n, c, m)                                                                                          \
    {                                                                                                                  \
#W, Converti##W##InCodice, ConvertiCodiceIn##W, nullptr, n, c, m, nullptr                                      \
    }

// TriStato and TipoVisitaProtocollo are written out because their function names do not follow the
// macros' pattern. As an example of a row, DifettoVisivo lists codes 1 to 13, and its code 11 is
// stored as "C" and shown as "Cheracotono".
const Enumerazione kEnumerazioni[] = {
    {"TriStato", ConvertiTriStatoInSN, ConvertiSNInTriStato, GetDescrizioneTriStato, 2, 1, u"S", u"Sì"},
    VOCE(LatoNormopatologia, 3, 3, u"DS", u"Dx/Sx"),
    {"TipoVisitaProtocollo", ConvertiTipoVisitaProtocolloInCodice, ConvertiCodiceTipoVisita, nullptr, 3, 2, u"R",
     nullptr},
    VOCE(Sesso, 2, 2, u"F", u"Femmina"),
    VOCE(TipoPersona, 7, 7, u"SL", u"Resp. Sicurezza Lavoratori"),
    VOCE(TipoEnte, 2, 2, u"SE", u"SERT"),
    VOCE(DifettoVisivo, 13, 11, u"C", u"Cheracotono"),
    VOCE(TipoLenti, 4, 3, u"C", u"A Contatto"),
    VOCE_SOLO(Correzione, 3, 3, u"E"),
    VOCE_SOLO(Visione, 2, 2, u"A"),
    VOCE_SOLO(TestAmsler, 3, 3, u"U"),
    VOCE(EsitoDroga, 2, 2, u"P", u"positivo"),
    VOCE(TipoNota, 1, 1, u"S", u"Sopralluoghi"),
    VOCE(TipoOffice, 2, 2, u"O", u"Open Office"),
    VOCE_SOLO(ModalitaPdf, 2, 1, u"W"),
    VOCE(ConservazioneCartelle, 2, 1, u"A", u"Sede dell'azienda"),
    VOCE(TipoAccertamentoDroghe, 6, 6, u"O", u"Post sospensione"),
    VOCE(RiflessoPupillare, 3, 3, u"D", u"Deboli"),
    VOCE(Romberg, 2, 1, u"N", u"Negativo"),
    VOCE(Linguaggio, 3, 3, u"I", u"Impastato"),
    VOCE(ProvaIndiceNaso, 3, 2, u"F", u"Fallita"),
    VOCE(Marcia, 2, 2, u"I", u"Incerta"),
    VOCE(Acrometria, 2, 2, u"P", u"Presenti"),
    VOCE(OrientamentoSpazioTempo, 2, 2, u"A", u"Alterato"),
    VOCE(Sensorio, 2, 1, u"I", u"Integro"),
    VOCE(DisturbiNasali, 3, 1, u"M", u"Sì, Monolaterali"),
    VOCE(EsitoDrogheAllegato3B, 2, 1, u"P", u"Positivo"),
    VOCE(TipoUtente, 3, 3, u"N", u"Segretaria"),
    VOCE_SOLO(Lato, 4, 4, u"R"),
    VOCE(RisultatoAudiometriaRsm, 4, 4, u"M", u"deficit di tipo misto"),
    VOCE(TipoInfortunio, 2, 2, u"X", u"Extra Lavorativo"),
    VOCE_SOLO(ObesitaRachide, 3, 3, u"P"),
    VOCE_SOLO(ErnieDiscali, 3, 2, u"N"),
    VOCE(QuandoAcute, 2, 2, u"P", u"Anni precedenti"),
    VOCE_SOLO(SegnoRachide, 2, 1, u"Q"),
    VOCE_SOLO(ManovraRachide, 4, 4, u"S"),
    VOCE_SOLO(RiflessiRachide, 3, 2, u"L"),
    VOCE_SOLO(ValutazioneClinicaFunzionale, 2, 2, u"P"),
    VOCE_SOLO(PalpazioneRachide, 3, 3, u"A"),
    VOCE(RuoloMedico, 2, 2, u"O", u"M.Comp.Coordinato"),
    VOCE(Vaccinazione, 10, 10, u"C", u"AntiCOVID-19"),
    VOCE(ObbligoVaccinale, 3, 2, u"R", u"Raccomandata"),
    VOCE_SOLO(UsoProtesi, 3, 3, u"E"),
    VOCE_SOLO(SecchezzaUdito, 4, 4, u"E"),
    VOCE_SOLO(CaloInsorgenza, 2, 2, u"B"),
    VOCE_SOLO(RonzioQualita, 3, 1, u"F"),
    VOCE(StatoPagamento, 3, 3, u"A", u"Acconto"),
    VOCE(TipoPagamento, 4, 4, u"D", u"Carta di Credito"),
    VOCE(ModalitaPagamento, 3, 3, u"I", u"RIBA"),
    VOCE(TipoAttivita, 3, 1, u"E", u"Email"),
    VOCE_SOLO(StatoVisita, 2, 2, u"C"),
    VOCE(IdoneitaRadiazioni, 3, 2, u"C", u"Idoneo con le seguenti condizioni"),
};

#undef VOCE
#undef VOCE_SOLO

} // namespace

// Takes each row through the same checks, then adds what the shared pattern does not cover:
// booleans, descriptions turned back into codes and the night-work fitness.
TEST(Conversioni, EveryEnumerationConvertsCodeStoredAndDisplayText)
{
    for (const Enumerazione &e : kEnumerazioni) {
        SCOPED_TRACE(e.nome);
        EXPECT_EQ(e.inCodice(e.esempio), QString::fromUtf16(e.memorizzato));
        EXPECT_EQ(e.codice(QString::fromUtf16(e.memorizzato)), e.esempio);
        // Every listed code comes back from its stored text: no two codes share a text.
        for (int c = 1; c <= e.conta; ++c)
            EXPECT_EQ(e.codice(e.inCodice(c)), c) << c;
        // The codes next to the list, 0 and conta + 1, and a negative one must give the empty
        // text, so a lookup has to check both ends of its range.
        EXPECT_EQ(e.inCodice(0), QString());
        EXPECT_EQ(e.inCodice(e.conta + 1), QString());
        EXPECT_EQ(e.inCodice(-1), QString());
        EXPECT_EQ(e.codice(QString()), 0);
        // An unlisted text reads as 0, just like an empty one, so the code alone does not tell
        // them apart.
        EXPECT_EQ(e.codice(u"?"_qs), 0);
        // Letter case counts.
        EXPECT_EQ(e.codice(QString::fromUtf16(e.memorizzato).toLower()), 0);
        if (e.descrizione) {
            EXPECT_EQ(e.descrizione(e.esempio), QString::fromUtf16(e.mostrato));
            EXPECT_EQ(e.descrizione(0), QString());
            EXPECT_EQ(e.descrizione(e.conta + 1), QString());
            for (int c = 1; c <= e.conta; ++c)
                EXPECT_FALSE(e.descrizione(c).isEmpty()) << c;
        }
    }
    EXPECT_EQ(ConvertiCodiceInVaccinazione(u"t"_qs), 0);
    EXPECT_EQ(ConvertiCodiceInVaccinazione(u"T"_qs), 1);
    EXPECT_EQ(ConvertiVaccinazioneInCodice(11), QString());
    EXPECT_EQ(ConvertiSNInTriStato(u"SI"_qs), 0);
    // True and false become the tri-state codes 1 and 2; 0 stays the code of the empty text.
    EXPECT_EQ(ConvertiBooleanoInTriStato(true), 1);
    EXPECT_EQ(ConvertiBooleanoInTriStato(false), 2);
    // A code without a listed text writes the empty text.
    EXPECT_EQ(ConvertiSessoInCodice(0), QString());

    // Descriptions back to codes, exact.
    EXPECT_EQ(ConvertiDescrizioneTipoPersona(u"Primo Soccorso"_qs), 6);
    EXPECT_EQ(ConvertiDescrizioneVaccinazione(u"AntiRosolia"_qs), 5);
    EXPECT_EQ(ConvertiDescrizioneVaccinazione(u"antirosolia"_qs), 0);
    EXPECT_EQ(ConvertiDescrizioneObbligoVaccinale(u"Consigliata"_qs), 3);
    EXPECT_EQ(ConvertiDescrizioneStatoPagamento(u"Pagata"_qs), 2);
    EXPECT_EQ(ConvertiDescrizioneTipoPagamento(u"Assegno"_qs), 3);
    EXPECT_EQ(ConvertiDescrizioneTipoAttivita(u"SMS"_qs), 3);
    EXPECT_EQ(ConvertiDescrizioneTipoAttivita(QString()), 0);

    // Night-work fitness is stored as its number.
    EXPECT_EQ(ConvertiIdoLvnInCodice(2), 2);
    // Numbers beyond the two listed ones become 0 in either direction.
    EXPECT_EQ(ConvertiIdoLvnInCodice(3), 0);
    EXPECT_EQ(ConvertiCodiceInIdoLvn(1), 1);
    EXPECT_EQ(ConvertiCodiceInIdoLvn(9), 0);
    EXPECT_EQ(GetDescrizioneIdoLvn(2), u"Non Idoneo al lavoro notturno"_qs);
    EXPECT_EQ(GetDescrizioneIdoLvn(0), QString());
}

// A is column 2, so a letter's column is its place in the alphabet plus 1, up to O, the fifteenth,
// at 16. Signs stand at the ends, "-" at 0 and "=" at 17, and column 1 has no letter.
TEST(Conversioni, PhoriaColumnsAndLetters)
{
    const std::pair<int, const char16_t *> casi[] = {{0, u"-"}, {2, u"A"}, {9, u"H"}, {16, u"O"}, {17, u"="}};
    for (const auto &[colonna, lettera] : casi) {
        EXPECT_EQ(ConvertiColonnaForiaInLettera(colonna), QString::fromUtf16(lettera));
        EXPECT_EQ(ConvertiLetteraInColonnaForia(QString::fromUtf16(lettera)), colonna);
    }
    for (int colonna : {1, 18, -1})
        EXPECT_TRUE(ConvertiColonnaForiaInLettera(colonna).isEmpty()) << colonna;
    // Unknown text gives 0, which is also the column of "-". P would come after O, but 17 belongs
    // to "=", so P is unknown too.
    for (const char16_t *altra : {u"P", u"a", u"", u"AB", u"1"})
        EXPECT_EQ(ConvertiLetteraInColonnaForia(QString::fromUtf16(altra)), 0);
}

TEST(Conversioni, FlagsAndFlagArrays)
{
    EXPECT_EQ(ConvertiBooleanoInSN(true), u"S"_qs);
    EXPECT_EQ(ConvertiBooleanoInSN(false), u"N"_qs);
    // Only the exact "S" is true: lower case, a longer word and a leading blank read as false.
    for (const QString &falso : {u"s"_qs, u"SI"_qs, QString(), u"N"_qs, u" S"_qs})
        EXPECT_FALSE(ConvertiSNInBooleano(falso)) << falso.toStdString();
    EXPECT_TRUE(ConvertiSNInBooleano(u"S"_qs));
    EXPECT_EQ(ConvertiBooleanoInSiNo(true), u"Sì"_qs);
    EXPECT_EQ(ConvertiBooleanoInSiNo(false), u"No"_qs);

    EXPECT_EQ(ConvertiArrayBooleaniInSN({true, false, false, true}), u"SNNS"_qs);
    QList<bool> a{true, true};
    // The list takes the length of the text, here growing from two flags to four, and a letter
    // other than a capital S gives false.
    ConvertiSNInArrayBooleani(u"NSsX"_qs, a);
    EXPECT_EQ(a, (QList<bool>{false, true, false, false}));
    // An empty text keeps the length and clears the flags.
    ConvertiSNInArrayBooleani(QString(), a);
    EXPECT_EQ(a, (QList<bool>{false, false, false, false}));
}

// Checks questionnaire answers, which are numbered from 1 and convert to the same number both
// ways, and the score of each: answer 5 of FrqCon scores 4.
TEST(Conversioni, AuditAnswersAndScores)
{
    struct Caso {
        const char *voce;
        int (*inCodice)(int);
        int (*codice)(int);
        QString (*descrizione)(int);
        int (*punteggio)(int);
        // Listed one by one because a score does not always follow from the answer's number:
        // FatMal gives 0, 2, 4 and LivGam 0, 3.
        std::vector<int> punteggi; // of answers 1, 2, ...
        int risposta;
        const char16_t *testo;
    } casi[] = {
        {"FrqCon",
         ConvertiFrqConInCodice,
         ConvertiCodiceFrqCon,
         GetDescrizioneFrqCon,
         CalcolaPunteggioFrqCon,
         {0, 1, 2, 3, 4},
         5,
         u"4 o più volte alla settimana"},
        {"FrqGio",
         ConvertiFrqGioInCodice,
         ConvertiCodiceFrqGio,
         GetDescrizioneFrqGio,
         CalcolaPunteggioFrqGio,
         {0, 1, 2, 3, 4},
         4,
         u"7 o 9"},
        {"FrqSei",
         ConvertiFrqSeiInCodice,
         ConvertiCodiceFrqSei,
         GetDescrizioneFrqSei,
         CalcolaPunteggioFrqSei,
         {0, 1, 2, 3, 4},
         2,
         u"Meno di una volta al mese"},
        {"FrqNonSme",
         ConvertiFrqNonSmeInCodice,
         ConvertiCodiceFrqNonSme,
         GetDescrizioneFrqNonSme,
         CalcolaPunteggioFrqNonSme,
         {0, 1, 2, 3, 4},
         5,
         u"Quotidianamente o quasi"},
        {"FrqNonNor",
         ConvertiFrqNonNorInCodice,
         ConvertiCodiceFrqNonNor,
         GetDescrizioneFrqNonNor,
         CalcolaPunteggioFrqNonNor,
         {0, 1, 2, 3, 4},
         1,
         u"Mai"},
        {"FrqBerMat",
         ConvertiFrqBerMatInCodice,
         ConvertiCodiceFrqBerMat,
         GetDescrizioneFrqBerMat,
         CalcolaPunteggioFrqBerMat,
         {0, 1, 2, 3, 4},
         3,
         u"Una volta al mese"},
        {"FrqSenCol",
         ConvertiFrqSenColInCodice,
         ConvertiCodiceFrqSenCol,
         GetDescrizioneFrqSenCol,
         CalcolaPunteggioFrqSenCol,
         {0, 1, 2, 3, 4},
         4,
         u"Una volta alla settimana"},
        {"FrqNonRic",
         ConvertiFrqNonRicInCodice,
         ConvertiCodiceFrqNonRic,
         GetDescrizioneFrqNonRic,
         CalcolaPunteggioFrqNonRic,
         {0, 1, 2, 3, 4},
         1,
         u"Mai"},
        {"FatMal",
         ConvertiFatMalInCodice,
         ConvertiCodiceFatMal,
         GetDescrizioneFatMal,
         CalcolaPunteggioFatMal,
         {0, 2, 4},
         2,
         u"Sì, ma non durante l'ultimo anno"},
        {"SugSmt",
         ConvertiSugSmtInCodice,
         ConvertiCodiceSugSmt,
         GetDescrizioneSugSmt,
         CalcolaPunteggioSugSmt,
         {0, 2, 4},
         3,
         u"Sì, durante l'ultimo anno"},
        {"LivGam",
         ConvertiLivGamInCodice,
         ConvertiCodiceLivGam,
         GetDescrizioneLivGam,
         CalcolaPunteggioLivGam,
         {0, 3},
         2,
         u"Doppio del Normale"},
        {"SegnoClinico",
         ConvertiSegnoClinicoInCodice,
         ConvertiCodiceSegnoClinico,
         GetDescrizioneSegnoClinico,
         CalcolaPunteggioSegnoClinico,
         {0, 1, 2, 3},
         4,
         u"Severo"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.voce);
        // The length of the score list is the number of answers, so n + 1 is the first answer that
        // must be refused.
        const int n = int(c.punteggi.size());
        for (int r = 1; r <= n; ++r) {
            EXPECT_EQ(c.inCodice(r), r);
            EXPECT_EQ(c.codice(r), r);
            EXPECT_EQ(c.punteggio(r), c.punteggi[size_t(r - 1)]) << r;
            EXPECT_FALSE(c.descrizione(r).isEmpty()) << r;
        }
        EXPECT_EQ(c.descrizione(c.risposta), QString::fromUtf16(c.testo));
        // An answer beyond the list is not kept, reads back as 0 and scores 0.
        EXPECT_EQ(c.inCodice(n + 1), 0);
        EXPECT_EQ(c.codice(n + 1), 0);
        EXPECT_EQ(c.punteggio(n + 1), 0);
        // The first answer of each question scores 0 as well, so a score of 0 does not show
        // whether an answer was given.
        EXPECT_EQ(c.punteggio(0), 0);
        EXPECT_EQ(c.descrizione(0), QString());
    }
}

TEST(Conversioni, VisitKindAndReason)
{
    EXPECT_EQ(GetDescrizioneTipoVisita(2), u"Periodica"_qs);
    EXPECT_EQ(GetDescrizioneTipoVisita(4), QString());
    EXPECT_EQ(ConvertiDescrizioneTipoVisita(u"Straordinaria"_qs), 3);
    EXPECT_EQ(ConvertiDescrizioneTipoVisita(u"straordinaria"_qs), 0);
    // The same text is reason 9 of a periodic visit and 7 of an extraordinary one: reasons are
    // numbered separately for each kind, so a reason code means nothing without its kind.
    EXPECT_EQ(ConvertiMotivoVisitaPeriodica(u"ripresa lavoro dopo assenza per motivi di salute superiore ai 60 gg."_qs),
              9);
    EXPECT_EQ(
        ConvertiMotivoVisitaStraordinaria(u"ripresa lavoro dopo assenza per motivi di salute superiore ai 60 gg."_qs),
        7);
    // Listed for extraordinary visits, as the case {3, 2} below shows, but not for preventive
    // ones.
    EXPECT_EQ(ConvertiMotivoVisitaPreventiva(u"su richiesta"_qs), 0);

    // The sentence is the kind, the reason and, after " : ", the free text; parentheses enclose
    // the whole. Some reasons are joined by "per", others are not, as in "in fase preassuntiva".
    // Kinds 0 and 5 give an empty text, without an empty pair of parentheses.
    struct Caso {
        int tipo, motivo;
        QString libero;
        bool abbrevia, parentesi;
        // With reason 0 and a free text the "per" stays with nothing after it, hence the two
        // blanks before the colon. With the unlisted reason 12 and no free text, only the kind is
        // left.
        QString atteso;
    } casi[] = {
        {2, 1, {}, false, false, u"Periodica per idoneità alla mansione specifica"_qs},
        {1, 1, {}, false, false, u"Preventiva in fase preassuntiva"_qs},
        {3, 2, {}, false, true, u"(Straordinaria su richiesta)"_qs},
        {3, 1, {}, false, false, u"Straordinaria per cambio mansione"_qs},
        {2, 9, {}, true, false, u"Periodica per ripresa lav. dopo assenza x motivi salute sup. ai 60 gg."_qs},
        {2, 9, u"dopo infortunio"_qs, false, false,
         u"Periodica per ripresa lavoro dopo assenza per motivi di salute superiore ai 60 gg. : dopo infortunio"_qs},
        {2, 0, u"nota"_qs, false, false, u"Periodica per  : nota"_qs},
        {2, 12, {}, false, true, u"(Periodica)"_qs}, // unlisted reason
        {0, 1, {}, false, true, QString()},
        {5, 1, {}, false, false, QString()},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(GetDescrizioneVisita(c.tipo, c.motivo, c.libero, c.abbrevia, c.parentesi), c.atteso)
            << c.tipo << "/" << c.motivo;
    // The reason alone keeps its leading blank, so it can follow the kind's name directly.
    EXPECT_EQ(GetDescrizioneMotivoVisita(1, 1, {}, false), u" in fase preassuntiva"_qs);
}

// Checks how free text is sorted into fitness codes. The rules look for pieces of text whatever
// their letter case, so several can fit one input and the first decides; another order would
// change the codes expected here.
TEST(Conversioni, FitnessTextFollowsItsRuleOrder)
{
    // Prescriptions and limitations together give 10 in whichever order they stand, so the pair
    // has to be recognised before either word alone (2 or 3). Unfit is 4 unless the text says
    // temporarily, then 5. Were the suspension tested first, the last case would give 11.
    struct Caso {
        QString testo;
        int codice;
    } casi[] = {
        {QString(), 0},
        {u"si"_qs, 1},
        {u"sì"_qs, 1},
        {u"Idoneo"_qs, 1},
        {u"IDONEO"_qs, 1},
        {u"idoneo alla mansione"_qs, 0}, // contains IDONEO but is not it
        {u"Idoneo con limitazioni"_qs, 3},
        {u"idoneo con prescrizioni"_qs, 2},
        {u"Idoneo con Prescrizioni e Limitazioni"_qs, 10},
        {u"idoneo con LIMITAZIONI e prescrizioni temporanee"_qs, 10},
        {u"Idoneo parzialmente permanentemente"_qs, 8},
        {u"Idoneo parzialmente temporaneamente"_qs, 9},
        {u"non idoneo temporaneamente"_qs, 5},
        {u"Inidoneo temporaneamente"_qs, 5},
        {u"Temporanemente non idoneo (Inidoneo Temporaneamente)"_qs, 5},
        {u"non idoneo"_qs, 4},
        {u"Inidoneo"_qs, 4},
        {u"inidoneo permanentemente"_qs, 4},
        {u"Sospensione del giudizio"_qs, 11},
        {u"giudizio sospeso"_qs, 0},
        {u"SOSPENSIONE: NON IDONEO"_qs, 4}, // "NO" is tested first
    };
    for (const Caso &c : casi)
        EXPECT_EQ(ConvertiTestoIdoneita(c.testo), c.codice) << c.testo.toStdString();
}

// Checks that a recognised text is replaced by its standard wording, which is then adapted in
// number, gender and letter case. The input "non idoneo" therefore comes back longer, with its
// permanent form in parentheses.
TEST(Conversioni, StandardFitnessTextForms)
{
    struct Caso {
        QString testo;
        bool maiuscolo, femminile, plurale;
        QString atteso;
    } casi[] = {
        {u"idoneo"_qs, false, false, false, u"Idoneo"_qs},
        {u"idoneo"_qs, true, false, false, u"IDONEO"_qs},
        {u"idoneo"_qs, false, true, false, u"Idonea"_qs},
        {u"idoneo con prescrizioni"_qs, false, false, true, u"Idonei con Prescrizioni"_qs},
        // The replacement is written as given, also inside "Inidoneo".
        {u"non idoneo"_qs, false, false, true, u"Non Idonei (InIdonei Permanentemente)"_qs},
        {u"non idoneo"_qs, false, true, false, u"Non Idonea (InIdonea Permanentemente)"_qs},
        // The plural comes first, so nothing is left for the feminine.
        {u"idoneo"_qs, false, true, true, u"Idonei"_qs},
        {u"sospensione"_qs, true, false, false, u"SOSPENSIONE DEL GIUDIZIO DI IDONEITÀ"_qs},
        {u"boh"_qs, true, true, true, QString()},
    };
    // A text that is not recognised gives the empty text, even with all three flags on.
    for (const Caso &c : casi)
        EXPECT_EQ(FormattaIdoneita(c.testo, c.maiuscolo, c.femminile, c.plurale), c.atteso) << c.testo.toStdString();
}

// Checks single lookups at the limits of their lists and beyond. The lists do not all start alike:
// months count from 1, but audiometry environments and the vaccination filter from 0, so there 0
// is a real entry and not an empty one.
TEST(Conversioni, SingleConversionsAndQuoteStates)
{
    // In these four cases the first flag chooses between the tax code and the I.S.S. wording; with
    // it off, the second chooses the long or the short form.
    EXPECT_EQ(GetEtichettaCodiceFiscale(false, true, true), u"Codice fiscale"_qs);
    EXPECT_EQ(GetEtichettaCodiceFiscale(false, false, true), u"C.F."_qs);
    EXPECT_EQ(GetEtichettaCodiceFiscale(true, true, false), u"I.S.S."_qs);
    EXPECT_EQ(GetEtichettaCodiceFiscale(true, false, true), u"Cod. I.S.S."_qs);
    EXPECT_EQ(GetNomeMese(1), u"Gennaio"_qs);
    EXPECT_EQ(GetNomeMese(12), u"Dicembre"_qs);
    EXPECT_EQ(GetNomeMese(0), QString());
    EXPECT_EQ(GetNomeMese(13), QString());
    EXPECT_EQ(GetDescrizioneTipoCancerogeno(3), u"Processo all. VIII 626/94"_qs);
    EXPECT_EQ(GetDescrizioneTipoCancerogeno(4), QString());
    EXPECT_EQ(GetDescrizioneAmbienteAudiometria(-1), QString());
    EXPECT_EQ(GetDescrizioneAmbienteAudiometria(0), u"Cabina silente"_qs);
    EXPECT_EQ(GetDescrizioneAmbienteAudiometria(1), u"Ambiente silenzioso"_qs);
    EXPECT_EQ(GetDescrizioneAmbienteAudiometria(2), QString());
    EXPECT_EQ(GetDescrizioneLentiTitmus(5), u"Presbiopia"_qs);
    EXPECT_EQ(GetDescrizioneLentiTitmus(0), QString());
    EXPECT_EQ(GetTipoFile(2), u"ODT"_qs);
    EXPECT_EQ(GetTipoFile(3), u"PDF"_qs);
    EXPECT_EQ(GetTipoFile(4), QString());
    EXPECT_EQ(GetDescrizioneVersioneOffice(9), u"Office 2019"_qs);
    EXPECT_EQ(GetDescrizioneVersioneOffice(10), QString());
    EXPECT_EQ(GetDescrizioneFiltroVaccinazioni(0), u"Tutti"_qs);
    EXPECT_EQ(GetDescrizioneFiltroVaccinazioni(2), QString());

    EXPECT_EQ(GetChiaveStatoPreventivo(0), QString());
    EXPECT_EQ(GetChiaveStatoPreventivo(3), u"P"_qs);
    EXPECT_EQ(GetChiaveStatoPreventivo(5), QString());
    EXPECT_EQ(ConvertiChiaveStatoPreventivo(u"V"_qs), 2);
    EXPECT_EQ(ConvertiChiaveStatoPreventivo(QString()), 0);
    // An empty key is state 0 and a key outside the list is 255, so unset and unknown stay apart.
    // The lower-case "v" is unknown because letter case counts.
    EXPECT_EQ(ConvertiChiaveStatoPreventivo(u"X"_qs), 255);
    EXPECT_EQ(ConvertiChiaveStatoPreventivo(u"v"_qs), 255);
    EXPECT_EQ(GetDescrizioneStatoPreventivo(u"N"_qs), u"Esito Negativo"_qs);
    EXPECT_EQ(GetDescrizioneStatoPreventivo(u"X"_qs), QString());
}

// Checks that the stored letters of quote rows and their displayed texts convert directly into
// each other, with no numeric code in between.
TEST(Conversioni, QuoteRowCodesAndTextsGoBothWays)
{
    // Each tuple holds the decoder, the encoder, the letter and its text. "Annuale" and "Annuale
    // (a dipendente)" begin alike but are stored as "A" and "D", so the encoder has to compare the
    // whole text.
    const std::tuple<QString (*)(const QString &), QString (*)(const QString &), const char16_t *, const char16_t *>
        casi[] = {
            {DecodificaTipoTariffazione, CodificaTipoTariffazione, u"P", u"A prestazione"},
            {DecodificaTipoTariffazione, CodificaTipoTariffazione, u"A", u"Annuale"},
            {DecodificaTipoTariffazione, CodificaTipoTariffazione, u"O", u"Orarie"},
            {DecodificaTipoTariffazione, CodificaTipoTariffazione, u"D", u"Annuale (a dipendente)"},
            {DecodificaTipoVoce, CodificaTipoVoce, u"V", u"Vis/Man"},
            {DecodificaTipoVoce, CodificaTipoVoce, u"S", u"Servizio"},
            {DecodificaTipoVoce, CodificaTipoVoce, u"E", u"Esame"},
        };
    for (const auto &[decodifica, codifica, codice, testo] : casi) {
        EXPECT_EQ(decodifica(QString::fromUtf16(codice)), QString::fromUtf16(testo));
        EXPECT_EQ(codifica(QString::fromUtf16(testo)), QString::fromUtf16(codice));
    }
    // Only the exact code or text is known.
    for (const QString &altro : {QString(), u"p"_qs, u"X"_qs, u"annuale"_qs, u"Annuale "_qs}) {
        // Wrong letter case and a trailing blank are refused just like an unknown letter, with the
        // empty text as the answer.
        EXPECT_EQ(DecodificaTipoTariffazione(altro), QString()) << altro.toStdString();
        EXPECT_EQ(CodificaTipoTariffazione(altro), QString()) << altro.toStdString();
        EXPECT_EQ(DecodificaTipoVoce(altro), QString()) << altro.toStdString();
        EXPECT_EQ(CodificaTipoVoce(altro), QString()) << altro.toStdString();
    }
}
