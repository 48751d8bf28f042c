/*
 * Checks the 2025 counts of visits and company services per doctor, and of medical visits per job
 * role, against a small fixed archive. The fixture loads that archive before each test, builds a
 * request for the year and runs the per-doctor count; the tests compare whole lists, so the order
 * of the rows is checked along with the numbers. Services are expected only once a test has turned
 * on the switch for them, and the fixture turns the switches off after each test.
 */
#include "reports/statistichevisite.h"

#include "core/base/codici.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"
#include "tests/support/interruttoridiprova.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

using core::TipoTabella;

// In 2025: Rossi signed two medical visits (one of Beta) and an audiometry, Rossini one
// medical visit, and one is unsigned; a medical visit of 2024 is outside the period.
// Services: Rossi two, Rossini one. Job roles on the visits: welder twice, storeman once.
QString ArchivioDottori()
{
    // The table names replace %1 to %3 in one pass, and their old rows go first so that the codes
    // below have no other descriptions. The trailing blanks in 'AUDIOMETRIA ' and in the signature
    // 'Rossi ' of visit 1 matter: the tests expect trimmed text, with visits 1 and 2 added up
    // under one Rossi. Visit 5 is at 17:00 on the last day, so it counts only if the period takes
    // in that whole day.
    return uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2', '%3');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (49001, '%1', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (49002, '%1', 2, 'AUDIOMETRIA ', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (49003, '%2', 1, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (49004, '%2', 2, 'MAGAZZINIERE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (49005, '%3', 1, 'SOPRALLUOGO', 'S');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Rossi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Rossini');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV) VALUES (1, 'Alfa', 'Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV, MED_LA2) VALUES (2, 'Beta', 'Rossini', 'Rossi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS, FIRMA) VALUES (1, 1, 1, 1, 1, '2025-02-01', 'Rossi ');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS, FIRMA) VALUES (2, 2, 2, 1, 1, '2025-03-01', 'Rossi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS, FIRMA) VALUES (3, 1, 1, 2, 2, '2025-04-01', 'Rossi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS, FIRMA) VALUES (4, 2, 3, 1, 2, '2025-05-01', 'Rossini');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS, FIRMA) VALUES (5, 1, 4, 1, 2, '2025-12-31 17:00:00', NULL);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS, FIRMA) VALUES (6, 1, 1, 1, 1, '2024-02-01', 'Rossi');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, FIRMA) VALUES (1, 1, '2025-02-01', 'Rossi');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, FIRMA) VALUES (2, 1, '2025-03-01', 'Rossi');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, FIRMA) VALUES (2, 1, '2025-04-01', 'Rossini');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('rossi', 'D', 'Rossi');
)SQL"_qs.arg(test::Tabella(TipoTabella::Esame), test::Tabella(TipoTabella::Mansione),
             test::Tabella(TipoTabella::ServizioAzienda));
}

using RigheDottori = std::vector<TRisultatoDottore>;

class VisiteDottori : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(ArchivioDottori()); }
    // The first test expects no services before it turns the switch on, so no switch may stay on
    // from a test run earlier.
    void TearDown() override { test::SpegniInterruttori(); }
    static ParametriStatistica Anno(int tipo)
    {
        // Azienda and Utente keep their defaults, with which the tests expect the visits of both
        // companies and of both doctors; a test sets one of them to narrow the count.
        ParametriStatistica p;
        p.Tipo = tipo;
        p.DaData = QDate(2025, 1, 1);
        p.AData = QDate(2025, 12, 31);
        return p;
    }
    std::pair<RigheDottori, RigheDottori> Dottori(const ParametriStatistica &p, bool perEsame)
    {
        // Returns the visits first and the services second. A failed count is reported with its
        // error text but does not stop the test, which goes on to compare whatever the lists hold.
        RigheDottori v, s;
        QString errore;
        EXPECT_TRUE(ContaVisiteDottori(p, perEsame, v, s, errore, db())) << errore.toStdString();
        return {v, s};
    }
};

