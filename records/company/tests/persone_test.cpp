/*
 * Checks the persons holding a safety role in a company, stored in AZ_PERSONE. A role is a number
 * in the record, a two-letter code in the table and a description in the XML, and the tests follow
 * it through all three. Rows have no unique key, so updates find their row by the values it was
 * loaded with. Loading, deleting and replacing work per company, and a replacement that fails must
 * change nothing. The fixture's helpers create unsaved persons and list the stored names in load
 * order.
 */
#include "records/company/persone.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/localediprova.h"

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class Persone : public test::ProvaAziende
{
protected:
    // Returns the names in the order CaricaPerAzienda gives, so callers can check content and
    // sorting together. No rows and a failed load both return false; the check on the error text
    // tells them apart.
    QStringList nomi(int azienda)
    {
        TRL_Azi_Persone lista(db());
        TFiltroAzienda f;
        f.SetCodice(azienda);
        QStringList n;
        if (lista.CaricaPerAzienda(f, false))
            for (int i = 0; i < lista.Conta(); ++i)
                n << lista.Elemento(i)->GetNOME();
        EXPECT_EQ(lista.GetUltimoErrore(), QString());
        return n;
    }
    // The company is left unset: in the tests that use this helper the whole save receives it as
    // an argument and stores the rows under it.
    std::unique_ptr<TR_Azi_Persone> persona(int tipo, const QString &nome)
    {
        auto p = std::make_unique<TR_Azi_Persone>(tstrInsert, tipo, db());
        p->SetNOME(nome);
        return p;
    }
};

TEST_F(Persone, RoundTrip)
{
    test::ProvaSalvataggio(test::CasoDi<TR_Azi_Persone, TRL_Azi_Persone>(
                               "TR_Azi_Persone", u"AZ_PERSONE"_qs,
                               [](TR_Azi_Persone &p) {
                                   test::Riempimento v;
                                   p.SetCOD_AZI(4);
                                   p.SetTIP_PRS(6);
                                   p.SetNOME(v.Testo(100));
                                   p.SetDT_INIT(v.Giorno());
                                   p.SetDT_AGGTO(v.Giorno());
                                   p.SetATTIVO(false);
                               },
                               [](TR_Azi_Persone &p) { p.SetDT_AGGTO(QDate(2025, 3, 1)); },
                               [](TRL_Azi_Persone &l, const TR_Azi_Persone &p) {
                                   // The filter repeats the values written above, with "N" for the
                                   // inactive flag. The update date is not part of it, so the
                                   // change made to that date does not affect which row is found.
                                   TFiltroAziendaPersone f;
                                   f.SetCOD_AZI(p.GetCOD_AZI());
                                   f.SetTIP_PRS(p.GetTIP_PRS());
                                   f.SetNOME(p.GetNOME());
                                   f.SetATTIVO(u"N"_qs);
                                   return l.Carica(f, true);
                               }),
                           t, db());
}

TEST_F(Persone, StoredCodeNewPersonAndUnknownCode)
{
    TR_Azi_Persone nuova(tstrInsert, 7, db());
    // A new person is active without being told so.
    EXPECT_TRUE(nuova.GetATTIVO());
    nuova.SetCOD_AZI(1);
    nuova.SetNOME(u"D'Angelo"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&nuova, false, false), nuova);
    // Role 7 is stored as SL and an active person as S, which joined give "SLS". The doubled
    // apostrophe is SQL quoting; the stored name has one.
    EXPECT_EQ(t.Scalare(u"SELECT TIP_PRS || ATTIVO FROM AZ_PERSONE WHERE NOME = 'D''Angelo'"_qs).toString(), u"SLS"_qs);
    // Dates never set are not stored as NULL but as 30 December 1899, written month first in the
    // SQL.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_PERSONE WHERE DT_INIT = '12/30/1899' AND DT_AGGTO = '12/30/1899'"_qs)
                  .toInt(),
              1);
    // Role code, flag and dates that the program would not write itself: the row must still load,
    // with role 0, not active and without a valid start date.
    t.Esegui(u"INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (1, 'XX', 'Ignoto', 'x')"_qs);
    TRL_Azi_Persone lista(db());
    TFiltroAziendaPersone f;
    // Just the name is set, and the row of company 1 is found, so criteria left unset do not
    // narrow the search.
    f.SetNOME(u"Ignoto"_qs);
    ASSERT_TRUE(lista.Carica(f, true));
    EXPECT_EQ(lista.GetCorrente()->GetTIP_PRS(), 0);
    EXPECT_FALSE(lista.GetCorrente()->GetATTIVO());
    EXPECT_FALSE(lista.GetCorrente()->GetDT_INIT().isValid());
}

