/*
 * Checks which visits a user may see, asking the question in two ways that must agree: an SQL
 * clause added to a query, and a test on a loaded visit. For each user the doctor's name is looked
 * up first, then both forms are tried on each of seven visits and compared with the expected list.
 * The end of the test covers the visibility set at login, which is shared state and is put back to
 * everything.
 */
#include "services/visitevisibili.h"

#include "core/identity/ricerche.h"
#include "records/employee_visit/visita.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// The doctor-user rule in its set form (the searches' clause) and per visit (the main
// window's) gives one answer. Company 1 is signed by its second doctor, Verdi; company 2
// by Rossi; company 3 by a doctor the doctors' table does not have; company 4 by its third
// doctor, the first of its slots set (records::PosizioneDottoreFirmatario).
TEST(VisiteVisibili, TheClauseAndTheVisitAgree)
{
    test::ArchivioDiTest t;
    test::ModuloDatiDiTest modulo(t.Percorso());
    core::Database *db = &modulo.db();
    // A signed visit belongs to its signer, whatever the company: visit 1 is Verdi's although
    // Rossi signs for company 2. Visits with an empty or NULL signature fall to the company's
    // signing doctor, so 2 goes to Verdi, 3 to Rossi and 6 to D'Amico. Visit 5 (signing doctor not
    // in the table) and visit 7 (signed Rossini) go to none of the three. Blanks around names, as
    // in visit 4 and user rossi, must not matter, and the apostrophe checks quoting in the clause.
    t.Esegui(uR"SQL(
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Verdi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. D''Amico');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV, MED_LA2, FR_MDL1, FR_MDL2) VALUES (1, 'Alfa', 'Dr. Rossi', 'Dr. Verdi', 'N', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV) VALUES (2, 'Beta', 'Dr. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV) VALUES (3, 'Gamma', 'Dr. Nessuno');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV, MED_LA3, MED_LA5, FR_MDL3, FR_MDL5)
  VALUES (4, 'Delta', 'Dr. Verdi', 'Dr. D''Amico', 'Dr. Rossi', 'S', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (1, 2, 1, '2025-01-01', 'Dr. Verdi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (2, 1, 1, '2025-01-01', '');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (3, 2, 1, '2025-01-01', NULL);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (4, 1, 1, '2025-01-01', ' Dr. Rossi ');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (5, 3, 1, '2025-01-01', '');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (6, 4, 1, '2025-01-01', NULL);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (7, 4, 1, '2025-01-01', 'Dr. Rossini');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('verdi', 'D', 'Dr. Verdi');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('rossi', 'D', ' Dr. Rossi');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('senzanome', 'D', '');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('damico', 'D', 'Dr. D''Amico ');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('capo', 'S', 'Dr. Verdi');
)SQL"_qs);
    test::InstallazioneDiProva inst;
    test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    struct Caso {
        const char *utente;
        QList<int> visibili;
    };
    // User senzanome is a doctor user with no doctor's name and is not limited; capo has Verdi's
    // name but is not limited by it either.
    const Caso casi[] = {
        {"verdi", {1, 2}},
        {"rossi", {3, 4}},
        {"damico", {6}},
        {"senzanome", {1, 2, 3, 4, 5, 6, 7}},
        {"capo", {1, 2, 3, 4, 5, 6, 7}}, // an administrator sees every visit
    };
    for (const Caso &c : casi) {
        const std::optional<QString> dottore = core::DottoreVisiteVisibili(QString::fromLatin1(c.utente), db);
        // No value means the user could not be read, while an empty name means no limit. The check
        // must stop the test, since the name is dereferenced below.
        ASSERT_TRUE(dottore) << c.utente;
        for (int v = 1; v <= 7; ++v) {
            // With an empty name no clause is built and the visit counts as visible; otherwise the
            // count is 1 or 0, as the clause lets this one visit through or not.
            bool perInsieme = true;
            if (!dottore->isEmpty()) {
                core::ComandoSql q(u"SELECT COUNT(*) FROM VISITE WHERE COD_VIS = "_qs);
                q.Parametro(v).Testo(u" AND "_qs).Accoda(services::ClausolaVisiteVisibili(*dottore, db));
                perInsieme = db->Seleziona(q).valore(0, 0).toInt64() > 0;
            }
            records::TRL_Visita lista(db);
            core::TFiltroVisita filtro;
            // The load itself must not filter by user, or a hidden visit would be missing from the
            // list and Elemento(0) would have nothing to give to the check.
            filtro.SetVisibilita(core::VisibilitaVisite::Tutte());
            filtro.SetCodice(v);
            ASSERT_TRUE(lista.Carica(filtro, {}, false, true));
            const bool perVisita = services::VisitaVisibile(*lista.Elemento(0), *dottore);
            const bool atteso = c.visibili.contains(v);
            EXPECT_EQ(perInsieme, atteso) << c.utente << " visit " << v;
            EXPECT_EQ(perVisita, atteso) << c.utente << " visit " << v;
        }
    }
    EXPECT_FALSE(core::DottoreVisiteVisibili(u"ignoto"_qs, db)) << "an unknown user sees nothing";

    // The login sets the user's visibility; one whose row cannot be read sees no visit.
    QString errore;
    EXPECT_TRUE(core::ImpostaVisibilitaUtente(u"damico"_qs, errore, db));
    // The stored name ends with a blank; the visibility must hold it trimmed.
    EXPECT_EQ(core::VisibilitaUtenteCorrente(), core::VisibilitaVisite::DelDottore(u"Dr. D'Amico"_qs));
    EXPECT_FALSE(core::ImpostaVisibilitaUtente(u"ignoto"_qs, errore, db));
    // A failed login must not leave D'Amico's visibility from the call before in force.
    EXPECT_TRUE(core::VisibilitaUtenteCorrente().IsNessuna());
    EXPECT_EQ(errore, u"Utente ignoto : lettura non riuscita"_qs);
    core::SetVisibilitaUtenteCorrente(core::VisibilitaVisite::Tutte());
}

} // namespace
