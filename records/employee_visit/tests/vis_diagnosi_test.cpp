/*
 * Checks three kinds of rows attached to a visit: main diagnoses, work trips in VIS_RIE_TRA and
 * supplementary examinations in VIS_ESA_INT. Main diagnoses get the most attention because their
 * rows have no key of their own: visit and company are shared by all diagnoses of a visit, which
 * makes an update of one row impossible and a delete take the whole group. Changes therefore go
 * through SostituisciPerVisita, which swaps the whole set. Results are mostly read back through a
 * fresh list and compared as short texts of company, visit and diagnosis.
 */
#include "records/employee_visit/vis_diagnosi.h"

#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "tests/support/attese.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using test::PerVisita;

namespace {

// Visits 71 (15/06/2023) and 72 (10/01/2024) of company 1, and visit 71 of company 2
// (01/03/2020), each with diagnoses; one of them empty.
const QString kVisiteConDiagnosi = uR"SQL(
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (71, 1, 1, 1, '06/15/2023');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (72, 1, 1, 1, '01/10/2024');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (71, 2, 1, 1, '03/01/2020');
INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (71, 1, 'ipoacusia');
INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (71, 1, '');
INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (72, 1, 'lombalgia');
INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (71, 2, 'asma');
)SQL"_qs;

class Diagnosi : public test::DipendentiVisiteTest
{
protected:
    // Turns a list into texts such as "1/71 ipoacusia", in the list's own order. An empty
    // diagnosis shows as "1/71 " with a trailing space, so it remains visible in a comparison.
    QStringList Testi(const TRL_Vis_Dia_Pri &lista)
    {
        QStringList testi;
        for (int i = 0; i < lista.Conta(); ++i)
            testi << QString::number(lista.Elemento(i)->GetCOD_AZI()) + u'/'
                    + QString::number(lista.Elemento(i)->GetCOD_VIS()) + u' ' + lista.Elemento(i)->GetDIA_PRI();
        return testi;
    }
    QStringList Memorizzate(int visita, int azienda)
    {
        // A separate list reads what the database holds, whatever the list under test has in
        // memory. Sorting by DIA_PRI fixes the order, and the result of the load is ignored
        // because a visit without diagnoses is a valid answer and gives an empty list.
        TRL_Vis_Dia_Pri lista(db());
        (void)lista.CaricaPerVisita(PerVisita(visita, azienda), u"DIA_PRI"_qs, false);
        return Testi(lista);
    }
};

