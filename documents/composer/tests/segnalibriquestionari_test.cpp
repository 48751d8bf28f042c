/*
 * Checks the bookmark lists of two questionnaires, one on smoking and one on sleepiness, which
 * turn stored answer codes into ticks, scores and a class. The fixture switches both on for the
 * visit's exam type but inserts no answers, so each test writes the row it needs. Much of the
 * checking concerns the difference between a row of zeros, which still has a score, and no row at
 * all, which gives empty values. The last test covers a third condition, a table that cannot be
 * read.
 */
#include "documents/composer/segnalibriquestionari.h"

#include "core/base/listavalori.h"
#include "core/db/database.h"
#include "documents/composer/tests/certificatoditest.h"
#include "records/exams/registrazione.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The placeholder takes eight answers separated by commas, in the order of the columns from
// SED_LEG to AUT_TRA. Visit and company are fixed.
const QString kOsas = u"INSERT INTO VIS_SON_OSAS (COD_VIS, COD_AZI, SED_LEG, GUAR_TV, SED_IPU, AUT_PAS, POM_RIP,"
                      " SED_PAR, SED_DPR, AUT_TRA) VALUES (120, 7, %1)"_qs;
// Takes six answers: the first two count towards dependence, the other four towards motivation.
const QString kWest = u"INSERT INTO VIS_MAT_WEST (COD_VIS, COD_AZI, MIN_RIS, SIG_GIO, PIA_SME, INT_SME, PRO_SME,"
                      " SME_NFU) VALUES (120, 7, %1)"_qs;

// The fixture visit's exam type with both questionnaires.
class SegnalibriQuestionari : public test::ArchivioComposizione
{
protected:
    // The exam modules are registered and the flags of exam type 9110 set before a test reads the
    // visit, since the lists reach the questionnaires through it.
    void SetUp() override
    {
        ArchivioComposizione::SetUp();
        records::RegistraModuliEsami();
        t.Esegui(u"UPDATE TABELLE SET MATWES = 'S', SONNO_OSAS = 'S' WHERE ID = 9110"_qs);
    }
    // The values of the keys.
    static QStringList Valori(const core::ListaValori &l, const QStringList &chiavi)
    {
        // The result has the order and length of the keys asked for, so it can be compared
        // directly with a literal list.
        QStringList v;
        for (const QString &k : chiavi)
            v.append(l.Valore(k));
        return v;
    }
};

TEST_F(SegnalibriQuestionari, GoldenLists)
{
    t.Esegui(kWest.arg(u"1, 1, 2, 4, 2, 1"_qs));
    t.Esegui(kOsas.arg(u"1, 2, 0, 3, 3, 0, 1, 2"_qs));
    ConfrontaAttese(u"segnalibri_matrice_west.txt"_qs, Righe(PopolaVisita(PopolaSegnalibriMatriceWest)));
    ConfrontaAttese(u"segnalibri_sonno_osas.txt"_qs, Righe(PopolaVisita(PopolaSegnalibriSonnoOsas)));
    EXPECT_EQ(PopolaVisita(PopolaSegnalibriSonnoOsas, true).Valore(u"comuneStampa"_qs), u"Oristano"_qs);
}

TEST_F(SegnalibriQuestionari, WestScoresAndClasses)
{
    const QStringList chiavi{u"punteggioGradoDipendenza"_qs, u"gradoDipendenza"_qs, u"punteggioMotivazioneSmettere"_qs,
                             u"motivazioneSmettere"_qs};
    struct Caso {
        const char *caso;
        QString riga; // MIN_RIS, SIG_GIO, PIA_SME, INT_SME, PRO_SME, SME_NFU; empty: no row
        QStringList valori;
    };
    // For dependence a low code weighs more: 1 and 1 give 6, while 3 and 4 give 1. The motivation
    // scores fit each code less one: 2, 4, 2, 1 gives 1 + 3 + 1 + 0 = 5, still BASSA, and raising
    // the third answer to 3 gives 6, already ALTA. Zeros in a stored row score "0" and BASSA;
    // without a row score and class are empty.
    const Caso casi[] = {
        {"alta_bassa", u"1, 1, 2, 4, 2, 1"_qs, {u"6"_qs, u"ALTA"_qs, u"5"_qs, u"BASSA"_qs}},
        {"bassa_alta", u"3, 4, 2, 4, 3, 1"_qs, {u"1"_qs, u"BASSA"_qs, u"6"_qs, u"ALTA"_qs}},
        {"non_risposto", u"0, 0, 0, 0, 0, 0"_qs, {u"0"_qs, u"BASSA"_qs, u"0"_qs, u"BASSA"_qs}},
        {"nessuna_riga", {}, {{}, {}, {}, {}}},
    };
    for (const Caso &c : casi) {
        // Emptied for each case so that the visit has at most one row, and none in the last case.
        t.Esegui(u"DELETE FROM VIS_MAT_WEST"_qs);
        if (!c.riga.isEmpty())
            t.Esegui(kWest.arg(c.riga));
        const core::ListaValori l = PopolaVisita(PopolaSegnalibriMatriceWest);
        EXPECT_EQ(Valori(l, chiavi), c.valori) << c.caso;
        // An answer of 0 and a missing row look alike in the ticks: none of the four is set.
        if (c.riga.startsWith(u'0') || c.riga.isEmpty()) {
            EXPECT_EQ(Valori(l, {u"minRis5"_qs, u"minRis6_30"_qs, u"minRis31_60"_qs, u"minRis60"_qs}),
                      QStringList(4, QString()))
                << c.caso;
        }
    }
}

