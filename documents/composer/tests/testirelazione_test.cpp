/*
 * Checks the text parts of the yearly company report: the header with the company and its sites,
 * the list of vaccinations, the introduction and the closing notes. The first two are read from
 * the sample archive and depend on a site list, where an empty list has a meaning of its own. The
 * introduction takes the company and the period, and the notes are fixed text. List functions are
 * given the caller's lines, so what these already hold matters to the result.
 */
#include "documents/composer/testirelazione.h"

#include "documents/composer/recordvisita.h"
#include "documents/composer/tests/relazioneditest.h"
#include "records/company/azienda.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class TestiRelazione : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The rows must be in place before the company is loaded from them. If loading fails, the
        // ASSERT in the set-up keeps the test body from running with a null company.
        t.Esegui(test::ArchivioRelazione());
        azienda = CaricaAzienda(db(), 1);
        ASSERT_TRUE(azienda);
    }
    std::unique_ptr<records::TR_Azienda> azienda;
};

TEST_F(TestiRelazione, CompanyHeaderBySites)
{
    const QString porto = u"Via Porto 3  09123  Cagliari  (CA)"_qs;
    const QString deposito = u"Zona Industriale  09170  Oristano  (OR)"_qs;
    // The company's own data are the same in each case; the site list changes the site lines
    // alone. A code that is not one of its sites gives an empty text and still a success.
    const struct {
        QList<int> stabilimenti;
        QString righe;
    } casi[] = {
        {{2, 1}, deposito + u"\r\n"_qs + porto}, // the given order
        {{}, porto},                             // of several, the main site
        {{7}, QString()},                        // not a site of the company
    };
    for (const auto &c : casi) {
        // A new header per case keeps the sites of one case from being taken for those of the
        // next.
        IntestazioneAzienda i;
        ASSERT_TRUE(GetIntestazioneAziendaStabilimenti(*azienda, c.stabilimenti, i));
        EXPECT_EQ(i.nome, u"Officine Sarde"_qs);
        EXPECT_EQ(i.indirizzo, u"Via Roma 1  09100  Cagliari  (CA)"_qs);
        EXPECT_EQ(i.attivita, u"Carpenteria metallica"_qs);
        EXPECT_EQ(i.stabilimenti, c.righe);
    }
    // Without a main site, of two sites none is taken; the only one is.
    t.Esegui(u"UPDATE AZ_STABILIMENTI SET DES_STA = 'Sede' WHERE COD_STA = 1"_qs);
    // Changing nothing but the site's description is enough for it to stop being the main one, so
    // the main site is recognised by that text.
    IntestazioneAzienda i;
    ASSERT_TRUE(GetIntestazioneAziendaStabilimenti(*azienda, {}, i));
    EXPECT_EQ(i.stabilimenti, QString());
    t.Esegui(u"DELETE FROM AZ_STABILIMENTI WHERE COD_STA = 1"_qs);
    ASSERT_TRUE(GetIntestazioneAziendaStabilimenti(*azienda, {}, i));
    // The remaining site is not marked as main, yet it is taken because there is no other to
    // choose from.
    EXPECT_EQ(i.stabilimenti, deposito);
}

TEST_F(TestiRelazione, VaccinationsOfThePeriodWithoutCovid)
{
    // The line put in beforehand ends up last because the whole list is sorted, earlier content
    // included, and not just the new lines.
    QStringList righe{u"zeta"_qs};
    TListaVaccinazioni lista;
    ASSERT_TRUE(GeneraTestoVaccinazioniRelazione(1, {}, righe, {2025, 1, 1}, {2025, 12, 31}, &lista, db()));
    EXPECT_EQ(righe, (QStringList{u"LAI GINO - ANTITETANICA (01/02/2025)"_qs, u"MELIS PAOLO - EPATITE B (01/04/2025)"_qs,
                                  u"ROSSI MARIO - ANTITETANICA (10/03/2025)"_qs, u"zeta"_qs}));
    // The objects keep the date order.
    EXPECT_EQ(lista, (TListaVaccinazioni{{u"LAI GINO"_qs, u"ANTITETANICA"_qs, {2025, 2, 1}},
                                         {u"ROSSI MARIO"_qs, u"ANTITETANICA"_qs, {2025, 3, 10}},
                                         {u"MELIS PAOLO"_qs, u"EPATITE B"_qs, {2025, 4, 1}}}));
    // Without clearing, the earlier lines would be sorted in among the new ones.
    righe.clear();
    // Null dates lift the limits, which brings in the dose of 10/05/2024 that the 2025 period left
    // out. The object list is optional, and a null pointer skips it.
    ASSERT_TRUE(GeneraTestoVaccinazioniRelazione(1, {1}, righe, {}, {}, nullptr, db()));
    EXPECT_EQ(righe, (QStringList{u"MELIS PAOLO - EPATITE B (01/04/2025)"_qs, u"ROSSI MARIO - ANTITETANICA (10/03/2025)"_qs,
                                  u"ROSSI MARIO - EPATITE B (10/05/2024)"_qs}))
        << "site 1, no period: every date";
}

TEST_F(TestiRelazione, IntroductionAndNotes)
{
    QStringList righe;
    GeneraTestoIntroduzioneRelazione(righe, *azienda, {2025, 1, 1}, {2025, 12, 31});
    // This guards the next line, as first() must not be called on an empty list.
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_EQ(righe.first(), u"Nel periodo dal 01/01/2025 al 31/12/2025 sono stati eseguiti gli Accertamenti Sanitari "
                             "Periodici ai dipendenti della ditta:Officine Sarde"_qs);
    EXPECT_EQ(righe.mid(righe.size() - 2), (QStringList{QString(), QString()}));
    // contains compares whole entries, so the paragraph must match to the letter, double space
    // included.
    EXPECT_TRUE(righe.contains(u"Sulla base dell'articolazione delle varie mansioni lavorative e dei rischi professionali, "
                               "comunicati dall'Azienda e/o  desunti dai sopralluoghi e dalla letteratura scientifica, i "
                               "lavoratori sono stati divisi in gruppi con omogenea esposizione al rischio; i protocolli "
                               "sanitari sono stati approntati sulla base delle più attuali conoscenze di Medicina del "
                               "Lavoro e delle vigenti norme di legge ove applicabili."_qs));
    QStringList note;
    GeneraTestoComunicazioniAzienda(note);
    // The two validity headings directly follow the sentence that introduces them, so their
    // position is checked along with their wording.
    EXPECT_EQ(note.mid(3, 3), (QStringList{u"In particolare, in base all'art. 176, comma 3 del D.L.ivo 81/08, l’idoneità "
                                           "è rilasciata per:"_qs,
                                           u"2 anni a"_qs, u"5 anni a"_qs}));
    EXPECT_EQ(note.last(), u"Si raccomanda ancora di utilizzare costantemente idonei mezzi di protezione personale."_qs);
}

} // namespace