// The key lines are the row as loaded: a new name updates that row, and a row with empty
// key columns (written by older releases) is found too.
TEST_F(Persone, UpdateAndDeleteByTheLoadedKey)
{
    // The three rows differ in what could confuse an update: a full key, a key with NULL in it,
    // and the same role and name under another company.
    t.Esegui(uR"SQL(
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, ATTIVO) VALUES (1, 'PP', 'Rossi', '01/02/2020', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (1, 'PR', NULL, NULL);
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (2, 'PP', 'Rossi', 'S');
)SQL"_qs);
    TRL_Azi_Persone lista(db());
    TFiltroAzienda f;
    f.SetCodice(1);
    ASSERT_TRUE(lista.CaricaPerAzienda(f, false));
    ASSERT_EQ(lista.Conta(), 2);
    TR_Azi_Persone *rossi = lista.Elemento(0);
    rossi->SetNOME(u"Rossi Mario"_qs);
    rossi->SetATTIVO(false);
    // Name and flag have both changed in memory, so a search by the current values would match no
    // row. The values kept from the load are what finds it.
    VORKAN_ASSERT_OK(SalvaRecord(rossi, false, false), *rossi);
    TR_Azi_Persone *senzaNome = lista.Elemento(1);
    senzaNome->SetNOME(u"Bianchi"_qs);
    // In SQL a comparison with NULL is never true, so the missing name has to be matched as NULL
    // for this update to reach its row.
    VORKAN_ASSERT_OK(SalvaRecord(senzaNome, false, false), *senzaNome);
    EXPECT_EQ(nomi(1), (QStringList{u"Rossi Mario"_qs, u"Bianchi"_qs}));
    EXPECT_EQ(nomi(2), QStringList{u"Rossi"_qs});
    // Still three rows: both saves changed existing rows and added none.
    EXPECT_EQ(t.Conta(u"AZ_PERSONE"_qs), 3);

    ASSERT_TRUE(lista.EliminaPerAzienda(f));
    EXPECT_EQ(nomi(1), QStringList());
    EXPECT_EQ(nomi(2), QStringList{u"Rossi"_qs});
    // With no rows left to delete the answer is false. A filter without a company is false as well
    // and must not empty the table: the row of company 2 is still counted below.
    EXPECT_FALSE(lista.EliminaPerAzienda(f));
    EXPECT_FALSE(lista.EliminaPerAzienda(TFiltroAzienda()));
    EXPECT_EQ(t.Conta(u"AZ_PERSONE"_qs), 1);
}

TEST_F(Persone, OrderFilterAndSearch)
{
    // AN sorts before PR, so Gialli leads. Among the PR rows Neri has the latest update, June
    // 2023. Blu and Verdi were both updated on 1 January 2022, so the later start, 2021 against
    // 2020, puts Blu first.
    t.Esegui(uR"SQL(
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'PR', 'Verdi', '01/01/2020', '01/01/2022', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'PR', 'Neri', '01/01/2019', '06/01/2023', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'AN', 'Gialli', '01/01/2019', '06/01/2021', 'N');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'PR', 'Blu', '01/01/2021', '01/01/2022', 'S');
)SQL"_qs);
    // By role code, then the latest update and the latest start first.
    EXPECT_EQ(nomi(1), (QStringList{u"Gialli"_qs, u"Neri"_qs, u"Blu"_qs, u"Verdi"_qs}));

    TRL_Azi_Persone lista(db());
    TFiltroAziendaPersone f;
    f.SetCOD_AZI(1);
    // Role 6 stands for the stored code PR. With the active flag it matches Neri, Blu and Verdi
    // and leaves out Gialli, who fails on both.
    f.SetTIP_PRS(6);
    f.SetATTIVO(u"S"_qs);
    ASSERT_TRUE(lista.Carica(f, false));
    EXPECT_EQ(lista.Conta(), 3);
    f.SetNOME(u"Blu"_qs);
    ASSERT_NE(lista.Cerca(f), nullptr);
    EXPECT_EQ(lista.Cerca(f)->GetDT_INIT(), QDate(2021, 1, 1));
    f.SetATTIVO(u"N"_qs);
    // Every criterion set must match: the name is right but Blu is active, so the result is null.
    EXPECT_EQ(lista.Cerca(f), nullptr);
    f.SetATTIVO(u"S"_qs);
    f.SetNOME(u"blu"_qs); // exact name
    EXPECT_EQ(lista.Cerca(f), nullptr);
    // The load compares names by exact case as the search does, and finding nothing leaves no
    // error text.
    EXPECT_FALSE(lista.Carica(f, false));
    EXPECT_EQ(lista.GetUltimoErrore(), QString());
}

