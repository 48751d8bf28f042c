/*
 * Checks the default exams, risks and vaccinations attached to job roles. Rows are put in through
 * records or plain SQL, loaded by filter into TRL_ lists, then updated, deleted or replaced, and
 * the tables are read again to confirm the result. Visit kinds, vaccinations and obligations are
 * numbers in the records but letters in the tables, and the conversion is checked both ways.
 * Deletions and replacements by filter demand at least one criterion.
 */
#include "records/company/mansioni.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using MansioniDefault = test::ProvaAziende;

TEST_F(MansioniDefault, ExamsReadVisitKindAndUpdateByJobRoleAndExam)
{
    t.Esegui(uR"SQL(
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, 1, 1, 'P');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, 2, 2, '');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (2, 1, 2, 'Z');
)SQL"_qs);
    TRL_Mansioni_Esami_Scadenza lista(db());
    // An empty filter is allowed for loading and returns every row. The order fixes the indexes
    // used below: 0 is role 1 with exam 1, 1 is role 1 with exam 2, 2 is role 2 with exam 1.
    ASSERT_TRUE(lista.Carica(TFiltroMansioniEsamiScadenze(), u"COD_MAN, COD_ESA"_qs, false));
    ASSERT_EQ(lista.Conta(), 3);
    // P reads as 1, while both the empty string and the unknown letter Z read as 0.
    EXPECT_EQ(lista.Elemento(0)->GetTIP_VIM(), 1);
    EXPECT_EQ(lista.Elemento(1)->GetTIP_VIM(), 0);
    EXPECT_EQ(lista.Elemento(2)->GetTIP_VIM(), 0);
    EXPECT_EQ(lista.Elemento(1)->GetScadenza()->GetDESCRIZ(), u"BIENNALE"_qs);

    // A periodicity change rewrites the row found by job role and exam.
    TR_Mansioni_Esami_Scadenze *z = lista.Elemento(2);
    z->SetCOD_SCA(1);
    VORKAN_ASSERT_OK(SalvaRecord(z, false, false), z);
    EXPECT_EQ(t.Scalare(u"SELECT COD_SCA FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = 2"_qs).toInt(), 1);
    // Only the periodicity was set, but the save writes the visit kind too: Z was read as 0, and 0
    // is stored as an empty string.
    EXPECT_EQ(t.Scalare(u"SELECT TIP_VIM FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = 2"_qs).toString(), u""_qs);

    // A periodicity with no code-table entry empties the lookup read before.
    EXPECT_EQ(z->GetScadenza()->GetDESCRIZ(), u"ANNUALE"_qs);
    z->SetCOD_SCA(99);
    // The lookup still returns an object for an unknown code, with an empty description, so a
    // stale ANNUALE is not shown.
    EXPECT_EQ(z->GetScadenza()->GetDESCRIZ(), u""_qs);
    TR_Mansioni_Esami_Scadenze nuovo(tstrInsert, db());
    // The copy takes the role and exam along with the visit kind but stays a new record, so saving
    // it attempts a second row with the same key.
    nuovo.CreaCopia(*lista.Elemento(0));
    EXPECT_EQ(nuovo.GetTIP_VIM(), 1);
    EXPECT_FALSE(SalvaRecord(&nuovo, false, false)); // the job role already has that exam
}

TEST_F(MansioniDefault, RisksDeletedByFilter)
{
    for (auto [man, ris] : {std::pair{1, 5}, {1, 6}, {2, 5}}) {
        TR_Mansioni_Rischi r(tstrInsert, db());
        r.SetCOD_MAN(man);
        r.SetCOD_RIS(ris);
        ASSERT_TRUE(SalvaRecord(&r, false, false));
    }
    TRL_Mansioni_Rischi lista(db());
    TFiltroMansioniRischi filtro;
    filtro.SetCOD_MAN(1);
    ASSERT_TRUE(lista.Carica(filtro, u"COD_RIS"_qs, false));
    EXPECT_EQ(lista.Conta(), 2);
    // Risk 5 comes first by the order asked, and its description is fetched through the code.
    EXPECT_EQ(lista.Elemento(0)->GetRischio()->GetDESCRIZ(), u"RUMORE"_qs);
    EXPECT_TRUE(lista.CancellaPerFiltro(filtro));
    EXPECT_EQ(t.Conta(u"MANSIONI_RISCHI"_qs), 1);
    // The same filter now matches nothing, and deleting nothing is answered with false.
    EXPECT_FALSE(lista.CancellaPerFiltro(filtro));
    // An empty filter would empty the table: it is refused and deletes nothing.
    EXPECT_FALSE(lista.CancellaPerFiltro(TFiltroMansioniRischi()));
    EXPECT_EQ(
        lista.GetUltimoErrore(),
        u"Non è possibile effettuare comandi di cancellazione senza la clausola WHERE impostata : MANSIONI_RISCHI"_qs);
    EXPECT_EQ(t.Conta(u"MANSIONI_RISCHI"_qs), 1);
}

