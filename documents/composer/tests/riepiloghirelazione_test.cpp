/*
 * Checks the report sections that list employees by their visits, accidents, diseases and
 * vaccinations, read from a test archive. Each generator takes a company, a list of sites and a
 * period, and appends its lines to the list it is given. The tests compare whole sections, then
 * add a second company with the same employee codes to show that the lists do not mix.
 */
#include "documents/composer/riepiloghirelazione.h"
#include "documents/composer/testirelazione.h"

#include "core/base/conversioni_visita.h"
#include "documents/composer/tests/relazioneditest.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoreavanzamento.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class RiepiloghiRelazione : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(test::ArchivioRelazione()); }
    // The frame shared by both visit lists; only the title differs.
    static QStringList Intestazione(const QString &titolo)
    {
        return {QString(), RigaUguale(), titolo, RigaUguale(), QString()};
    }
    // The description comes from GetDescrizioneVisita itself, so these tests fix the layout of the
    // line and not the wording of the visit types.
    static QString Visita(const QString &data, int tipo, int motivo = 0)
    {
        return u"    "_qs + data + u" : "_qs + core::GetDescrizioneVisita(tipo, motivo, {}, false, false);
    }
    const QDate da{2025, 1, 1}, a{2025, 12, 31};
};

TEST_F(RiepiloghiRelazione, EmployeesWithSeveralAndExtraordinaryVisits)
{
    const QString piu = u"    ELENCO DIPENDENTI SOTTOPOSTI A PIU' DI UNA VISITA MEDICA NELL'ANNO"_qs;
    const QString straordinarie = u"      ELENCO DIPENDENTI CON VISITE MEDICHE STRAORDINARIE NELL'ANNO"_qs;
    // The same two blocks serve both lists. Each employee has two visits, the second of type 3,
    // and the extraordinary list is expected to show the other visit too.
    const QStringList lai{u"  LAI GINO"_qs, Visita(u"01/05/2025"_qs, 0), Visita(u"01/10/2025"_qs, 3)};
    const QStringList rossi{u"  ROSSI MARIO"_qs, Visita(u"10/03/2025"_qs, 2), Visita(u"10/09/2025"_qs, 3, 1)};
    const struct {
        // An empty list of sites means no filter. Site 9 matches nobody, and the heading is still
        // written.
        QList<int> stabilimenti;
        QStringList elenco;
    } casi[] = {
        {{}, lai + QStringList{QString()} + rossi},
        {{1}, rossi}, // LAI works on site 2
        {{9}, {}},
    };
    for (const auto &c : casi) {
        // The line already present must survive, which proves that the generator appends.
        QStringList righe{u"prima"_qs};
        // Declared before the generators run, because the check below looks at the very first
        // progress call.
        test::RegistratoreAvanzamento avanzamento;
        ASSERT_TRUE(GeneraTestoDipendentiPiuVisite(1, c.stabilimenti, da, a, true, righe, db()));
        EXPECT_EQ(righe, QStringList{u"prima"_qs} + Intestazione(piu) + c.elenco);
        righe.clear();
        ASSERT_TRUE(GeneraTestoDipendentiVisiteStraordinarie(1, c.stabilimenti, da, a, false, righe, db()));
        EXPECT_EQ(righe, Intestazione(straordinarie) + c.elenco);
        ASSERT_FALSE(avanzamento.Chiamate().isEmpty());
        EXPECT_EQ(avanzamento.Chiamate().first().testi,
                  (QStringList{u"Dipendenti con più visite"_qs, QString(), QString()}));
    }
}

TEST_F(RiepiloghiRelazione, AccidentsAndDiseases)
{
    QStringList righe;
    ASSERT_TRUE(GeneraTestoInfortuniMalattie(1, {}, da, a, false, true, 3, righe, db()));
    // The disease carried onto the later visit counts once; the one of 2024 not at all.
    EXPECT_EQ(righe, (QStringList{QString(), QString(), QString(), QString(), u"    NUMERO INFORTUNI : 3"_qs,
                                  u"    NUMERO MALATTIE PROFESSIONALI : 2"_qs,
                                  u"        ROSSI MARIO   Ipoacusia in data 10/03/2025"_qs,
                                  u"        LAI GINO   Dermatite in data 01/05/2025"_qs,
                                  u"    NUMERO GIORNI DI ASSENZA : "_qs, QString()}));
    // The generators append, so the list is emptied before the second call.
    righe.clear();
    ASSERT_TRUE(GeneraTestoInfortuniMalattie(1, {1}, da, a, false, false, 3, righe, db()));
    // The four leading blank lines are written even when the section itself is switched off.
    EXPECT_EQ(righe, (QStringList{QString(), QString(), QString(), QString()})) << "without the option";
}

// Company 2's employees of company 1's codes, with visits, a disease and a vaccination of
// their own: company 1's lists stay its own.
TEST_F(RiepiloghiRelazione, AnotherCompanysEmployeesOfTheSameCodesAreNotListed)
{
    // Gathers the four sections in one list. The checks inside are EXPECT_TRUE because the ASSERT
    // macros cannot be used in a function that returns a value.
    const auto testi = [&] {
        QStringList righe;
        EXPECT_TRUE(GeneraTestoDipendentiPiuVisite(1, {}, da, a, false, righe, db()));
        EXPECT_TRUE(GeneraTestoDipendentiVisiteStraordinarie(1, {}, da, a, false, righe, db()));
        EXPECT_TRUE(GeneraTestoInfortuniMalattie(1, {}, da, a, false, true, 3, righe, db()));
        EXPECT_TRUE(GeneraTestoVaccinazioniRelazione(1, {}, righe, da, a, nullptr, db()));
        return righe;
    };
    // The reference text has to be taken before the second company is inserted; any row of that
    // company that leaked in would change the second text.
    const QStringList prima = testi();
    t.Esegui(test::AltraAziendaStessiCodici());
    EXPECT_EQ(testi(), prima);
}

} // namespace
