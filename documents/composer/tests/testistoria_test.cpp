/*
 * Checks the history texts written for a visit: accidents, occupational diseases, vaccinations,
 * allergies, invalidity, concurrent exposure, the anamnestic link that strings these together, and
 * the job-role change. The fixture adds history rows on top of the base archive, and Righe runs
 * one writer on a newly loaded visit and hands back its lines. Visit 130 has a filled history,
 * while 140 serves as the one without entries. Options are set before the call to Righe, which
 * builds its visit and context anew.
 */
#include "documents/composer/testistoria.h"

#include "documents/composer/membrivisita.h"
#include "documents/composer/tests/cartelladitest.h"
#include "documents/composer/tests/certificatoditest.h"
#include "records/employee_visit/vis_anam_per.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class TestiStoria : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the history rows below are inserted through its
        // member t.
        ArchivioComposizione::SetUp();
        t.Esegui(test::VociAnamnesiDiTest());
        t.Esegui(test::kVisiteCartella);
    }
    // A twin of the visit on a fresh composition.
    template<typename F> QStringList Righe(int visita, F scrivi)
    {
        // Visit, context and members are locals of this call, so scrivi has to leave its result in
        // righe and keep no reference to the others.
        auto v = Visita(visita);
        auto c = Contesto();
        MembriVisita membri(*v);
        QStringList righe;
        scrivi(*c, membri, righe);
        return righe;
    }
};

// 95 characters in three runs of different letters: a cut or a wrap would show in a failed
// comparison by the letters that are missing or moved.
const QString kLunga = QString(40, u'x') + QString(40, u'y') + QString(15, u'z');

TEST_F(TestiStoria, AccidentsByPeriod)
{
    // 180 days before the visit is recent, 181 remote; without a date the year decides;
    // with neither only the whole list has it. The description stays whole.
    const QString recente = u"Data: 03/10/2024 - Distorsione caviglia (Lavorativo)"_qs;
    const QString remoto = u"Data: 02/10/2024 - Contusione spalla (Extra Lavorativo)"_qs;
    const QString periodo = u"estate 0 - "_qs + kLunga;
    const QString anno = u"2025 - Ferita mano"_qs;
    struct Caso {
        // 0 asks for the whole list, 1 for the remote accidents, 2 for the recent ones.
        int periodo;
        QStringList attese;
    };
    // Lists 1 and 2 together do not make up list 0. Counting 180 days on from 03/10/2024 gives
    // 01/04/2025, so 02/10/2024 is one day too old for the recent list. The entry with only the
    // year 2025 goes to the recent ones, and "estate 0" to neither.
    const Caso casi[] = {
        {0, {QString(), kTitoloInfortuni, recente, remoto, periodo, anno}},
        {1, {QString(), kTitoloInfortuni, remoto}},
        {2, {QString(), kTitoloInfortuni, recente, anno}},
    };
    for (const Caso &caso : casi) {
        // The last argument asks for the heading, which is an empty line followed by the title.
        EXPECT_EQ(Righe(130, [&](auto &c, auto &m, auto &r) { TestoInfortuni(c, m, r, caso.periodo, true); }),
                  caso.attese)
            << caso.periodo;
    }
    // Every accident counts as remote under the variant; none at all gives the none text.
    ScriviTitolare({{u"VarianteAnamnesiRemotaCompleta"_qs, u"true"_qs}});
    // Period 1 now returns the four entries in the order of the whole list. The braced list stands
    // in parentheses because the preprocessor would otherwise split the macro's arguments at its
    // commas.
    EXPECT_EQ(Righe(130, [](auto &c, auto &m, auto &r) { TestoInfortuni(c, m, r, 1, false); }),
              (QStringList{recente, remoto, periodo, anno}));
    EXPECT_EQ(Righe(140, [](auto &c, auto &m, auto &r) { TestoInfortuni(c, m, r, 2, false); }),
              QStringList{kNessunInfortunio});
}

