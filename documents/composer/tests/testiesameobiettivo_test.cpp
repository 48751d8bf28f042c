/*
 * Checks the text of the physical examination, made of a line of body measures followed by one
 * line per body system. Each call yields a full list, which keeps headings without findings, and a
 * minimal one, which drops them. Visit 130 has findings and visit 140 has almost none. Further
 * tests switch on the body mass index and the variants that shorten or extend the list, and a
 * separate one covers the joining of lines.
 */
#include "documents/composer/testiesameobiettivo.h"

#include "documents/composer/membrivisita.h"
#include "documents/composer/tests/cartelladitest.h"
#include "documents/composer/tests/certificatoditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class TestoEsame : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        ArchivioComposizione::SetUp();
        t.Esegui(test::VociAnamnesiDiTest());
        t.Esegui(test::kVisiteCartella);
    }
    // The first list is the full one and the second the minimal one. Both are returned by value,
    // so they outlive the visit they were made from.
    std::pair<QStringList, QStringList> Esame(int visita, bool unaRiga)
    {
        auto v = Visita(visita);
        auto c = Contesto();
        MembriVisita membri(*v);
        QStringList righe, minimali;
        TestoEsameObiettivo(*c, membri, unaRiga, righe, minimali);
        return {righe, minimali};
    }
};

TEST(TestoSuUnaRiga, JoinsLinesOnlyWhenAsked)
{
    // Each line break becomes one space and runs are not merged, so two breaks in a row leave two
    // spaces.
    struct Caso {
        QString testo;
        bool unaRiga;
        QString atteso;
    } const casi[] = {
        {u"Toni validi\r\nritmici"_qs, true, u"Toni validi ritmici"_qs},
        {u"Toni validi\r\nritmici"_qs, false, u"Toni validi\r\nritmici"_qs},
        {u"a\r\n\r\nb"_qs, true, u"a  b"_qs},
        {QString(), true, QString()},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(TestoSuUnaRiga(c.testo, c.unaRiga), c.atteso) << c.testo.toStdString();
}

TEST_F(TestoEsame, FullAndMinimalTexts)
{
    // The measures end with their own line break inside the string, and the same string opens both
    // lists.
    const QString antropometrici =
        u"Altezza: 175 cm Peso: 70 Kg Freq. cardiaca: 72 bpm Press. Min: 80 mmHg Press. Max: 120 mmHg\r\n"_qs;
    const auto [righe, minimali] = Esame(130, true);
    // Even with joining asked for, the last entry keeps its break in the full list, unlike the
    // cardiovascular one. The minimal list joins both.
    EXPECT_EQ(righe,
              (QStringList{antropometrici, u"APPARATO CARDIO-VASCOLARE : Toni validi ritmici"_qs,
                           u"APPARATO RESPIRATORIO : Murmure vescicolare"_qs, u"APPARATO OSTEO-MUSCOLARE : "_qs,
                           u"APPARATO URO-GENITALE : "_qs, u"APPARATO VISIVO : "_qs, u"APPARATO UDITIVO : "_qs,
                           u"SISTEMA NERVOSO : "_qs, u"SISTEMA ENDOCRINO : "_qs, u"CUTE E ANNESSI : "_qs,
                           u"ORGANI IPOCONDRIACI : "_qs, u"ALTRO : riga uno\r\nriga due"_qs}));
    EXPECT_EQ(minimali,
              (QStringList{antropometrici, u"APPARATO CARDIO-VASCOLARE : Toni validi ritmici"_qs,
                           u"APPARATO RESPIRATORIO : Murmure vescicolare"_qs, u"ALTRO : riga uno riga due"_qs}));
    // Without findings the minimal text is the anthropometric line alone; missing values
    // are "..." before their unit.
    const auto [vuote, soloMisure] = Esame(140, false);
    EXPECT_EQ(soloMisure,
              QStringList{u"Altezza: ... cm Peso: 65 Kg Freq. cardiaca: ... bpm Press. Min: ... mmHg "
                          "Press. Max: ... mmHg\r\n"_qs});
    EXPECT_EQ(vuote.last(), u"ALTRO : ..."_qs);
}

TEST_F(TestoEsame, BodyMassIndexAndVariants)
{
    Imposta(u"GESTISCI_IMC"_qs, true);
    t.Esegui(u"UPDATE VIS_ANAM_PER SET STATURA = 170 WHERE COD_VIS = 140"_qs);
    // The visit records a weight of 65 kg, and the update supplies the height: 65 / (1.70 * 1.70)
    // = 22.49.
    EXPECT_TRUE(Esame(140, true).first.first().endsWith(u" mmHg IMC: 22,49\r\n"_qs));

    // A periodic or extraordinary visit under the short check: its flags alone.
    t.Esegui(u"INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, INV_PRE, NUL_SEG, CTR_MEC) VALUES (140, 7, 'S', 'N', "
             "'S')"_qs);
    ScriviTitolare({{u"VarianteControlloPeriodicoSintetico"_qs, u"true"_qs}});
    // Two of the three flags are 'S' and give a line each; the one set to 'N' gives none. mid(1)
    // skips the measures, which come first in this form too.
    EXPECT_EQ(Esame(140, true).first.mid(1),
              (QStringList{u"Invariato rispetto precedente"_qs, u"Controlli pressori dal Medico curante"_qs}));
    // Twelve lines are the measures plus eleven systems, so the setting has no effect on this
    // visit.
    EXPECT_EQ(Esame(130, true).first.size(), 12); // a preventive visit keeps its systems

    // Three variants act together here: two remove systems and one adds a closing entry.
    ScriviTitolare({{u"VarianteEsameObiettivoSenzaApparatiSecondari"_qs, u"true"_qs},
                    {u"VarianteEsameObiettivoSenzaVistaUdito"_qs, u"true"_qs},
                    {u"VarianteEsameObiettivoConPatologieAttuali"_qs, u"true"_qs}});
    const QStringList righe = Esame(130, true).first;
    // Six of the eleven systems remain, then an empty line and the current illnesses. The measures
    // are left out of the comparison because the body mass index is still switched on.
    EXPECT_EQ(righe.mid(1),
              (QStringList{u"APPARATO CARDIO-VASCOLARE : Toni validi ritmici"_qs,
                           u"APPARATO RESPIRATORIO : Murmure vescicolare"_qs, u"APPARATO OSTEO-MUSCOLARE : "_qs,
                           u"SISTEMA NERVOSO : "_qs, u"CUTE E ANNESSI : "_qs, u"ALTRO : riga uno\r\nriga due"_qs,
                           QString(), u"PATOLOGIE ATTUALI : Nessuna"_qs}));
}

} // namespace
