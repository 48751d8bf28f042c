/*
 * Runs the visibility clauses, and the filters that use them, against fixed rows and compares the
 * codes found with the expected ones. The first test calls the clause functions directly; the
 * other two set up a user's visibility and build the conditions through TFiltroVisita and
 * TFiltroAziendaServizi. The cases carry callables, so a condition is built when its callable is
 * called. The expected codes follow from RigheVisibilita, and a changed row there can alter cases
 * in more than one test.
 */
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_visita.h"
#include "core/filters/tests/casifiltro.h"
#include "core/filters/visibilitavisite.h"
#include "tests/support/visibilitaditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::CasoFiltro;
using test::K;

namespace {

// Alfa signs with its second doctor, D'Amico; Beta with its first, Rossi; Gamma has its
// third and fifth slots set and signs with the third, Rossini; Delta's doctor is not in
// the doctors' table, so nobody signs its unsigned visits.
const QString RigheVisibilita = uR"(
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. D''Amico');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossini');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV, MED_LA2, FR_MDL1, FR_MDL2)
  VALUES (1, 'Alfa', 'Dr. Rossi', 'Dr. D''Amico', 'N', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV) VALUES (2, 'Beta', 'Dr. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV, MED_LA3, MED_LA5, FR_MDL3, FR_MDL5)
  VALUES (3, 'Gamma', 'Dr. Rossi', 'Dr. Rossini', 'Dr. Rossi', 'S', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV) VALUES (4, 'Delta', 'Dr. Ignoto');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (1, 1, 1, '01/01/2025', 'Dr. Rossi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (2, 1, 1, '01/01/2025', '');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (3, 1, 1, '01/01/2025', NULL);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (4, 2, 2, '01/01/2025', '   ');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (5, 2, 2, '01/01/2025', ' Dr. Rossi ');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (6, 3, 3, '01/01/2025', '');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (7, 3, 3, '01/01/2025', 'Dr. Rossini');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (8, 4, 4, '01/01/2025', '');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (9, 2, 2, '01/01/2025', 'Dr. D''Amico');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, FIRMA) VALUES (1, 1, '01/01/2025', 'Dr. Rossi');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, FIRMA) VALUES (1, 2, '01/01/2025', ' Dr. D''Amico ');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, FIRMA) VALUES (1, 3, '01/01/2025', '');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, FIRMA) VALUES (2, 4, '01/01/2025', 'Dr. Rossini');
)"_qs;

const QString SelVisite = u"SELECT COD_VIS FROM VISITE"_qs;
// Once the table has an alias, the clause must qualify its columns with V and not with VISITE.
const QString SelVisiteAlias = u"SELECT V.COD_VIS FROM VISITE V"_qs;
const QString SelServizi = u"SELECT COD_SER FROM AZ_SERVIZI"_qs;

// Captures copies, because arguments such as Di(...) are temporaries that are gone before the
// callable runs. The default alias is the table's own name, which qualifies the columns in a
// SELECT that gives VISITE no alias.
std::function<ComandoSql()> Visibili(const VisibilitaVisite &v, const QString &alias = u"VISITE"_qs)
{
    return [v, alias] { return ClausolaVisiteVisibili(v, alias); };
}

// Goes through DelDottore, so the name is trimmed and a blank one yields Tutte.
VisibilitaVisite Di(const char *dottore) { return VisibilitaVisite::DelDottore(QString::fromUtf8(dottore)); }

// For Dr. Rossi, visit 1 carries his name, 5 carries it between blanks, and 4 is blank in Beta,
// whose row flags no slot, so the first doctor signs. Visits 2 and 3 are unsigned too, but Alfa's
// flag is on the second slot, so they go to D'Amico. Visit 6 goes to Rossini although Rossi is
// Gamma's first and fifth doctor, because the third slot is the first one flagged.
TEST(VisibilitaVisite, TheClauseGivesEachDoctorHisVisits)
{
    // Services have no rule for a missing signature: service 3 has an empty FIRMA and is expected
    // under Tutte alone.
    const std::vector<CasoFiltro> casi = {
        {"his signature, trimmed, and the unsigned visits of the company he signs for", Visite,
         Visibili(Di("Dr. Rossi")), K({1, 4, 5})},
        {"the signing slot, and an apostrophe in the name", SelVisite, Visibili(Di("Dr. D'Amico")), K({2, 3, 9})},
        {"the first slot set, not the last; a longer name is another doctor", SelVisite, Visibili(Di("Dr. Rossini")),
         K({6, 7})},
        {"blanks around the user's doctor name", SelVisite, Visibili(Di("  Dr. Rossi ")), K({1, 4, 5})},
        {"a company doctor missing from the doctors' table signs nothing", SelVisite, Visibili(Di("Dr. Ignoto")), {}},
        {"a part of the name is not the name", SelVisite, Visibili(Di("Dr. Ross")), {}},
        {"every visit", SelVisite, Visibili(VisibilitaVisite::Tutte()), K({1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {"an empty doctor sees every visit", SelVisite, Visibili(Di("  ")), K({1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {"no visit", SelVisite, Visibili(VisibilitaVisite::Nessuna()), {}},
        {"under an alias", SelVisiteAlias, Visibili(Di("Dr. D'Amico"), u"V"_qs), K({2, 3, 9})},
        {"services he signed", SelServizi, [] { return ClausolaServiziVisibili(Di("Dr. D'Amico")); }, K({2})},
        {"services: a longer name is another doctor", SelServizi,
         [] { return ClausolaServiziVisibili(Di("Dr. Rossi")); }, K({1})},
        {"services: none", SelServizi, [] { return ClausolaServiziVisibili(VisibilitaVisite::Nessuna()); }, {}},
        {"services: all", SelServizi, [] { return ClausolaServiziVisibili(VisibilitaVisite::Tutte()); },
         K({1, 2, 3, 4})},
    };
    test::VerificaCasi(RigheVisibilita, casi);
}

// The filters start with the logged-in user's visibility; SetVisibilita(Tutte()) alone
// reads the whole practice, and Pulisci goes back to the user's.
TEST(VisibilitaVisite, TheFiltersApplyTheUsersRule)
{
    // Declared first and in scope until VerificaCasi returns, since the filters are constructed
    // inside the callables and take the user's visibility at that moment.
    const test::VisibilitaDiProva rossi(Di("Dr. Rossi"));
    // The outer lambda fixes the arguments and the inner one captures them by value, as they no
    // longer exist when it is called. Company 0 adds no criterion: the first case still finds
    // visits of companies 1 and 2.
    const auto visita = [](bool tutte, int azienda) {
        return [tutte, azienda] {
            TFiltroVisita f;
            f.SetCOD_AZI(azienda);
            if (tutte)
                f.SetVisibilita(VisibilitaVisite::Tutte());
            return CondizioneFiltro(f);
        };
    };
    const auto servizi = [](bool tutte) {
        return [tutte] {
            TFiltroAziendaServizi f;
            if (tutte)
                f.SetVisibilita(VisibilitaVisite::Tutte());
            return CondizioneFiltro(f);
        };
    };
    // Beta has visits 4, 5 and 9. Both the company and the visibility must hold, so 9, signed by
    // D'Amico, drops out.
    const std::vector<CasoFiltro> casi = {
        {"visits, by default", SelVisite, visita(false, 0), K({1, 4, 5})},
        {"visits of a company, by default", SelVisite, visita(false, 2), K({4, 5})},
        {"visits, the whole practice", SelVisite, visita(true, 0), K({1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {"services, by default", SelServizi, servizi(false), K({1})},
        {"services, the whole practice", SelServizi, servizi(true), K({1, 2, 3, 4})},
        {"visits after Pulisci", Visite,
         [] {
             TFiltroVisita f;
             // Starting from Tutte matters: a Pulisci that left the visibility alone would give
             // all nine visits, not the three of Dr. Rossi.
             f.SetVisibilita(VisibilitaVisite::Tutte());
             f.Pulisci();
             return CondizioneFiltro(f);
         },
         K({1, 4, 5})},
    };
    test::VerificaCasi(RigheVisibilita, casi);
}

// Nessuna must produce a condition that no row meets, because an empty condition means the
// opposite, the whole table.
TEST(VisibilitaVisite, AnUnreadableUserSeesNothing)
{
    const test::VisibilitaDiProva nessuna(VisibilitaVisite::Nessuna());
    TFiltroVisita f;
    // Looks at the filter's own state first, which tells a wrong starting visibility apart from a
    // wrong clause.
    EXPECT_TRUE(f.GetVisibilita().IsNessuna());
    const std::vector<CasoFiltro> casi = {
        {"visits", SelVisite, [] { return CondizioneFiltro(TFiltroVisita()); }, {}},
        {"services", SelServizi, [] { return CondizioneFiltro(TFiltroAziendaServizi()); }, {}},
    };
    test::VerificaCasi(RigheVisibilita, casi);
}

} // namespace
