/*
 * Checks two tables of default values that are saved in different ways. DEF_MUL_VIS holds one row
 * per exam and is replaced whole, so a failing row must bring the earlier content back.
 * DEF_ANAM_PER is meant to hold a single row and has no key: it loads just when there is exactly
 * one row, an update rewrites whatever rows exist, and a delete is refused. Outcomes are read back
 * through the lists and with plain SQL.
 */
#include "records/company/predefiniti.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/salvataggioditest.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using DefaultVisiteMultiple = test::ProvaAziende;

// One exam line of the defaults window, with the visit kind and reasons every row repeats.
std::unique_ptr<TR_Default_Visite_Multiple> Riga(Database *db, int esame, int periodicita)
{
    // Exam and periodicity vary, the rest is fixed. The reason is 120 characters long so that the
    // cut to 100 can be seen after loading.
    auto r = std::make_unique<TR_Default_Visite_Multiple>(tstrInsert, db);
    r->SetCOD_ESA(esame);
    r->SetCOD_SCA(periodicita);
    r->SetTIP_VIS(2);
    r->SetTIP_PER(-3); // written signed
    r->SetMOT_PER(QString(120, u'è'));
    return r;
}

TEST_F(DefaultVisiteMultiple, TheWindowSavesTheTableWhole)
{
    // This row shows the outcome of each save: it must survive the one that fails and be gone
    // after the one that succeeds.
    t.Esegui(
        u"INSERT INTO DEF_MUL_VIS (COD_ESA, COD_SCA, TIP_VIS, TIP_PER, MOT_PER) VALUES (7, 1, 1, 1, 'vecchia')"_qs);
    TRL_Default_Visite_Multiple lista(db());

    // The same exam on two lines: the second insert fails, the old row stays.
    auto visita = Riga(db(), 1, 2);
    auto doppia = Riga(db(), 1, 1);
    // The two lines differ in periodicity, 2 and 1, and still collide, so the primary key does not
    // include it.
    EXPECT_FALSE(lista.SostituisciTutti({visita.get(), doppia.get()}));
    EXPECT_TRUE(lista.GetUltimoErrore().contains(u"PRIMARY"_qs)) << lista.GetUltimoErrore().toStdString();
    EXPECT_EQ(t.Scalare(u"SELECT LIST(COD_ESA) FROM DEF_MUL_VIS"_qs).toString(), u"7"_qs);

    auto audiometria = Riga(db(), 2, 1);
    // The record visita is used again after the failed save, so that failure must have left it fit
    // to be inserted.
    VORKAN_ASSERT_OK(lista.SostituisciTutti({visita.get(), audiometria.get()}), lista);
    // A filter with nothing set loads the whole table.
    ASSERT_TRUE(lista.Carica(TFiltroDefVisMul(), {}, false));
    ASSERT_EQ(lista.Conta(), 2);
    for (int i = 0; i < lista.Conta(); ++i) {
        const TR_Default_Visite_Multiple *r = lista.Elemento(i);
        EXPECT_EQ(r->GetTIP_VIS(), 2);
        EXPECT_EQ(r->GetTIP_PER(), -3);
        EXPECT_EQ(r->GetMOT_PER(), QString(100, u'è')); // cut to 100 when set
    }
    TFiltroDefVisMul filtro;
    filtro.SetCOD_ESA(1);
    ASSERT_TRUE(lista.Carica(filtro, {}, true));
    // The descriptions are reached from the codes in the row: exam 1 and periodicity 2, as given
    // to Riga.
    EXPECT_EQ(lista.GetCorrente()->GetEsame()->GetDESCRIZ(), u"VISITA MEDICA"_qs);
    EXPECT_EQ(lista.GetCorrente()->GetScadenza()->GetDESCRIZ(), u"BIENNALE"_qs);

    // No exam line filled leaves the table empty; an empty table is no failure either.
    VORKAN_ASSERT_OK(lista.SostituisciTutti({}), lista);
    EXPECT_EQ(t.Conta(u"DEF_MUL_VIS"_qs), 0);
    // This record was saved before and its row has since been deleted. The whole save must insert
    // it again; an update would find no row.
    VORKAN_ASSERT_OK(lista.SostituisciTutti({audiometria.get()}), lista);
    EXPECT_EQ(t.Conta(u"DEF_MUL_VIS"_qs), 1);

    test::ProvaSalvataggio(test::CasoDi<TR_Default_Visite_Multiple, TRL_Default_Visite_Multiple>(
                               "TR_Default_Visite_Multiple", u"DEF_MUL_VIS"_qs,
                               [](TR_Default_Visite_Multiple &r) {
                                   test::Riempimento v;
                                   test::RiempiColonne(r, v);
                               },
                               [](TR_Default_Visite_Multiple &r) { r.SetMOT_PER(u"Cambio mansione"_qs); },
                               [](TRL_Default_Visite_Multiple &l, const TR_Default_Visite_Multiple &r) {
                                   // The exam code alone is enough to find the row, since no two
                                   // rows can share it.
                                   TFiltroDefVisMul f;
                                   f.SetCOD_ESA(r.GetCOD_ESA());
                                   return l.Carica(f, {}, true);
                               }),
                           t, db());
}

