/*
 * Checks the texts of the personal history taken at a medical visit: the physiological history as
 * a full and a minimal list of lines, the same items as 32 separate texts, and the line of vital
 * signs. Visit 130 is a woman's with most items filled in, visit 140 a man's with few, so between
 * them they show both the values and what stands in for missing ones. The long physiological text
 * is compared with a golden file, once per variant setting, and the shorter texts are written out
 * in the tests.
 */
#include "documents/composer/testianamnesi.h"
#include "tests/support/cartelladati.h"

#include "documents/composer/membrivisita.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/tests/cartelladitest.h"
#include "documents/composer/tests/certificatoditest.h"
#include "records/employee_visit/dipendente.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class TestiAnamnesi : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the statements after it work on the archive it
        // prepares.
        ArchivioComposizione::SetUp();
        t.Esegui(test::VociAnamnesiDiTest());
        t.Esegui(test::kVisiteCartella);
    }
    // The full lines as "R <line>", then the minimal ones as "M <line>".
    QStringList Fisiologica(int visita, bool includiStoria = false)
    {
        // The visit must stay alive as long as the members object, which is built on it.
        auto v = Visita(visita);
        auto c = Contesto();
        // The employee is found through the code stored in the visit and is owned here; the text
        // function gets a plain pointer for the length of the call.
        auto dipendente = CaricaDipendente(db(), v->GetCOD_DIP());
        MembriVisita membri(*v);
        QStringList righe, minimali;
        TestoAnamnesiFisiologica(*c, membri, dipendente.get(), righe, minimali, includiStoria);
        QStringList uscita;
        // Prefixes keep the two lists apart in one result, so a test can tell a line missing from
        // the minimal list from one missing in both.
        for (const QString &r : righe)
            uscita << u"R "_qs + r;
        for (const QString &m : minimali)
            uscita << u"M "_qs + m;
        return uscita;
    }
};