TEST_F(Persone, WholeSaveReplacesTheCompanysRowsOrNone)
{
    t.Esegui(u"INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (1, 'PP', 'Vecchio', 'S');\n"
             "INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (2, 'PP', 'Altra', 'S')"_qs);
    // Two first-aid persons with one name are both kept.
    auto a = persona(6, u"Primo"_qs);
    auto b = persona(6, u"Primo"_qs);
    auto c = persona(1, u"Terzo"_qs);
    TRL_Azi_Persone lista(db());
    VORKAN_ASSERT_OK(lista.SostituisciPerAzienda(1, {a.get(), b.get(), c.get()}), lista);
    // The list follows the role code, not the order of the arguments: role 1 comes before role 6
    // although it was passed last. The old row of company 1 is gone and company 2 keeps its own.
    EXPECT_EQ(nomi(1), (QStringList{u"Terzo"_qs, u"Primo"_qs, u"Primo"_qs}));
    EXPECT_EQ(nomi(2), QStringList{u"Altra"_qs});

    // An insert that fails half way (a name wider than the column) leaves the old rows.
    auto buona = persona(2, u"Nuovo"_qs);
    auto troppoLunga = persona(2, {});
    // The name of 101 characters is put in through the column description instead of SetNOME, so
    // that it reaches the insert at full length.
    TabellaColonne<TR_Azi_Persone>::Leggi(*troppoLunga, *TR_Azi_Persone::Colonne().Trova(u"NOME"_qs),
                                          Valore(QString(101, u'x')), nullptr);
    EXPECT_FALSE(lista.SostituisciPerAzienda(1, {buona.get(), troppoLunga.get()}));
    EXPECT_FALSE(lista.GetUltimoErrore().isEmpty());
    // This record had been inserted before the other one failed. Since that insert is undone, its
    // state must be insert again, or a later save would try to update a row that does not exist.
    EXPECT_EQ(buona->GetStato(), tstrInsert);
    EXPECT_EQ(nomi(1), (QStringList{u"Terzo"_qs, u"Primo"_qs, u"Primo"_qs}));
    // Company 0 is refused. The four rows counted next are the three of company 1 and the one of
    // company 2.
    EXPECT_FALSE(lista.SostituisciPerAzienda(0, {buona.get()}));
    EXPECT_EQ(t.Conta(u"AZ_PERSONE"_qs), 4);
}

// The exchange reads and writes the same in every locale.
using PersoneXml = test::InOgniLocale<Persone>;
VORKAN_IN_OGNI_LOCALE(PersoneXml);

TEST_P(PersoneXml, XmlWrittenAndRead)
{
    TR_Azi_Persone p(tstrInsert, 6, db());
    p.SetNOME(u"Sàra Lòi"_qs);
    p.SetDT_INIT(QDate(2023, 2, 1));
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("persona");
    p.ScriviXML(e);
    std::vector<std::string> figli;
    for (pugi::xml_node n : e.children())
        figli.push_back(std::string(n.name()) + "=" + n.text().get());
    // The role is written as its description and dates as day/month/year, with the 1899 date for
    // the one not set. Element names, tipoPersopna included, are part of the format, and the
    // reading below depends on the same spelling.
    EXPECT_EQ(figli,
              (std::vector<std::string>{"tipoPersopna=Primo Soccorso", "nome=Sàra Lòi", "dataInizio=01/02/2023",
                                        "dataAggiornamento=30/12/1899", "attivo=S"}));

    // The XML does not carry the company, so the caller supplies it; the record comes back in
    // insert state, ready to be saved.
    auto letta = TR_Azi_Persone::LeggiXML(e, 9, db());
    EXPECT_EQ(letta->GetStato(), tstrInsert);
    EXPECT_EQ(letta->GetCOD_AZI(), 9);
    EXPECT_EQ(letta->GetTIP_PRS(), 6);
    EXPECT_EQ(letta->GetNOME(), u"Sàra Lòi"_qs);
    EXPECT_EQ(letta->GetDT_INIT(), QDate(2023, 2, 1));
    // The 1899 date is turned back into no date, so an unset date survives the round trip.
    EXPECT_FALSE(letta->GetDT_AGGTO().isValid());
    EXPECT_TRUE(letta->GetATTIVO());

    // A role not among the seven, a date that is none, an active flag other than "S".
    e.child("tipoPersopna").text().set("Preposto");
    e.child("dataInizio").text().set("31/02/2023");
    e.child("attivo").text().set("s");
    letta = TR_Azi_Persone::LeggiXML(e, 9, db());
    EXPECT_EQ(letta->GetTIP_PRS(), 0);
    EXPECT_FALSE(letta->GetDT_INIT().isValid());
    EXPECT_FALSE(letta->GetATTIVO());
    // An unknown role does not prevent the save. The check on the stored code holds for NULL and
    // for empty text alike, as QString compares them equal.
    VORKAN_ASSERT_OK(SalvaRecord(letta.get(), false, false), *letta);
    EXPECT_EQ(t.Scalare(u"SELECT TIP_PRS FROM AZ_PERSONE WHERE COD_AZI = 9"_qs).toString(), QString());
}

} // namespace