TEST_F(Diagnosi, EachRecordFillsItsColumnsInOrderAndMakesTheRoundTrip)
{
    TR_Vis_Dia_Pri diagnosi(tstrInsert, db());
    diagnosi.SetCOD_VIS(5);
    diagnosi.SetCOD_AZI(1);
    diagnosi.SetDIA_PRI(u"l'ipoacusia"_qs);
    EXPECT_EQ(test::ValoriScritti(diagnosi),
              QStringList({u"COD_VIS=5"_qs, u"COD_AZI=1"_qs, u"DIA_PRI='l''ipoacusia'"_qs}));

    TR_Vis_Rie_Tra rientro(tstrInsert, db());
    rientro.SetCOD_VIS(5);
    rientro.SetCOD_AZI(1);
    rientro.SetNAZIONE(QString(60, u'N')); // cut to the column's 50
    rientro.SetDT_INIZ(QDate(2023, 1, 2));
    rientro.SetNOTE(u"note"_qs);
    // Dates are written month first, so 2 January 2023 becomes '01/02/2023'. The end date was not
    // set and is written as '12/30/1899', not as NULL.
    EXPECT_EQ(test::ValoriScritti(rientro),
              QStringList({u"COD_VIS=5"_qs, u"COD_AZI=1"_qs, u"NAZIONE='"_qs + QString(50, u'N') + u"'"_qs,
                           u"DT_INIZ='01/02/2023'"_qs, u"DT_FINE='12/30/1899'"_qs, u"NOTE='note'"_qs}));

    TR_Vis_Esa_Int esami(tstrInsert, db());
    esami.SetCOD_VIS(5);
    esami.SetCOD_AZI(1);
    esami.SetESA_INT(u"emocromo"_qs);
    // The number in memory maps to a letter in the column: 0 is an empty text, 1 is S and 2 is N.
    for (const auto &[eseguito, scritto] : {std::pair{0, "''"}, {1, "'S'"}, {2, "'N'"}}) {
        esami.SetESEGUIT(eseguito);
        EXPECT_EQ(test::ValoriScritti(esami),
                  QStringList({u"COD_VIS=5"_qs, u"COD_AZI=1"_qs, u"ESA_INT='emocromo'"_qs, u"DT_SCAD='12/30/1899'"_qs,
                               u"ESEGUIT="_qs + QString::fromLatin1(scritto)}));
    }

    // Trips and examinations load with the same two arguments, so one generic function serves
    // both. Diagnoses need their own because their load also takes a sort order.
    const auto perVisita = [](auto &l, const auto &r) {
        return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
    };
    for (const test::CasoSalvataggio &c : {
             test::CasoDi<TR_Vis_Dia_Pri, TRL_Vis_Dia_Pri>(
                 "TR_Vis_Dia_Pri", u"VIS_DIA_PRI"_qs,
                 [](TR_Vis_Dia_Pri &d) {
                     d.SetCOD_VIS(81);
                     d.SetCOD_AZI(1);
                     // 255 characters is the longest diagnosis the column takes; the replacement
                     // test shows 256 refused.
                     d.SetDIA_PRI(QString(255, u'd'));
                 },
                 [](TR_Vis_Dia_Pri &d) { d.SetDIA_PRI(u"gastrite"_qs); },
                 [](TRL_Vis_Dia_Pri &l, const TR_Vis_Dia_Pri &d) {
                     return l.CaricaPerVisita(PerVisita(d.GetCOD_VIS(), d.GetCOD_AZI()), {}, true);
                 }),
             test::CasoDi<TR_Vis_Rie_Tra, TRL_Vis_Rie_Tra>(
                 "TR_Vis_Rie_Tra", u"VIS_RIE_TRA"_qs,
                 [](TR_Vis_Rie_Tra &r) {
                     r.SetCOD_VIS(81);
                     r.SetCOD_AZI(1);
                     r.SetNAZIONE(u"Costa d'Avorio"_qs);
                     r.SetDT_INIZ(QDate(2023, 1, 2));
                     r.SetDT_FINE(QDate(2023, 3, 31));
                     // The line break inside the note has to survive saving and reloading.
                     r.SetNOTE(u"cantiere\r\nportuale"_qs);
                 },
                 [](TR_Vis_Rie_Tra &r) {
                     // The change clears a date and a text that were filled before, so emptying a
                     // field has to reach the database as well.
                     r.SetDT_FINE(QDate());
                     r.SetNOTE(QString());
                 },
                 perVisita),
             test::CasoDi<TR_Vis_Esa_Int, TRL_Vis_Esa_Int>(
                 "TR_Vis_Esa_Int", u"VIS_ESA_INT"_qs,
                 [](TR_Vis_Esa_Int &e) {
                     e.SetCOD_VIS(81);
                     e.SetCOD_AZI(1);
                     e.SetESA_INT(QString(300, u'e'));
                     e.SetDT_SCAD(QDate(2023, 9, 30));
                     e.SetESEGUIT(2);
                 },
                 [](TR_Vis_Esa_Int &e) { e.SetESEGUIT(1); }, perVisita),
         })
        test::ProvaSalvataggio(c, t, db());
}