TEST_F(SegnalibriQuestionari, SleepinessTotalsTicksAndResult)
{
    // The double spaces are part of the expected texts, which are compared character by character.
    const QString normale = u"soggetto  con  normale  sonnolenza  diurna"_qs;
    const QString lieve = u"soggetto  con  ipersonnolenza  diurna  (probabile  OSAS  lieve)"_qs;
    const QString grave = u"soggetto  con  importante  ipersonnolenza  diurna  (probabile  OSAS  grave)"_qs;
    struct Caso {
        QString riga; // empty: no row
        QString totale;
        QString risultato;
        QStringList sedLeg; // Mai, QP, MP, AP
    };
    // The totals sit on both sides of the class limits: 11 is normal, 12 and 14 are mild, 15 is
    // severe. In the row that starts with 7 a plain sum would give 19 and the severe text; leaving
    // the 7 out gives 12 and the mild one.
    const Caso casi[] = {
        {u"3, 3, 3, 2, 0, 0, 0, 0"_qs, u"11"_qs, normale, {{}, {}, {}, u"X"_qs}},
        {u"3, 3, 3, 3, 0, 0, 0, 0"_qs, u"12"_qs, lieve, {{}, {}, {}, u"X"_qs}},
        {u"3, 3, 3, 3, 2, 0, 0, 0"_qs, u"14"_qs, lieve, {{}, {}, {}, u"X"_qs}},
        {u"3, 3, 3, 3, 3, 0, 0, 0"_qs, u"15"_qs, grave, {{}, {}, {}, u"X"_qs}},
        // A value out of the scale ticks nothing and adds nothing.
        {u"7, 3, 3, 3, 3, 0, 0, 0"_qs, u"12"_qs, lieve, {{}, {}, {}, {}}},
        // Answered "Mai" throughout: a stored row keeps its score.
        {u"0, 0, 0, 0, 0, 0, 0, 0"_qs, u"0"_qs, normale, {u"X"_qs, {}, {}, {}}},
        {{}, {}, {}, {{}, {}, {}, {}}},
    };
    for (const Caso &c : casi) {
        t.Esegui(u"DELETE FROM VIS_SON_OSAS"_qs);
        if (!c.riga.isEmpty())
            t.Esegui(kOsas.arg(c.riga));
        const core::ListaValori l = PopolaVisita(PopolaSegnalibriSonnoOsas);
        EXPECT_EQ(l.Valore(u"puntiTotali"_qs), c.totale) << c.riga.toStdString();
        EXPECT_EQ(l.Valore(u"risultato"_qs), c.risultato) << c.riga.toStdString();
        EXPECT_EQ(Valori(l, {u"sedLegMai"_qs, u"sedLegQP"_qs, u"sedLegMP"_qs, u"sedLegAP"_qs}), c.sedLeg)
            << c.riga.toStdString();
        // The last answer is 0 in each stored row above, so its "Mai" tick must be set unless
        // there is no row.
        EXPECT_EQ(l.Valore(u"autTraMai"_qs), c.riga.isEmpty() ? QString() : u"X"_qs) << c.riga.toStdString();
    }
}

// A questionnaire row that cannot be read is not one never filled in: the scope its
// writer asks names the module's table.
TEST_F(SegnalibriQuestionari, AQuestionnaireThatCannotBeReadIsToldToTheWriter)
{
    const std::pair<ListaVisita, const char16_t *> casi[] = {
        {PopolaSegnalibriMatriceWest, u"VIS_MAT_WEST"},
        {PopolaSegnalibriSonnoOsas, u"VIS_SON_OSAS"},
    };
    for (const auto &[lista, nome] : casi) {
        const QString tabella = QString::fromUtf16(nome);
        SCOPED_TRACE(tabella.toStdString());
        // The connection lets go of its statements before the table they may refer to is dropped.
        db()->LiberaIstruzioni();
        t.Esegui(u"DROP TABLE "_qs + tabella);
        // Must be created before the list is made, because it reports the failed reads that happen
        // during its life. The list itself still comes back with keys, so the message is what
        // tells this condition from an empty questionnaire.
        const core::ControlloLetture letture(db());
        EXPECT_GT(PopolaVisita(lista).Conta(), 0);
        // Just the start is compared: the message is built here without details, and the real one
        // may go on with them.
        EXPECT_TRUE(letture.Messaggio().startsWith(core::MessaggioTabellaNonLetta(tabella, {})))
            << letture.Messaggio().toStdString();
    }
}

} // namespace
