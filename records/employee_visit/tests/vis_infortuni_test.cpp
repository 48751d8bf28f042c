/*
 * Checks the accidents, disabilities and substances of a visit: the values each record writes,
 * saving and loading, deletion, XML in both directions and the comparison with imported data. The
 * Riempi functions give the records fixed values that the expected texts repeat, so the two must
 * be changed together. Accidents take up most of the cases because a row may lack its date, and
 * then the period, year and description have to tell it from its neighbours. Work on a single row
 * has to reach that row alone, or be refused; deletion by visit takes all the rows of one visit
 * and company.
 */
#include "records/employee_visit/vis_infortuni.h"

#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "tests/support/attese.h"
#include "tests/support/localediprova.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <functional>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using test::Figli;
using test::PerVisita;

namespace {

using test::kAzienda;
using test::kLungo;
using test::kVisita;

// An accident of the visit known by its period and year only.
std::unique_ptr<TR_Vis_Infortunio> PerPeriodo(Database *db, const QString &periodo, int anno)
{
    auto r = std::make_unique<TR_Vis_Infortunio>(tstrInsert, db);
    r->SetCOD_VIS(kVisita);
    r->SetCOD_AZI(kAzienda);
    // The date stays unset, and description and kind are the same for each record made here, so
    // two of them in one visit differ by period and year alone.
    r->SetPER_INF(periodo);
    r->SetANN_INF(anno);
    r->SetDES_INF(u"Distorsione"_qs);
    r->SetTIP_INF(1);
    return r;
}

// The date has a day and a month that are both valid as either, 9 and 3, so a swap shows up in the
// expected texts: 03/09/2020 in SQL, 09/03/2020 in XML.
void RiempiInfortunio(TR_Vis_Infortunio &r)
{
    r.SetCOD_VIS(kVisita);
    r.SetCOD_AZI(kAzienda);
    r.SetDAT_INF(QDate(2020, 3, 9));
    r.SetPER_INF(u"inverno"_qs);
    r.SetDES_INF(u"Frattura del polso"_qs);
    r.SetANN_INF(2020);
    r.SetTIP_INF(2);
}

// The six values all differ, so one written to a neighbour's column cannot go unnoticed.
void RiempiInvalidita(TR_Vis_Invalidita &r)
{
    r.SetCOD_VIS(kVisita);
    r.SetCOD_AZI(kAzienda);
    r.SetCIVILE(35);
    r.SetINAIL(10);
    r.SetMILITA(5);
    r.SetINPS(20);
    r.SetASS_PRI(15);
    r.SetAUTONOMIA(2);
}

// The two flags are opposites, which makes an exchange of the two columns visible.
void RiempiSostanza(TR_Vis_Sostanza_Stupefacente &r)
{
    r.SetCOD_VIS(kVisita);
    r.SetCOD_AZI(kAzienda);
    r.SetCOD_SOS(4);
    r.SetPREGRES(true);
    r.SetIN_ATTO(false);
}

using VisInfortuni = test::DipendentiVisiteTest;

// Checks the order of the values before anything is saved, then runs the save cases and finally
// the cutting of long texts. In all three records the visit comes first and the company last; the
// XML test relies on those positions when it skips them.
TEST_F(VisInfortuni, EachRecordFillsInItsOrderAndMakesTheRoundTrip)
{
    TR_Vis_Infortunio i(tstrInsert, db());
    RiempiInfortunio(i);
    TR_Vis_Invalidita v(tstrInsert, db());
    RiempiInvalidita(v);
    TR_Vis_Sostanza_Stupefacente s(tstrInsert, db());
    RiempiSostanza(s);
    EXPECT_EQ(
        test::ValoriScritti(i),
        (QStringList{u"COD_VIS=51"_qs, u"DAT_INF='03/09/2020'"_qs, u"PER_INF='inverno'"_qs,
                     u"DES_INF='Frattura del polso'"_qs, u"ANN_INF=2020"_qs, u"TIP_INF='X'"_qs, u"COD_AZI=1"_qs}));
    EXPECT_EQ(test::ValoriScritti(v),
              (QStringList{u"COD_VIS=51"_qs, u"CIVILE=35"_qs, u"INAIL=10"_qs, u"MILITA=5"_qs, u"INPS=20"_qs,
                           u"ASS_PRI=15"_qs, u"AUTONOMIA=2"_qs, u"COD_AZI=1"_qs}));
    EXPECT_EQ(test::ValoriScritti(s),
              (QStringList{u"COD_VIS=51"_qs, u"COD_SOS=4"_qs, u"PREGRES='S'"_qs, u"IN_ATTO='N'"_qs, u"COD_AZI=1"_qs}));
    // With the 'X' of kind 2 above, this completes the mapping: 1 is written as 'L' and 0 as an
    // empty text.
    i.SetTIP_INF(1);
    EXPECT_TRUE(test::ValoriScritti(i).contains(u"TIP_INF='L'"_qs));
    i.SetTIP_INF(0);
    EXPECT_TRUE(test::ValoriScritti(i).contains(u"TIP_INF=''"_qs));

    const std::vector<test::CasoSalvataggio> casi = {
        test::CasoDi<TR_Vis_Infortunio, TRL_Vis_Infortunio>(
            "TR_Vis_Infortunio", u"VIS_INFORTUNI"_qs,
            [](TR_Vis_Infortunio &r) {
                RiempiInfortunio(r);
                // The setters cut both texts to the length of their columns, so the save is tried
                // with the columns full. The exam records behave differently: they keep a text
                // that is too long and let the save fail.
                r.SetPER_INF(kLungo);
                r.SetDES_INF(kLungo);
            },
            [](TR_Vis_Infortunio &r) { r.SetTIP_INF(1); },
            [](TRL_Vis_Infortunio &l, const TR_Vis_Infortunio &r) {
                // True asks for exactly one row, so the load also fails if the save left a second
                // one.
                return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
            }),
        test::CasoDi<TR_Vis_Invalidita, TRL_Vis_Invalidita>(
            "TR_Vis_Invalidita", u"VIS_INVALIDITA"_qs, RiempiInvalidita,
            [](TR_Vis_Invalidita &r) {
                // The change includes a value going down to 0, from 35, which has to be written
                // like any other number.
                r.SetCIVILE(0);
                r.SetAUTONOMIA(1);
            },
            [](TRL_Vis_Invalidita &l, const TR_Vis_Invalidita &r) {
                return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
            }),
        test::CasoDi<TR_Vis_Sostanza_Stupefacente, TRL_Vis_Sostanza_Stupefacente>(
            "TR_Vis_Sostanza_Stupefacente", u"VIS_SOST_STUP"_qs, RiempiSostanza,
            [](TR_Vis_Sostanza_Stupefacente &r) {
                // Both flags turn over, so the update is tried from on to off and from off to on.
                r.SetPREGRES(false);
                r.SetIN_ATTO(true);
            },
            [](TRL_Vis_Sostanza_Stupefacente &l, const TR_Vis_Sostanza_Stupefacente &r) {
                return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
            }),
    };
    for (const test::CasoSalvataggio &caso : casi)
        test::ProvaSalvataggio(caso, t, db());
    i.SetPER_INF(kLungo);
    i.SetDES_INF(kLungo);
    EXPECT_EQ(i.GetPER_INF().size(), TR_Vis_Infortunio::LunghezzaPER_INF);
    EXPECT_EQ(i.GetDES_INF().size(), TR_Vis_Infortunio::LunghezzaDES_INF);
}

// Two accidents alike but for period and year are saved, then one is changed twice and deleted.
// After each kind of change the other row is read again, since a search by visit, date and
// description alone would hit both.
TEST_F(VisInfortuni, AccidentsWithoutADateAreUpdatedAndDeletedOneByOne)
{
    auto primo = PerPeriodo(db(), u"estate"_qs, 2019);
    auto secondo = PerPeriodo(db(), u"autunno"_qs, 2021);
    VORKAN_ASSERT_OK(SalvaRecord(primo.get(), false, false), primo);
    VORKAN_ASSERT_OK(SalvaRecord(secondo.get(), false, false), secondo);

    TRL_Vis_Infortunio lista(db());
    ASSERT_TRUE(lista.CaricaPerVisita(PerVisita(kVisita, kAzienda), false));
    ASSERT_EQ(lista.Conta(), 2);
    // Trova searches the rows already loaded, not the database, so the load above has to come
    // first. The key has no date, which leaves period and year to choose between the two.
    TFiltroVisitaInfortunio chiave;
    chiave.SetCOD_VIS(kVisita);
    chiave.SetCOD_AZI(kAzienda);
    chiave.SetDES_INF(u"Distorsione"_qs);
    chiave.SetPER_INF(u"autunno"_qs);
    chiave.SetANN_INF(2021);
    TR_Vis_Infortunio *r = lista.Trova(chiave);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetPER_INF(), u"autunno"_qs);
    // A missing date may come back as null or as 30 December 1899; both stand for "no date".
    EXPECT_TRUE(r->GetDAT_INF().isNull() || r->GetDAT_INF() == QDate(1899, 12, 30));