TEST_F(Diagnosi, ReportFilterTakesTextsAndTheVisitPeriodOfTheSameCompany)
{
    t.Esegui(kVisiteConDiagnosi);
    // An empty diagnosis is stored as an empty text, not as null.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_DIA_PRI WHERE DIA_PRI = ''"_qs).toInt(), 1);

    // Company 0 means no company condition. The period counts when both bounds are given and in
    // order; with one bound missing, or the upper before the lower, the rows come back as if no
    // period had been set.
    const struct {
        const char *nome;
        int azienda;
        // When true, rows with an empty diagnosis are left out: the first two cases differ by just
        // the "1/71 " row.
        bool conDiagnosi;
        // Both bounds belong to the period: with 15/06/2023 to 10/01/2024 the visits held on those
        // two days are found.
        QDate da;
        QDate a;
        QStringList attese;
    } casi[] = {
        {"every row", 0, false, {}, {}, {u"1/71 "_qs, u"1/71 ipoacusia"_qs, u"1/72 lombalgia"_qs, u"2/71 asma"_qs}},
        {"with a text", 0, true, {}, {}, {u"1/71 ipoacusia"_qs, u"1/72 lombalgia"_qs, u"2/71 asma"_qs}},
        {"one company", 1, true, {}, {}, {u"1/71 ipoacusia"_qs, u"1/72 lombalgia"_qs}},
        // Visit 71 of company 2 falls outside 2023 although visit 71 of company 1 does not.
        {"visits of 2023", 0, true, QDate(2023, 1, 1), QDate(2023, 12, 31), {u"1/71 ipoacusia"_qs}},
        {"bounds included",
         0,
         false,
         QDate(2023, 6, 15),
         QDate(2024, 1, 10),
         {u"1/71 "_qs, u"1/71 ipoacusia"_qs, u"1/72 lombalgia"_qs}},
        {"visits of 2020", 0, true, QDate(2020, 1, 1), QDate(2020, 12, 31), {u"2/71 asma"_qs}},
        {"only a lower bound",
         0,
         true,
         QDate(2024, 1, 1),
         {},
         {u"1/71 ipoacusia"_qs, u"1/72 lombalgia"_qs, u"2/71 asma"_qs}},
        {"only an upper bound",
         0,
         true,
         {},
         QDate(2019, 1, 1),
         {u"1/71 ipoacusia"_qs, u"1/72 lombalgia"_qs, u"2/71 asma"_qs}},
        {"upper before lower",
         0,
         true,
         QDate(2024, 1, 1),
         QDate(2023, 1, 1),
         {u"1/71 ipoacusia"_qs, u"1/72 lombalgia"_qs, u"2/71 asma"_qs}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        TFiltroVisita f;
        f.SetCOD_AZI(c.azienda);
        f.SetConDiagnosi(c.conDiagnosi);
        f.SetDAT_VIS_DA(c.da);
        f.SetDAT_VIS_A(c.a);
        TRL_Vis_Dia_Pri lista(db());
        // Sorting by company, visit and text gives a fixed order to compare; the empty text comes
        // before "ipoacusia".
        ASSERT_TRUE(lista.CaricaPerVisita(f, u"COD_AZI, COD_VIS, DIA_PRI"_qs, false))
            << lista.GetUltimoErrore().toStdString();
        EXPECT_EQ(Testi(lista), c.attese);
    }

    TFiltroVisita nessuna = PerVisita(99, 1);
    TRL_Vis_Dia_Pri lista(db());
    EXPECT_FALSE(lista.CaricaPerVisita(nessuna, {}, false));
    // No match returns false with an empty error text, so callers must read the text to tell it
    // from a failed load.
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());
    EXPECT_EQ(lista.Conta(), 0);
}

TEST_F(Diagnosi, OneRecordDeletesEveryDiagnosisOfItsVisitButUpdatesNone)
{
    t.Esegui(kVisiteConDiagnosi);
    TRL_Vis_Dia_Pri lista(db());
    ASSERT_TRUE(lista.CaricaPerVisita(PerVisita(71, 1), {}, false));
    // Two rows under one key are the precondition of this test; with a single row the update below
    // would not be ambiguous.
    ASSERT_EQ(lista.Conta(), 2);

    // An update through the shared key would rewrite both: refused, nothing changed.
    TR_Vis_Dia_Pri *prima = lista.Elemento(0);
    prima->SetDIA_PRI(u"cambiata"_qs);
    EXPECT_FALSE(SalvaRecord(prima, false, false));
    EXPECT_FALSE(prima->GetUltimoErrore().isEmpty());
    // "cambiata" exists in the record in memory but was not stored, and both rows read as before.
    EXPECT_EQ(Memorizzate(71, 1), QStringList({u"1/71 "_qs, u"1/71 ipoacusia"_qs}));

    prima->SetStato(tstrDelete);
    // The same SalvaRecord call now deletes, because the state decides what it does. Deleting
    // through the shared key is allowed and takes both rows of visit 71, although the record
    // stands for one of them.
    VORKAN_ASSERT_OK(SalvaRecord(prima, false, false), *prima);
    EXPECT_TRUE(Memorizzate(71, 1).isEmpty());
    EXPECT_EQ(Memorizzate(72, 1), QStringList({u"1/72 lombalgia"_qs}));
    EXPECT_EQ(Memorizzate(71, 2), QStringList({u"2/71 asma"_qs}));
}