TEST_F(VisiteDottori, MedicalVisitsOrEveryExamPerDoctorAndTheServicesAfter)
{
    auto [visite, servizi] = Dottori(Anno(kStatVisitePerDottore), false);
    // Without the split by exam, the audiometry (visit 3) is left out and the label is not the
    // exam table's own text. Unsigned visit 5 gets a row with an empty doctor, which sorts first.
    EXPECT_EQ(visite, (RigheDottori{{QString(), u"Visita medica"_qs, 1}, {u"Rossi"_qs, u"Visita medica"_qs, 2},
                             {u"Rossini"_qs, u"Visita medica"_qs, 1}}));
    EXPECT_TRUE(servizi.empty()) << "services only where the switch says so";

    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteMorvella; });
    std::tie(visite, servizi) = Dottori(Anno(kStatVisitePerDottore), true);
    // Split by exam, visit 3 counts too and the labels are the table's descriptions; the rows go
    // by doctor, then by exam.
    EXPECT_EQ(visite, (RigheDottori{{QString(), u"VISITA MEDICA"_qs, 1}, {u"Rossi"_qs, u"AUDIOMETRIA"_qs, 1},
                             {u"Rossi"_qs, u"VISITA MEDICA"_qs, 2}, {u"Rossini"_qs, u"VISITA MEDICA"_qs, 1}}));
    EXPECT_EQ(servizi, (RigheDottori{{u"Rossi"_qs, u"SOPRALLUOGO"_qs, 2}, {u"Rossini"_qs, u"SOPRALLUOGO"_qs, 1}}));

    ParametriStatistica beta = Anno(kStatVisitePerDottore);
    beta.Azienda = 2;
    // The switch is still on, so services are expected here too. Company 2 has visits 2 and 4 and
    // the services of March and April, one of each per doctor.
    std::tie(visite, servizi) = Dottori(beta, false);
    EXPECT_EQ(visite, (RigheDottori{{u"Rossi"_qs, u"Visita medica"_qs, 1}, {u"Rossini"_qs, u"Visita medica"_qs, 1}}));
    EXPECT_EQ(servizi, (RigheDottori{{u"Rossi"_qs, u"SOPRALLUOGO"_qs, 1}, {u"Rossini"_qs, u"SOPRALLUOGO"_qs, 1}}));
}

TEST_F(VisiteDottori, ADoctorUserSeesHisNameWholeNotAPrefix)
{
    test::InstallazioneDiProva inst;
    test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteMorvella; });
    ParametriStatistica p = Anno(kStatVisitePerDottore);
    p.Utente = u"rossi"_qs;
    // Unsigned visit 5 is of Alfa, whose documents Rossi signs; "Rossini" is somebody else.
    const auto [visite, servizi] = Dottori(p, false);
    // Visit 4 and the April service are signed by Rossini; a match on the start of the name would
    // let them in and add a third row.
    EXPECT_EQ(visite, (RigheDottori{{QString(), u"Visita medica"_qs, 1}, {u"Rossi"_qs, u"Visita medica"_qs, 2}}));
    EXPECT_EQ(servizi, (RigheDottori{{u"Rossi"_qs, u"SOPRALLUOGO"_qs, 2}}));

    // The job roles of his visits alone: 1, 2 (welder) and 5 (storeman).
    RisultatoStatistica r;
    QString errore;
    // The request keeps its user and changes only its type. Visit 3 is a storeman's as well, so
    // counting the audiometry would give the storeman 2 instead of 1.
    p.Tipo = kStatVisiteMansioni;
    ASSERT_TRUE(ContaVisiteMansione(p, false, r, errore, db())) << errore.toStdString();
    EXPECT_EQ(r.Voci, (std::vector<VoceStatistica>{{u"MAGAZZINIERE"_qs, 1, 0}, {u"SALDATORE"_qs, 2, 0}}));
}

TEST_F(VisiteDottori, JobRolesOfTheMedicalVisitsByNameOrCount)
{
    RisultatoStatistica r;
    QString errore;
    ASSERT_TRUE(ContaVisiteMansione(Anno(kStatVisiteMansioni), false, r, errore, db())) << errore.toStdString();
    // The audiometry never counts; the storeman's two are visits 4 and 5.
    EXPECT_EQ(r.Voci, (std::vector<VoceStatistica>{{u"MAGAZZINIERE"_qs, 2, 0}, {u"SALDATORE"_qs, 2, 0}}));
    // Until here both roles have two visits, so the order by name and the order by count look
    // alike. With visit 5 moved, the welder has visits 1, 2 and 5 and the storeman only visit 4,
    // and the two orders differ.
    t.Esegui(u"UPDATE VISITE SET COD_MAN = 1 WHERE COD_VIS = 5"_qs);
    ASSERT_TRUE(ContaVisiteMansione(Anno(kStatVisiteMansioni), true, r, errore, db()));
    EXPECT_EQ(r.Voci, (std::vector<VoceStatistica>{{u"SALDATORE"_qs, 3, 0}, {u"MAGAZZINIERE"_qs, 1, 0}}));
    ASSERT_TRUE(ContaVisiteMansione(Anno(kStatVisiteMansioni), false, r, errore, db()));
    EXPECT_EQ(r.Voci.front().Etichetta, u"MAGAZZINIERE"_qs);
}

} // namespace