    // Kept as a text because it is asked twice, after the update and after the delete, to show
    // that the summer row is untouched.
    const QString estate = u"SELECT DES_INF || '|' || TIP_INF FROM VIS_INFORTUNI WHERE PER_INF = 'estate'"_qs;
    r->SetDES_INF(u"Lussazione"_qs);
    r->SetTIP_INF(2);
    // The description is part of what identifies the row, and the object already holds the new
    // one. The row must therefore be found by the values it was loaded with: "Distorsione" to find
    // it, "Lussazione" to write.
    VORKAN_ASSERT_OK(SalvaRecord(r, false, false), r);
    EXPECT_EQ(t.Scalare(u"SELECT DES_INF || '|' || TIP_INF FROM VIS_INFORTUNI WHERE PER_INF = 'autunno'"_qs).toString(),
              u"Lussazione|X"_qs);
    EXPECT_EQ(t.Scalare(estate).toString(), u"Distorsione|L"_qs);
    // Again, now by the key the update wrote.
    r->SetANN_INF(2022);
    VORKAN_ASSERT_OK(SalvaRecord(r, false, false), r);
    // The first save must have renewed the remembered key: searching again for "Distorsione" would
    // find no autumn row.
    EXPECT_EQ(t.Scalare(u"SELECT ANN_INF FROM VIS_INFORTUNI WHERE PER_INF = 'autunno'"_qs).toInt(), 2022);