TEST_F(TestiStoria, DiseasesWithoutDateAreRemote)
{
    // The two blanks after "Data:" are the place of the missing date, so the label stays even with
    // nothing to print.
    const QString riga = u"Data:  - Ipoacusia da rumore (INAIL-123)"_qs;
    EXPECT_EQ(Righe(130, [](auto &c, auto &m, auto &r) { TestoMalattieProfessionali(c, m, r, 1, false); }),
              QStringList{riga});
    // The recent list gives the none text although the visit has a disease: the text depends on
    // what is left after the choice of period.
    EXPECT_EQ(Righe(130, [](auto &c, auto &m, auto &r) { TestoMalattieProfessionali(c, m, r, 2, false); }),
              QStringList{kNessunaMalattiaProfessionale});
    ScriviTitolare({{u"VarianteMalattieProfessionaliConRiconoscimento"_qs, u"true"_qs}});
    // The variant adds the recognition and the points to the end of the same line; it does not
    // make a line of its own.
    EXPECT_EQ(Righe(130, [](auto &c, auto &m, auto &r) { TestoMalattieProfessionali(c, m, r, 0, false); }),
              QStringList{riga + u" Riconosciuta Inail: Sì Punti invalidità: 6"_qs});
}

TEST_F(TestiStoria, VaccinationsAllergiesInvalidityAndExposure)
{
    // Some writers fill a second, shorter list beside the full one; it is kept here so that a test
    // can look at it after Righe has returned.
    QStringList minimali;
    const auto conMinimali = [&](int visita, auto scrivi) {
        // Without this the lines of visit 130 would still be there when visit 140 is checked for
        // an empty second list.
        minimali.clear();
        return Righe(visita, [&](auto &c, auto &m, auto &r) { scrivi(c, m, r, minimali); });
    };
    // Blank notes get no parentheses; a vaccination without date goes by its period (and
    // comes first in the loader's date order).
    const QStringList vaccinazioni{u"infanzia - Epatite B"_qs, u"10/05/2020 - Antitetanica (richiamo decennale)"_qs};
    EXPECT_EQ(conMinimali(130, [](auto &c, auto &m, auto &r, auto &min) { TestoVaccinazioni(c, m, r, min, true); }),
              QStringList({QString(), kTitoloVaccinazioni}) + vaccinazioni);
    EXPECT_EQ(minimali, QStringList({QString(), kTitoloVaccinazioni}) + vaccinazioni);
    // None: the none text to the full list only, even with the heading.
    EXPECT_EQ(conMinimali(140, [](auto &c, auto &m, auto &r, auto &min) { TestoVaccinazioni(c, m, r, min, true); }),
              (QStringList{QString(), kTitoloVaccinazioni, u"Nessuna vaccinazione dichiarata."_qs}));
    EXPECT_TRUE(minimali.isEmpty());

    // The flags keep their leading blank: two blanks after each comma.
    const QString allergie = u"Pollini (stagionale), Nichel ***  ASMOGENE,  DERMATOLOGICHE ***"_qs;
    EXPECT_EQ(
        conMinimali(130, [](auto &, auto &m, auto &r, auto &min) { TestoAllergie(m, m.AnamPer(), r, min, false); }),
        QStringList{allergie});
    // The heading flag is false, so the full list got the bare line, yet the second list has its
    // empty line and title all the same.
    EXPECT_EQ(minimali, (QStringList{QString(), kTitoloAllergie, allergie}));

    // This writer takes no heading flag and has no none text: a visit without invalidity prints
    // the title and a 0 for each kind.
    EXPECT_EQ(Righe(140, [](auto &, auto &m, auto &r) { TestoInvalidita(m, r); }),
              (QStringList{QString(), kTitoloInvalidita,
                           u"Inv. Inail : 0 Inv. Civ.  : 0 Inv. Mil.  : 0 Inv. Inps  : 0 Inv. Ass. Priv.: 0"_qs}));

    EXPECT_EQ(
        conMinimali(130, [](auto &, auto &m, auto &r, auto &min) { TestoContemporaneaEsposizione(m, r, min, false); }),
        (QStringList{u"Sì"_qs, QString(), u"Part-time presso Bar Centrale"_qs}));
    // The second list leaves out the empty line that the full one puts between the answer and the
    // description.
    EXPECT_EQ(minimali, (QStringList{u"Sì"_qs, u"Part-time presso Bar Centrale"_qs}));
}