// The physiological history of the woman's visit 130 in each form, against the golden
// file (rewritten with VORKAN_RISCRIVI_ATTESE for review), one block per variant.
TEST_F(TestiAnamnesi, PhysiologicalHistoryByVariant)
{
    // The null entry comes first and yields the text with no variant set, as the block to compare
    // the others with.
    const QString varianti[] = {
        QString(),
        u"VarianteAnamnesiFisiologicaEssenziale"_qs,
        u"VarianteAnamnesiFisiologicaMinima"_qs,
        u"VarianteAnamnesiFisiologicaConAllergie"_qs,
        u"VarianteAnamnesiFisiologicaSintetica"_qs,
        u"VarianteAnamnesiSenzaFigliESostanze"_qs,
        u"VarianteAnamnesiFisiologicaConStoria"_qs,
    };
    QStringList sequenza;
    for (const QString &variante : varianti) {
        ScriviTitolare(variante.isEmpty() ? QList<std::pair<QString, QString>>{}
                                          : QList<std::pair<QString, QString>>{{variante, u"true"_qs}});
        // The settings are written before this call because it builds a new context, and the text
        // is made from that context. The heading line names the variant, which makes a difference
        // in the golden file easy to place.
        sequenza << u"# "_qs + (variante.isEmpty() ? u"nessuna"_qs : variante) << Fisiologica(130);
    }
    const QString nome = u"anamnesi_fisiologica.txt"_qs;
    // With the variable set, the run writes the file and returns without comparing anything, so
    // passing then proves nothing; a second run without it does the check.
    if (qEnvironmentVariableIsSet("VORKAN_RISCRIVI_ATTESE")) {
        QFile f(vorkan::test::CartellaDati() + u'/' + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The lines are stored as UTF-8 with a final newline, because the text has accented
        // letters.
        f.write((sequenza.join(u'\n') + u'\n').toUtf8());
        return;
    }
    EXPECT_EQ(sequenza, Attese(nome)) << sequenza.join(u'\n').toStdString();
}

TEST_F(TestiAnamnesi, ManWithoutItemsAndTheHistoryOnRequest)
{
    // No women's items, no drug use line, a height of 0 only in the full list, no substance.
    const QStringList uomo = Fisiologica(140);
    EXPECT_TRUE(uomo.contains(u"R Statura: 0 cm"_qs));
    // A height of 0 counts as missing for the minimal list, which drops the line, while the full
    // list still prints it.
    EXPECT_FALSE(uomo.filter(u"Statura"_qs).contains(u"M Statura: 0 cm"_qs));
    EXPECT_TRUE(uomo.filter(u"Uso droghe"_qs).isEmpty());
    EXPECT_TRUE(uomo.filter(u"Menarca"_qs).isEmpty());
    EXPECT_EQ(uomo.filter(u"R Sostanze"_qs), QStringList{u"R Sostanze Stupefacenti: Non ne viene fatto uso."_qs});
    // includiStoria adds the three history twins to both lists.
    const QStringList storia = Fisiologica(140, true);
    // If the line were not found, indexOf would give -1 and the slice would start at 0, so the
    // comparison below would fail and not read out of range.
    const qsizetype dopo = storia.indexOf(u"R Sostanze Stupefacenti: Non ne viene fatto uso."_qs) + 1;
    // Nine lines are three blocks of an empty line, a title and a text. The slice looks at the
    // full list alone.
    EXPECT_EQ(storia.mid(dopo, 9),
              (QStringList{u"R "_qs, u"R Vaccinazioni"_qs, u"R Nessuna vaccinazione dichiarata."_qs, u"R "_qs,
                           u"R Allergie"_qs, u"R Nessuna allergia dichiarata."_qs, u"R "_qs,
                           u"R Contemporanea esposizione presso altri datori di lavoro o attività professionale "
                           "autonoma"_qs,
                           u"R No"_qs}));
}

TEST_F(TestiAnamnesi, SeparateTextsAndVitalLine)
{
    auto v = Visita(130);
    auto c = Contesto();
    MembriVisita membri(*v);
    // The texts are known by position alone, so adding or moving one shifts the meaning of every
    // later index.
    const std::array<QString, 32> testi = TestiAnamnesiPersonale(*c, membri);
    const std::array<QString, 32> attesi = {
        u"Eutocico"_qs,
        u"Regolare"_qs,
        u"Sedentaria"_qs,
        u"Onnivoro"_qs,
        u"Normale"_qs,
        u"Due tazzine"_qs,
        u"Moderato - Unità alcoliche: 2"_qs,
        u"Non fumatore"_qs,
        u"Regolare"_qs,
        u"Normale"_qs,
        u"Regolare"_qs,
        u"Buone"_qs,
        u"Normotipo"_qs,
        u"175 cm"_qs,
        u"A"_qs,
        u"Positivo"_qs,
        u"No"_qs,
        u"Occasionale (Antistaminici)"_qs,
        u"Sì in passato"_qs,
        u"infanzia - Epatite B\r\n10/05/2020 - Antitetanica (richiamo decennale)\r\n"_qs,
        u"Pollini (stagionale), Nichel ***  ASMOGENE,  DERMATOLOGICHE ***\r\n"_qs,
        u"Sì\r\n\r\nPart-time presso Bar Centrale\r\n"_qs,
        u"12 anni"_qs,
        u"No"_qs,
        u"1"_qs,
        u"1"_qs,
        u"Regolari"_qs,
        u"Una"_qs,
        u"No"_qs,
        u"1"_qs,
        u"0"_qs,
        u"1"_qs,
    };
    // Failure messages count from 1: index 19, the vaccinations, is reported as text 20.
    for (size_t i = 0; i < testi.size(); ++i)
        EXPECT_EQ(testi[i], attesi[i]) << "text " << i + 1;
    // The index is weight over height squared: 70 / (1.75 * 1.75) = 22.857, printed as 22,86 with
    // a decimal comma.
    EXPECT_EQ(TestoParametriVitali(membri), u"Altezza cm. 175 - Peso Kg. 70 - BMI 22,86 - PA 80/120 - Freq.72"_qs);

    // The man's visit: no drug use, the bare items empty, the missing ones as "...".
    auto uomo = Visita(140);
    MembriVisita membriUomo(*uomo);
    const std::array<QString, 32> suoi = TestiAnamnesiPersonale(*c, membriUomo);
    // Missing items do not share one fallback: drug use gets a sentence, the first text dots,
    // index 22 an empty string, and the vaccinations a sentence with its line break.
    EXPECT_EQ(suoi[18], u"Non ne viene fatto uso."_qs);
    EXPECT_EQ(suoi[0], u"..."_qs);
    EXPECT_EQ(suoi[22], QString());
    EXPECT_EQ(suoi[19], u"Nessuna vaccinazione dichiarata.\r\n"_qs);
}

TEST(AggiungiVoceNonVuota, OnlyAValueAddsALine)
{
    QStringList righe;
    // An empty value drops the label too, so no bare "Rh: " is left in the list.
    AggiungiVoceNonVuota(u"Rh: "_qs, QString(), righe);
    AggiungiVoceNonVuota(u"Rh: "_qs, u"Positivo"_qs, righe);
    EXPECT_EQ(righe, QStringList{u"Rh: Positivo"_qs});
}

} // namespace