    r->SetStato(tstrDelete);
    // Calls the deletion directly on the record, with its state set to tstrDelete first.
    VORKAN_ASSERT_OK(r->Cancella(), r);
    EXPECT_EQ(t.Conta(u"VIS_INFORTUNI"_qs), 1);
    EXPECT_EQ(t.Scalare(estate).toString(), u"Distorsione|L"_qs);
}

// Goes from rows with NULL columns to rows that cannot be told apart, and then to deletion by
// visit. The steps build on each other: the counts in the later ones depend on the rows the
// earlier ones left.
TEST_F(VisInfortuni, RowsOfOlderReleasesAndExactDuplicates)
{
    // Rows written before the period, the year and the kind existed hold NULL there.
    t.Esegui(
        u"INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, DES_INF) VALUES (51, 1, '06/06/2008', 'Frattura');"
        "INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, DES_INF, TIP_INF) VALUES (51, 1, '06/06/2008', 'Taglio', 'Q');"_qs);
    TRL_Vis_Infortunio lista(db());
    ASSERT_TRUE(lista.CaricaPerVisita(PerVisita(kVisita, kAzienda), false));
    ASSERT_EQ(lista.Conta(), 2);
    // Both rows have the same date, so the description decides which one is found. The key is used
    // again below with only the description changed.
    TFiltroVisitaInfortunio chiave;
    chiave.SetCOD_VIS(kVisita);
    chiave.SetCOD_AZI(kAzienda);
    chiave.SetDAT_INF(QDate(2008, 6, 6));
    chiave.SetDES_INF(u"Taglio"_qs);
    TR_Vis_Infortunio *taglio = lista.Trova(chiave);
    ASSERT_NE(taglio, nullptr);
    EXPECT_EQ(taglio->GetTIP_INF(), 0); // no kind's letter
    VORKAN_ASSERT_OK(SalvaRecord(taglio, false, false), taglio);
    // The 'Q' is not kept: it was loaded as kind 0, and saving writes that back as an empty text.
    // Blanks are removed before the comparison because the column may pad the value.
    EXPECT_EQ(t.Scalare(u"SELECT '[' || TIP_INF || ']' FROM VIS_INFORTUNI WHERE DES_INF = 'Taglio'"_qs)
                  .toString()
                  .remove(u' '),
              u"[]"_qs);
    chiave.SetDES_INF(u"Frattura"_qs);
    TR_Vis_Infortunio *frattura = lista.Trova(chiave);
    ASSERT_NE(frattura, nullptr);
    // Period, year and kind are NULL in this row. In SQL an = comparison with NULL is not true, so
    // the save, and the delete after it, must allow for NULL when they look for the row.
    frattura->SetTIP_INF(1);
    VORKAN_ASSERT_OK(SalvaRecord(frattura, false, false), frattura);
    EXPECT_EQ(t.Scalare(u"SELECT TIP_INF FROM VIS_INFORTUNI WHERE DES_INF = 'Frattura'"_qs).toString(), u"L"_qs);
    frattura->SetStato(tstrDelete);
    VORKAN_ASSERT_OK(frattura->Cancella(), frattura);
    EXPECT_EQ(t.Conta(u"VIS_INFORTUNI"_qs), 1);

    // Two rows alike in every column: a change to one would reach both, so it is refused.
    t.Esegui(
        u"INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, DES_INF) VALUES (51, 1, '06/06/2008', 'Taglio');"_qs);
    // Needed to make the rows truly alike: the older "Taglio" row was saved above and no longer
    // has NULL in its kind. Without this the two could still be told apart.
    t.Esegui(u"UPDATE VIS_INFORTUNI SET TIP_INF = NULL, PER_INF = NULL, ANN_INF = NULL"_qs);
    ASSERT_TRUE(lista.CaricaPerVisita(PerVisita(kVisita, kAzienda), false));
    ASSERT_EQ(lista.Conta(), 2);
    // Either element would do, since nothing distinguishes them.
    TR_Vis_Infortunio *doppio = lista.Elemento(0);
    doppio->SetTIP_INF(2);
    EXPECT_FALSE(SalvaRecord(doppio, false, false));
    EXPECT_FALSE(doppio->GetUltimoErrore().isEmpty());
    // Both kinds are still NULL, so the refused update left neither row changed.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_INFORTUNI WHERE TIP_INF IS NULL"_qs).toInt(), 2);
    doppio->SetStato(tstrDelete);
    // Deletion of a single row follows the same rule: with two matches it is refused and both
    // stay.
    EXPECT_FALSE(doppio->Cancella());
    EXPECT_FALSE(doppio->GetUltimoErrore().isEmpty());
    EXPECT_EQ(t.Conta(u"VIS_INFORTUNI"_qs), 2);

    // The visit's rows as a whole go in one statement, duplicates too, in the unit of work.
    t.Esegui(u"INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF) VALUES (51, 2, '01/01/2010');"_qs);
    {
        // The deletion reports success and is then rolled back. All three rows are there
        // afterwards, which shows that the list works inside the caller's unit of work and does
        // not commit by itself.
        UnitOfWork lavoro(db());
        EXPECT_TRUE(lista.CancellaPerVisita(PerVisita(kVisita, kAzienda)));
        lavoro.Rollback();
    }
    EXPECT_EQ(t.Conta(u"VIS_INFORTUNI"_qs), 3);
    VORKAN_EXPECT_OK(lista.CancellaPerVisita(PerVisita(kVisita, kAzienda)), lista);
    // What remains is the row of company 2, which has the same visit number: the visit alone does
    // not identify the rows.
    EXPECT_EQ(t.Conta(u"VIS_INFORTUNI"_qs), 1);
    EXPECT_FALSE(lista.CancellaPerVisita(PerVisita(kVisita, kAzienda)));
    // False with an empty error means there was nothing to delete; the call without a visit, next,
    // also returns false but leaves an error text.
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());
    EXPECT_FALSE(lista.CancellaPerVisita(PerVisita(0, kAzienda))); // refused: every visit
    EXPECT_FALSE(lista.GetUltimoErrore().isEmpty());
    EXPECT_EQ(t.Conta(u"VIS_INFORTUNI"_qs), 1);

    // The other two lists delete the same way.
    t.Esegui(u"INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE) VALUES (51, 1, 10);"
             "INSERT INTO VIS_SOST_STUP (COD_VIS, COD_AZI, COD_SOS) VALUES (51, 1, 1);"
             "INSERT INTO VIS_SOST_STUP (COD_VIS, COD_AZI, COD_SOS) VALUES (51, 1, 2);"_qs);
    // Neither list is loaded first: the deletion needs only the filter. The two substances of the
    // visit go in one call.
    TRL_Vis_Invalidita invalidita(db());
    VORKAN_EXPECT_OK(invalidita.CancellaPerVisita(PerVisita(kVisita, kAzienda)), invalidita);
    TRL_Vis_Sostanza_Stupefacente sostanze(db());
    VORKAN_EXPECT_OK(sostanze.CancellaPerVisita(PerVisita(kVisita, kAzienda)), sostanze);
    EXPECT_EQ(t.Conta(u"VIS_INVALIDITA"_qs) + t.Conta(u"VIS_SOST_STUP"_qs), 0);
}