TEST_F(Diagnosi, DeletingAVisitsDiagnosesIsOneStatementForThatVisitOnly)
{
    t.Esegui(kVisiteConDiagnosi);
    TRL_Vis_Dia_Pri lista(db());
    // Without the company the rows of company 2 would go too: refused.
    EXPECT_FALSE(lista.CancellaPerVisita(PerVisita(71, 0)));
    EXPECT_FALSE(lista.GetUltimoErrore().isEmpty());
    // The four rows inserted above are still there.
    EXPECT_EQ(t.Conta(u"VIS_DIA_PRI"_qs), 4);

    EXPECT_TRUE(lista.CancellaPerVisita(PerVisita(71, 1)));
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());
    // Two of the four rows went, the empty diagnosis included. Left are visit 72 of company 1 and
    // visit 71 of company 2.
    EXPECT_EQ(t.Conta(u"VIS_DIA_PRI"_qs), 2);
    // Nothing left: false, and no error.
    EXPECT_FALSE(lista.CancellaPerVisita(PerVisita(71, 1)));
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());
    EXPECT_EQ(Memorizzate(71, 2), QStringList({u"2/71 asma"_qs}));
}

TEST_F(Diagnosi, ReplacementIsWholeAndLeavesTheOldRowsOnAnyRefusal)
{
    t.Esegui(kVisiteConDiagnosi);
    TRL_Vis_Dia_Pri lista(db());
    // The null text in the middle must be kept as a diagnosis of its own, and 255 accented letters
    // must fit, so the width is counted in characters and not in bytes.
    ASSERT_TRUE(lista.SostituisciPerVisita(PerVisita(71, 1), {u"otite"_qs, QString(), QString(255, u'è')}))
        << lista.GetUltimoErrore().toStdString();
    // The list keeps the order in which the texts were given, while the database read below is
    // sorted by text.
    EXPECT_EQ(Testi(lista), QStringList({u"1/71 otite"_qs, u"1/71 "_qs, u"1/71 "_qs + QString(255, u'è')}));
    // The new rows are already stored, so they are in the update state and no longer in the insert
    // state.
    EXPECT_EQ(lista.GetCorrente()->GetStato(), tstrUpdate);
    EXPECT_EQ(Memorizzate(71, 1), QStringList({u"1/71 "_qs, u"1/71 otite"_qs, u"1/71 "_qs + QString(255, u'è')}));
    // The empty one as an empty text, not as null.
    EXPECT_EQ(
        t.Scalare(u"SELECT COUNT(*) FROM VIS_DIA_PRI WHERE COD_VIS = 71 AND COD_AZI = 1 AND DIA_PRI = ''"_qs).toInt(),
        1);
    EXPECT_EQ(Memorizzate(71, 2), QStringList({u"2/71 asma"_qs}));

    // A text over the column's width: refused before anything is deleted.
    EXPECT_FALSE(lista.SostituisciPerVisita(PerVisita(72, 1), {u"nuova"_qs, QString(256, u'x')}));
    EXPECT_FALSE(lista.GetUltimoErrore().isEmpty());
    // After a refusal the list is empty, although the visit's old row is still in the database.
    // Its contents must not be taken for what is stored.
    EXPECT_EQ(lista.Conta(), 0);
    EXPECT_EQ(Memorizzate(72, 1), QStringList({u"1/72 lombalgia"_qs}));

    // Without the company: refused.
    EXPECT_FALSE(lista.SostituisciPerVisita(PerVisita(72, 0), {u"nuova"_qs}));
    // A missing company is refused before the delete, so the old diagnosis is still there.
    EXPECT_EQ(Memorizzate(72, 1), QStringList({u"1/72 lombalgia"_qs}));

    // Inside the caller's unit of work: undone with it.
    {
        // Replacing with no texts deletes the visit's row. The rollback brings it back, which
        // shows that the replacement did not commit by itself inside the caller's unit of work.
        UnitOfWork lavoro(db());
        ASSERT_TRUE(lista.SostituisciPerVisita(PerVisita(72, 1), {}));
        lavoro.Rollback();
    }
    EXPECT_EQ(Memorizzate(72, 1), QStringList({u"1/72 lombalgia"_qs}));
    // No diagnoses at all: the visit's rows go.
    ASSERT_TRUE(lista.SostituisciPerVisita(PerVisita(72, 1), {}));
    EXPECT_TRUE(Memorizzate(72, 1).isEmpty());
}