TEST_F(TestiStoria, AnamnesticLinkByVariant)
{
    // Inside the lambda abitudini is the flag; the list of lines with the same name is declared
    // further down.
    const auto raccordo = [&](bool abitudini) {
        return Righe(130, [&](auto &c, auto &m, auto &r) { TestoRaccordoAnamnestico(c, m, abitudini, r); });
    };
    // These opening lines are expected whatever the variant.
    const QStringList testa{u"..."_qs, QString(), u"PATOLOGIE ATTUALI : Nessuna"_qs};
    const QStringList note{QString(), u"NOTE: Controllo a digiuno"_qs};
    const QStringList abitudini{QString(),
                                u"Bevitore: Moderato Unità alcoliche: 2"_qs,
                                u"Fumatore: Non fumatore"_qs,
                                u"Uso Farmaci: Occasionale"_qs,
                                u"Farmaci: Antistaminici"_qs,
                                u"Dispositivi elettrici attivi: Pacemaker"_qs};
    const QStringList vaccinazioni{QString(), kTitoloVaccinazioni, u"infanzia - Epatite B"_qs,
                                   u"10/05/2020 - Antitetanica (richiamo decennale)"_qs};
    const QStringList allergie{QString(), kTitoloAllergie,
                               u"Pollini (stagionale), Nichel ***  ASMOGENE,  DERMATOLOGICHE ***"_qs};
    // Accidents and diseases share one block because the three expectations below keep them
    // together.
    const QStringList infortuni{QString(),
                                kTitoloInfortuni,
                                u"Data: 03/10/2024 - Distorsione caviglia (Lavorativo)"_qs,
                                u"Data: 02/10/2024 - Contusione spalla (Extra Lavorativo)"_qs,
                                u"estate 0 - "_qs + kLunga,
                                u"2025 - Ferita mano"_qs,
                                QString(),
                                kTitoloMalattieProfessionali,
                                u"Data:  - Ipoacusia da rumore (INAIL-123)"_qs};
    const QStringList coda{QString(),
                           kTitoloInvalidita,
                           u"Inv. Inail : 10 Inv. Civ.  : 0 Inv. Mil.  : 0 Inv. Inps  : 5 Inv. Ass. Priv.: 0"_qs,
                           QString(),
                           kTitoloContemporaneaEsposizione,
                           u"Sì"_qs,
                           QString(),
                           u"Part-time presso Bar Centrale"_qs};
    // Without a variant the blocks come in this order: notes, habits, vaccinations, allergies,
    // accidents with diseases, then invalidity with exposure.
    EXPECT_EQ(raccordo(true), testa + note + abitudini + vaccinazioni + allergie + infortuni + coda);
    ScriviTitolare({{u"VarianteRaccordoRidotto"_qs, u"true"_qs}});
    // The reduced variant drops notes and allergies. The habits are missing because the argument
    // is false, not because of the variant.
    EXPECT_EQ(raccordo(false), testa + vaccinazioni + infortuni + coda);
    ScriviTitolare({{u"VarianteRaccordoSenzaStoria"_qs, u"true"_qs}});
    // Here notes and allergies are back, while vaccinations, invalidity and exposure are gone.
    EXPECT_EQ(raccordo(false), testa + note + allergie + infortuni);
}

TEST_F(TestiStoria, JobRoleChangeAgainstTheVisitOfComparison)
{
    // 130 follows 120 (another role), 120 follows 110 (the same), 140 has no earlier visit.
    EXPECT_EQ(TestoVariazioneMansione(*Visita(130)), u"Sì, la precente mansione era : MAGAZZINIERE"_qs);
    EXPECT_EQ(TestoVariazioneMansione(*Visita(120)), u"No"_qs);
    // With nothing to compare the answer is no text, not "No". Qt treats a null and an empty
    // string as equal, so the check accepts both.
    EXPECT_EQ(TestoVariazioneMansione(*Visita(140)), QString());
}

} // namespace