// Compares two ways to reach a row: CaricaPerChiave asks the database, Trova searches the loaded
// list. They do not read the same fields of the filter, and the list search also takes period and
// year into account.
TEST_F(VisInfortuni, LoadByKeyAndFindInTheList)
{
    auto primo = PerPeriodo(db(), u"estate"_qs, 2019);
    auto secondo = PerPeriodo(db(), u"autunno"_qs, 2021);
    TR_Vis_Infortunio datato(tstrInsert, db());
    RiempiInfortunio(datato);
    // Gives the dated accident the same description as the other two, so that the description
    // alone never settles the search.
    datato.SetDES_INF(u"Distorsione"_qs);
    for (TR_Vis_Infortunio *r : {primo.get(), secondo.get(), &datato})
        VORKAN_ASSERT_OK(SalvaRecord(r, false, false), r);

    TRL_Vis_Infortunio lista(db());
    TFiltroVisitaInfortunio chiave;
    // The query takes the visit from Codice, while Trova compares COD_VIS. A filter meant for both
    // needs both set, as the substances at the end of the test show.
    chiave.SetCodice(kVisita);
    chiave.SetCOD_AZI(kAzienda);
    chiave.SetDES_INF(u"Distorsione"_qs);
    EXPECT_FALSE(lista.CaricaPerChiave(chiave, true)); // period and year are not in the query
    // With the date added only one of the three rows matches, so the exactly-one load now
    // succeeds.
    chiave.SetDAT_INF(QDate(2020, 3, 9));
    ASSERT_TRUE(lista.CaricaPerChiave(chiave, true));
    EXPECT_EQ(lista.GetCorrente()->GetANN_INF(), 2020);

    ASSERT_TRUE(lista.CaricaPerVisita(PerVisita(kVisita, kAzienda), false));
    // Shows how Trova chooses. A given date must match, and 10 March finds nothing although the
    // other rows have the same description. Without a date, a period needs its own year: "estate"
    // is found with 2019 but not with 0 or 2021. With neither, the first row having the
    // description is taken, here the first one saved.
    const struct {
        const char *nome;
        QDate data;
        QString periodo;
        int anno;
        QString atteso; // the period of the row found, "-" for none
    } casi[] = {
        {"by date", QDate(2020, 3, 9), {}, 0, u"inverno"_qs},
        {"by another date", QDate(2020, 3, 10), {}, 0, u"-"_qs},
        {"by period and year", {}, u"estate"_qs, 2019, u"estate"_qs},
        {"period without its year", {}, u"estate"_qs, 0, u"-"_qs},
        {"period with another year", {}, u"estate"_qs, 2021, u"-"_qs},
        {"description only: the first", {}, {}, 0, u"estate"_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        TFiltroVisitaInfortunio f;
        f.SetCOD_VIS(kVisita);
        f.SetCOD_AZI(kAzienda);
        f.SetDES_INF(u"Distorsione"_qs);
        f.SetDAT_INF(c.data);
        f.SetPER_INF(c.periodo);
        f.SetANN_INF(c.anno);
        const TR_Vis_Infortunio *r = lista.Trova(f);
        EXPECT_EQ(r ? r->GetPER_INF() : u"-"_qs, c.atteso);
    }

    // Substances by their code.
    TR_Vis_Sostanza_Stupefacente s(tstrInsert, db());
    RiempiSostanza(s);
    VORKAN_ASSERT_OK(SalvaRecord(&s, false, false), s);
    TRL_Vis_Sostanza_Stupefacente sostanze(db());
    TFiltroVisitaSostStup sostanza;
    sostanza.SetCodice(kVisita);
    sostanza.SetCOD_AZI(kAzienda);
    sostanza.SetCOD_SOS(4);
    ASSERT_TRUE(sostanze.CaricaPerChiave(sostanza, true));
    // The filter found the row in the database a moment ago, but COD_VIS is still unset, so the
    // search in the list fails until the visit is set there too.
    EXPECT_EQ(sostanze.Trova(sostanza), nullptr); // the own visit is not set
    sostanza.SetCOD_VIS(kVisita);
    EXPECT_EQ(sostanze.Trova(sostanza), sostanze.Elemento(0));
}

using VisInfortuniXml = test::InOgniLocale<VisInfortuni>;
VORKAN_IN_OGNI_LOCALE(VisInfortuniXml);

// Runs once for each value of the suite's parameter, with the same expected texts every time, so
// neither dates nor numbers may follow the current locale. The records are written to XML, read
// back under another visit and company, and saved; damaged input follows at the end.
TEST_P(VisInfortuniXml, ChildrenInOrderAndReadBack)
{
    TR_Vis_Infortunio i(tstrUpdate, db());
    RiempiInfortunio(i);
    auto senzaData = PerPeriodo(db(), u"estate"_qs, 2019);
    TR_Vis_Invalidita v(tstrUpdate, db());
    RiempiInvalidita(v);
    TR_Vis_Sostanza_Stupefacente s(tstrUpdate, db());
    RiempiSostanza(s);
    pugi::xml_document doc;
    i.ScriviXML(doc.append_child("infortunio"));
    senzaData->ScriviXML(doc.append_child("infortunio"));
    v.ScriviXML(doc.append_child("invalidita"));
    s.ScriviXML(doc.append_child("sostanzeStupefacenti"));
    pugi::xml_node infortunio = doc.child("infortunio");
    EXPECT_EQ(Figli(infortunio),
              (QStringList{u"DatInf=09/03/2020"_qs, u"PerInf=inverno"_qs, u"AnnInf=2020"_qs,
                           u"DesInf=Frattura del polso"_qs, u"TipInf=2"_qs}));
    // An accident without a date is written as 30/12/1899, not with an empty or absent child. The
    // kind goes out as its number, 1, where the database has the letter 'L'.
    EXPECT_EQ(Figli(infortunio.next_sibling("infortunio")),
              (QStringList{u"DatInf=30/12/1899"_qs, u"PerInf=estate"_qs, u"AnnInf=2019"_qs, u"DesInf=Distorsione"_qs,
                           u"TipInf=1"_qs}));
    // Child names are compared exactly, and "autonomia" begins with a small letter, unlike the
    // other five.
    EXPECT_EQ(Figli(doc.child("invalidita")),
              (QStringList{u"Civile=35"_qs, u"Inail=10"_qs, u"Militare=5"_qs, u"Inps=20"_qs, u"AssPri=15"_qs,
                           u"autonomia=2"_qs}));
    EXPECT_EQ(Figli(doc.child("sostanzeStupefacenti")),
              (QStringList{u"CodSos=4"_qs, u"Pregressa=S"_qs, u"InAtto=N"_qs}));

    // The company comes before the visit here, 3 and then 40, the reverse of the order in
    // PerVisita. Swapping two integers would still compile, so the next checks look at each of
    // them.
    auto li = TR_Vis_Infortunio::LeggiXML(infortunio, 3, 40, db());
    EXPECT_EQ(li->GetStato(), tstrInsert);
    EXPECT_EQ(li->GetCOD_AZI(), 3);
    EXPECT_EQ(li->GetCOD_VIS(), 40);
    // Skips the first and the last value, visit and company, which are meant to differ: 40 and 3
    // after reading, 51 and 1 in the source. The five between must be equal.
    EXPECT_EQ(test::ValoriScritti(*li).mid(1, 5), test::ValoriScritti(i).mid(1, 5));
    auto ls = TR_Vis_Infortunio::LeggiXML(infortunio.next_sibling("infortunio"), 3, 40, db());
    // Closes the circle for a missing date: the 30/12/1899 written above is read as null and not
    // as a real day.
    EXPECT_TRUE(ls->GetDAT_INF().isNull());
    EXPECT_EQ(ls->GetTIP_INF(), 1);
    auto lv = TR_Vis_Invalidita::LeggiXML(doc.child("invalidita"), 3, 40, db());
    // The same comparison with six values between visit and company.
    EXPECT_EQ(test::ValoriScritti(*lv).mid(1, 6), test::ValoriScritti(v).mid(1, 6));
    auto lss = TR_Vis_Sostanza_Stupefacente::LeggiXML(doc.child("sostanzeStupefacenti"), 3, 40, db());
    EXPECT_EQ(lss->GetCOD_SOS(), 4);
    EXPECT_TRUE(lss->GetPREGRES());
    EXPECT_FALSE(lss->GetIN_ATTO());
    // Saving shows that a record read from XML is complete enough to be inserted without further
    // setting.
    VORKAN_ASSERT_OK(SalvaRecord(li.get(), false, false), li);
    VORKAN_ASSERT_OK(SalvaRecord(lv.get(), false, false), lv);
    VORKAN_ASSERT_OK(SalvaRecord(lss.get(), false, false), lss);

    // Bad numbers and dates read as 0, texts are cut, flags are on for "S" only.
    pugi::xml_node guasto = doc.append_child("infortunio");
    // Has the right form but is no day of the calendar, so it must give a null date and not slide
    // into March.
    guasto.append_child("DatInf").text().set("31/02/2020");
    guasto.append_child("AnnInf").text().set("duemila");
    // The database letter is not valid in XML, where the kind is a number, so it reads as 0 and
    // not as 1.
    guasto.append_child("TipInf").text().set("L");
    guasto.append_child("PerInf").text().set(kLungo.toUtf8().constData());
    guasto.append_child("DesInf").text().set(kLungo.toUtf8().constData());
    auto lg = TR_Vis_Infortunio::LeggiXML(guasto, 3, 41, db());
    EXPECT_TRUE(lg->GetDAT_INF().isNull());
    EXPECT_EQ(lg->GetANN_INF(), 0);
    EXPECT_EQ(lg->GetTIP_INF(), 0);
    EXPECT_EQ(lg->GetPER_INF().size(), TR_Vis_Infortunio::LunghezzaPER_INF);
    EXPECT_EQ(lg->GetDES_INF().size(), TR_Vis_Infortunio::LunghezzaDES_INF);
    // The save succeeds with the unreadable values at 0 or null and both long texts cut to their
    // columns.
    VORKAN_ASSERT_OK(SalvaRecord(lg.get(), false, false), lg);
    pugi::xml_node altra = doc.append_child("invalidita");
    altra.append_child("Civile").text().set("molta");
    // Must read as 0, not as 12, in every run, including any locale that uses a decimal comma.
    altra.append_child("Inail").text().set("12,5");
    EXPECT_EQ(TR_Vis_Invalidita::LeggiXML(altra, 3, 41, db())->GetCIVILE(), 0);
    EXPECT_EQ(TR_Vis_Invalidita::LeggiXML(altra, 3, 41, db())->GetINAIL(), 0);
    pugi::xml_node minuscola = doc.append_child("sostanzeStupefacenti");
    minuscola.append_child("Pregressa").text().set("s");
    EXPECT_FALSE(TR_Vis_Sostanza_Stupefacente::LeggiXML(minuscola, 3, 41, db())->GetPREGRES());
}

// ConfrontaImportazione compares a stored record with an imported one. It returns 1 when nothing
// is taken over, and 2 when differences were copied into the stored record, with a line in the log
// for each. For accidents and substances it first decides whether both describe the same thing; if
// not, the result is also 1.
TEST_F(VisInfortuni, MergeLinesAndAnotherAccidentOrSubstanceIsAnotherRow)
{
    // In each case cambia alters only the imported record. Kind and description count as changes,
    // but another date, period or year makes it another accident: result 1, an empty log and no
    // copying, although the values differ.
    const struct {
        const char *nome;
        std::function<void(TR_Vis_Infortunio &)> cambia;
        int esito;
        QStringList righe;
    } casi[] = {
        {"the same", [](auto &) {}, 1, {}},
        {"another kind", [](auto &r) { r.SetTIP_INF(1); }, 2, {u"Visita - infortunio - Tipo infortunio"_qs}},
        {"another description",
         [](auto &r) { r.SetDES_INF(u"Frattura"_qs); },
         2,
         {u"Visita - infortunio - Descrizione infortunio"_qs}},
        {"another date", [](auto &r) { r.SetDAT_INF(QDate(2020, 3, 10)); }, 1, {}},
        {"no date", [](auto &r) { r.SetDAT_INF({}); }, 1, {}},
        {"another period", [](auto &r) { r.SetPER_INF(u"estate"_qs); }, 1, {}},
        {"another year", [](auto &r) { r.SetANN_INF(2021); }, 1, {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        TR_Vis_Infortunio memorizzato(tstrUpdate, db());
        TR_Vis_Infortunio importato(tstrInsert, db());
        RiempiInfortunio(memorizzato);
        RiempiInfortunio(importato);
        c.cambia(importato);
        // Taken before the call, because the comparison may write into the stored record.
        const QStringList prima = test::ValoriScritti(memorizzato);
        QStringList log;
        EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, &log), c.esito);
        EXPECT_EQ(log, c.righe);
        // With 2 the stored record must equal the imported one in every value; with 1 it must be
        // exactly as it was.
        if (c.esito == 2)
            EXPECT_EQ(test::ValoriScritti(memorizzato), test::ValoriScritti(importato));
        else
            EXPECT_EQ(test::ValoriScritti(memorizzato), prima);
    }
    // A stored accident without a date against an imported one without a date either.
    TR_Vis_Infortunio senzaData(tstrUpdate, db());
    // Stored as 30 December 1899 and imported as null, the two dates must count as equal. If they
    // did not, this would be another accident with result 1; the kind going from 0 to 2 gives 2
    // instead.
    senzaData.SetDAT_INF(QDate(1899, 12, 30));
    TR_Vis_Infortunio importato(tstrInsert, db());
    importato.SetTIP_INF(2);
    // The log is optional: null is accepted and the comparison still does its work.
    EXPECT_EQ(senzaData.ConfrontaImportazione(importato, nullptr), 2);

    TR_Vis_Invalidita v(tstrUpdate, db());
    RiempiInvalidita(v);
    TR_Vis_Invalidita vi(tstrInsert, db());
    RiempiInvalidita(vi);
    // Two of the six values differ, so two lines are expected; the texts are compared to the
    // letter, spaces included.
    vi.SetMILITA(6);
    vi.SetAUTONOMIA(3);
    QStringList log;
    EXPECT_EQ(v.ConfrontaImportazione(vi, &log), 2);
    EXPECT_EQ(log,
              (QStringList{u"Visita - Invialidità - Militare  modificata"_qs,
                           u"Visita - Invialidità -Autonomia  modificata"_qs}));
    EXPECT_EQ(v.GetMILITA(), 6);

    TR_Vis_Sostanza_Stupefacente s(tstrUpdate, db());
    RiempiSostanza(s);
    TR_Vis_Sostanza_Stupefacente si(tstrInsert, db());
    RiempiSostanza(si);
    si.SetPREGRES(false);
    si.SetIN_ATTO(true);
    // With code 5 against 4 this is another substance, so the two differing flags must be neither
    // reported nor copied.
    si.SetCOD_SOS(5);
    // The list still has the two disability lines, which would make the check for an empty log
    // fail.
    log.clear();
    EXPECT_EQ(s.ConfrontaImportazione(si, &log), 1);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(s.GetPREGRES());
    // With the codes equal again the same two flags now count: the result is 2, with one line for
    // each flag.
    si.SetCOD_SOS(4);
    EXPECT_EQ(s.ConfrontaImportazione(si, &log), 2);
    EXPECT_EQ(log,
              (QStringList{u"Visita - Sost. Stup. - Pregressa modificata"_qs,
                           u"Visita - Sost. Stup. - InAtto modificata"_qs}));
}

} // namespace