// A job role's protocol as the windows replace it: its rows go, the new ones come.
std::unique_ptr<TR_Mansioni_Esami_Scadenze> EsameDiMansione(Database *db, int mansione, int esame, int periodicita)
{
    // The caller keeps ownership: the replacement below receives plain pointers, so these records
    // must live until it returns.
    auto r = std::make_unique<TR_Mansioni_Esami_Scadenze>(tstrInsert, db);
    r->SetCOD_MAN(mansione);
    r->SetCOD_ESA(esame);
    r->SetCOD_SCA(periodicita);
    return r;
}

TEST_F(MansioniDefault, AJobRoleProtocolIsReplacedWholeOrNotAtAll)
{
    t.Esegui(uR"SQL(
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, 1, 1, 'P');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, 2, 1, '');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (2, 1, 2, '');
)SQL"_qs);
    // Folds the whole table into one string of role:exam:periodicity entries, so one comparison
    // shows both what changed and what did not.
    const QString righe = u"SELECT LIST(COD_MAN || ':' || COD_ESA || ':' || COD_SCA) FROM"
                          u" (SELECT * FROM MANSIONI_ESAMI_SCADENZE ORDER BY COD_MAN, COD_ESA)"_qs;
    TRL_Mansioni_Esami_Scadenza lista(db());
    TFiltroMansioniEsamiScadenze magazziniere;
    magazziniere.SetCOD_MAN(1);

    // The same exam twice: the second insert fails, the job role keeps its old exams.
    auto visita = EsameDiMansione(db(), 1, 1, 2);
    // It differs from visita only in periodicity, which is not part of the key, so the two
    // collide.
    auto doppia = EsameDiMansione(db(), 1, 1, 1);
    EXPECT_FALSE(lista.SostituisciPerFiltro(magazziniere, {visita.get(), doppia.get()}));
    EXPECT_TRUE(lista.GetUltimoErrore().contains(u"PRIMARY"_qs)) << lista.GetUltimoErrore().toStdString();
    // The old rows are back although the deletion came before the failed insert: both run as one
    // unit.
    EXPECT_EQ(t.Scalare(righe).toString(), u"1:1:1,1:2:1,2:1:2"_qs);

    // The other job roles' rows stay.
    VORKAN_ASSERT_OK(lista.SostituisciPerFiltro(magazziniere, {visita.get()}), lista);
    // Both old exams of role 1 gave way to the single new one. The record used here had already
    // been through the undone replacement and could still be inserted.
    EXPECT_EQ(t.Scalare(righe).toString(), u"1:1:2,2:1:2"_qs);

    // A job role without defaults has nothing to delete: the inserts go on.
    TFiltroMansioniEsamiScadenze impiegato;
    impiegato.SetCOD_MAN(3);
    auto audiometria = EsameDiMansione(db(), 3, 2, 2);
    // Finding nothing to delete is no failure here, unlike in CancellaPerFiltro, which answers
    // false.
    VORKAN_ASSERT_OK(lista.SostituisciPerFiltro(impiegato, {audiometria.get()}), lista);
    EXPECT_EQ(t.Scalare(righe).toString(), u"1:1:2,2:1:2,3:2:2"_qs);

    // An empty filter is refused before anything is written.
    auto altra = EsameDiMansione(db(), 4, 1, 1);
    EXPECT_FALSE(lista.SostituisciPerFiltro(TFiltroMansioniEsamiScadenze(), {altra.get()}));
    EXPECT_EQ(t.Conta(u"MANSIONI_ESAMI_SCADENZE"_qs), 3);
}

TEST_F(MansioniDefault, VaccinationsTravelAsLetters)
{
    TR_Mansioni_Vaccinazioni v(tstrInsert, db());
    v.SetCOD_MAN(3);
    // Vaccination 10 is stored as C and obligation 2 as R, as the query below shows.
    v.SetCOD_VAC(10);
    v.SetTIP_OBB(2);
    ASSERT_TRUE(SalvaRecord(&v, false, false));
    t.Esegui(u"INSERT INTO MANSIONI_VACCINAZIONI (COD_MAN, COD_VAC, TIP_OBB) VALUES (3, 'Q', 'O')"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT TIP_OBB FROM MANSIONI_VACCINAZIONI WHERE COD_VAC = 'C'"_qs).toString(), u"R"_qs);

    TRL_Mansioni_Vaccinazioni lista(db());
    TFiltroMansioniVaccinazioni filtro;
    filtro.SetCOD_VAC(10);
    // The filter takes the number as well, so 10 has to be turned into C to find the row.
    ASSERT_TRUE(lista.Carica(filtro, {}, true));
    EXPECT_EQ(lista.GetCorrente()->GetTIP_OBB(), 2);
    ASSERT_TRUE(lista.Carica(TFiltroMansioniVaccinazioni(), u"COD_VAC"_qs, false));
    EXPECT_EQ(lista.Elemento(1)->GetCOD_VAC(), 0); // a letter outside the ten

    TFiltroMansioniVaccinazioni perMansione;
    perMansione.SetCOD_MAN(3);
    // Both criteria must hold: the row C with obligation R goes, the row Q with obligation O
    // stays.
    perMansione.SetTIP_OBB(2);
    EXPECT_TRUE(lista.CancellaPerFiltro(perMansione));
    EXPECT_EQ(t.Conta(u"MANSIONI_VACCINAZIONI"_qs), 1);
}

} // namespace