using DefaultAnamnesi = test::ProvaAziende;

TEST_F(DefaultAnamnesi, LoadsOnlyWhenTheTableHoldsOneRow)
{
    const struct {
        const char *nome;
        int righe;
        bool caricata;
    } casi[] = {{"nessuna", 0, false}, {"una", 1, true}, {"due", 2, false}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // Clears the rows of the previous case and whatever the archive starts with, so the count
        // is exactly the one under test.
        t.Esegui(u"DELETE FROM DEF_ANAM_PER"_qs);
        for (int i = 0; i < c.righe; ++i)
            t.Esegui(u"INSERT INTO DEF_ANAM_PER (CON_GEN, STR_SCH, AVIS, USO_DRO) VALUES (4, NULL, 's', 'N')"_qs);
        TRL_Default_Anamnesi_Personale lista(db());
        // No row and two rows both give false without an error text, so a caller cannot tell them
        // apart from the result.
        EXPECT_EQ(lista.Carica(), c.caricata);
        EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());
        ASSERT_EQ(lista.Conta(), c.caricata ? 1 : 0);
        if (!c.caricata)
            continue;
        const TR_Default_Anamnesi_Personale *d = lista.GetCorrente();
        EXPECT_EQ(d->GetCON_GEN(), 4);
        EXPECT_EQ(d->GetSTR_SCH(), 0); // NULL
        EXPECT_EQ(d->GetAVIS(), 0);    // only "S" is yes
        // The letter N reads as 2, which keeps an explicit no distinct from 0, the value for
        // anything not answered.
        EXPECT_EQ(d->GetUSO_DRO(), 2);
    }
}

TEST_F(DefaultAnamnesi, HasNoKeyUpdatesRewriteEveryRowAndDeletesAreRefused)
{
    // What the editor saves first: every column, three-state values as their letters.
    TR_Default_Anamnesi_Personale nuovo(tstrInsert, db());
    test::Riempimento v;
    test::RiempiColonne(nuovo, v);
    // These two are set after RiempiColonne, which would otherwise overwrite them.
    nuovo.SetAVIS(1);
    nuovo.SetUSO_DRO(0);
    VORKAN_ASSERT_OK(SalvaRecord(&nuovo, false, false), nuovo);
    TRL_Default_Anamnesi_Personale lista(db());
    VORKAN_ASSERT_OK(lista.Carica(), lista);
    EXPECT_EQ(test::ValoriScritti(*lista.GetCorrente()), test::ValoriScritti(nuovo));
    // The value 1 is stored as S and 0 as blank text, giving "S/" once trimmed. It cannot be NULL,
    // because joining NULL would make the whole result NULL.
    EXPECT_EQ(t.Scalare(u"SELECT AVIS || '/' || TRIM(USO_DRO) FROM DEF_ANAM_PER"_qs).toString(), u"S/"_qs);

    // Two rows: the loader gives nothing, and an update rewrites both the same.
    t.Esegui(u"INSERT INTO DEF_ANAM_PER (CON_GEN, CONTR, AVIS) VALUES (9, 9, 'N')"_qs);
    EXPECT_FALSE(lista.Carica());
    TR_Default_Anamnesi_Personale modifica(tstrUpdate, db());
    modifica.CreaCopia(nuovo);
    modifica.SetCONTR(77);
    modifica.SetAVIS(2);
    VORKAN_ASSERT_OK(SalvaRecord(&modifica, false, false), modifica);
    // The second row started with CON_GEN 9 and CONTR 9. Counting 2 proves that it took every
    // value checked here, including the one copied from nuovo and not changed afterwards.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM DEF_ANAM_PER WHERE CONTR = 77 AND AVIS = 'N' AND CON_GEN = "_qs
                        + QString::number(nuovo.GetCON_GEN()))
                  .toInt(),
              2);

    // Without a key there is no WHERE clause, so a delete would clear the table. It is refused
    // with an error and both rows remain.
    modifica.SetStato(tstrDelete);
    EXPECT_FALSE(SalvaRecord(&modifica, false, false));
    EXPECT_EQ(
        modifica.GetUltimoErrore(),
        u"Non è possibile effettuare comandi di cancellazione senza la clausola WHERE impostata : DEF_ANAM_PER"_qs);
    EXPECT_EQ(t.Conta(u"DEF_ANAM_PER"_qs), 2);
}

} // namespace