TEST_F(Diagnosi, DiagnosisWritesItsOneChild)
{
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("diagnosiPrincipali");
    TR_Vis_Dia_Pri d(tstrUpdate, db());
    d.SetCOD_VIS(5);
    d.SetCOD_AZI(1);
    d.SetDIA_PRI(u"ipoacusia è bilaterale"_qs);
    d.ScriviXML(nodo);
    // One child means that visit and company, although set on the record, are not written.
    EXPECT_EQ(std::distance(nodo.children().begin(), nodo.children().end()), 1);
    EXPECT_STREQ(nodo.first_child().name(), "DiagnosiPrincipale");
    // The node's text is read as UTF-8, so the accented letter has to be written in that encoding.
    EXPECT_EQ(QString::fromUtf8(nodo.first_child().text().get()), u"ipoacusia è bilaterale"_qs);
}

TEST_F(Diagnosi, OneRowMembersLoadOnlyASingleRowAndSupplementaryExamsDeleteByVisit)
{
    t.Esegui(u"INSERT INTO VIS_RIE_TRA (COD_VIS, COD_AZI, NAZIONE) VALUES (91, 1, 'Cile');"
             "INSERT INTO VIS_RIE_TRA (COD_VIS, COD_AZI, NAZIONE) VALUES (91, 1, 'Peru');"
             "INSERT INTO VIS_ESA_INT (COD_VIS, COD_AZI, ESA_INT, ESEGUIT) VALUES (91, 1, 'emocromo', 'X');"
             "INSERT INTO VIS_ESA_INT (COD_VIS, COD_AZI, ESA_INT) VALUES (91, 1, 'glicemia');"
             "INSERT INTO VIS_ESA_INT (COD_VIS, COD_AZI, ESA_INT) VALUES (92, 1, 'ecg');"_qs);
    TRL_Vis_Rie_Tra trasferte(db());
    // With true the load accepts a single row. Two trips match, so it returns false and keeps
    // neither of them; the same call with false loads both.
    EXPECT_FALSE(trasferte.CaricaPerVisita(PerVisita(91, 1), true));
    EXPECT_EQ(trasferte.Conta(), 0);
    EXPECT_TRUE(trasferte.CaricaPerVisita(PerVisita(91, 1), false));
    EXPECT_EQ(trasferte.Conta(), 2);

    TRL_Vis_Esa_Int esami(db());
    EXPECT_FALSE(esami.CaricaPerVisita(PerVisita(91, 1), true));
    EXPECT_EQ(esami.Conta(), 0);
    ASSERT_TRUE(esami.CaricaPerVisita(PerVisita(92, 1), true));
    EXPECT_EQ(esami.GetCorrente()->GetESEGUIT(), 0); // NULL
    ASSERT_TRUE(esami.CaricaPerVisita(PerVisita(91, 1), false));
    // A letter other than S or N reads as 0, just like NULL. The sum is used because the rows load
    // without a fixed order, and as the codes are 0, 1 and 2 it is 0 when both are 0.
    EXPECT_EQ(esami.Elemento(0)->GetESEGUIT() + esami.Elemento(1)->GetESEGUIT(), 0); // 'X' and NULL

    EXPECT_TRUE(esami.CancellaPerVisita(PerVisita(91, 1)));
    // Both examinations of visit 91 went, and the one of visit 92 stays.
    EXPECT_EQ(t.Conta(u"VIS_ESA_INT"_qs), 1);
    EXPECT_FALSE(esami.CancellaPerVisita(PerVisita(91, 1)));
    // A visit that does exist is not deleted without its company, and the count below is still 1.
    EXPECT_FALSE(esami.CancellaPerVisita(PerVisita(92, 0)));
    EXPECT_EQ(t.Conta(u"VIS_ESA_INT"_qs), 1);
}

} // namespace
