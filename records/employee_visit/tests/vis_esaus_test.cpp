/*
 * Checks two kinds of visit rows, exams and fitness flags, from the values a record would write
 * through saving, loading, replacing and deleting to the XML of an exam. Records and lists work
 * through db(), while t runs plain SQL on the same tables, so what a record wrote is read back
 * without the class under test. Lists are addressed by a filter of visit and company, and most
 * checks are about how far one call reaches: the rows of that visit, and no others. False from a
 * list call can mean a refusal or simply no rows, which the error text tells apart.
 */
#include "records/employee_visit/vis_esaus.h"

#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "tests/support/attese.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <vector>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using test::PerVisita;

namespace {

// Three exams of visit 101 of company 1 and one of visit 102.
const QString kRigheEsaus = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9200, 'ESAMI URINE / SANGUE', 1, 'EMOCROMO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9201, 'ESAMI URINE / SANGUE', 2, 'GLICEMIA', 'S');
INSERT INTO VIS_ESAUS (COD_VIS, COD_AZI, COD_ESAUS, PROG, RISULTATO, NOTE) VALUES (101, 1, 1, 3, 'nella norma', '');
INSERT INTO VIS_ESAUS (COD_VIS, COD_AZI, COD_ESAUS, PROG, RISULTATO, NOTE) VALUES (101, 1, 2, 1, '98 mg/dl', 'digiuno');
INSERT INTO VIS_ESAUS (COD_VIS, COD_AZI, COD_ESAUS, PROG, RISULTATO, NOTE) VALUES (101, 1, 3, 2, '', '');
INSERT INTO VIS_ESAUS (COD_VIS, COD_AZI, COD_ESAUS, PROG, RISULTATO, NOTE) VALUES (102, 1, 1, 1, 'alto', '');
)SQL"_qs;

using Esaus = test::DipendentiVisiteTest;

// Compares the column and value pairs first, without saving, then passes both record classes
// through the shared save cases. The expected lists are compared by position, so moving a column
// in a record's fill order breaks them.
TEST_F(Esaus, BothRecordsFillTheirColumnsInOrderAndMakeTheRoundTrip)
{
    TR_Vis_Esaus esaus(tstrInsert, db());
    esaus.SetCOD_VIS(5);
    esaus.SetCOD_AZI(1);
    esaus.SetCOD_ESAUS(2);
    esaus.SetPROG(4);
    // The apostrophe has to come out doubled, 'l''esito', or it would end the SQL literal early.
    esaus.SetRISULTATO(u"l'esito"_qs);
    esaus.SetNOTE(QString(300, u'n')); // not cut: the database refuses it
    EXPECT_EQ(test::ValoriScritti(esaus),
              QStringList({u"COD_VIS=5"_qs, u"COD_AZI=1"_qs, u"COD_ESAUS=2"_qs, u"PROG=4"_qs,
                           u"RISULTATO='l''esito'"_qs, u"NOTE='"_qs + QString(300, u'n') + u"'"_qs}));

    TR_Vis_Tox_Alc tox(tstrInsert, db());
    tox.SetCOD_VIS(5);
    tox.SetCOD_AZI(1);
    // Covers the three states of a flag: 1 is written as 'S', 2 as 'N' and 0, not set, as an empty
    // text. GG_NOIT is left alone here and still appears in the list, as 0.
    tox.SetACC_TOX(1);
    tox.SetIDO_TOX(2);
    tox.SetACC_ALC(0);
    tox.SetIDO_ALC(1);
    EXPECT_EQ(test::ValoriScritti(tox),
              QStringList({u"COD_VIS=5"_qs, u"COD_AZI=1"_qs, u"ACC_TOX='S'"_qs, u"IDO_TOX='N'"_qs, u"GG_NOIT=0"_qs,
                           u"ACC_ALC=''"_qs, u"IDO_ALC='S'"_qs}));

    // Each case gives a table, a function that fills a new record, one that changes it and one
    // that loads it again. The loaders pass true, which asks for exactly one row, so visit 111
    // must have no other rows in these tables.
    for (const test::CasoSalvataggio &c : {
             test::CasoDi<TR_Vis_Esaus, TRL_Vis_Esaus>(
                 "TR_Vis_Esaus", u"VIS_ESAUS"_qs,
                 [](TR_Vis_Esaus &e) {
                     e.SetCOD_VIS(111);
                     e.SetCOD_AZI(1);
                     e.SetCOD_ESAUS(2);
                     e.SetPROG(1);
                     // Exactly 100 characters, the longest result accepted; the replacement test
                     // shows 101 being refused.
                     e.SetRISULTATO(QString(100, u'r'));
                     e.SetNOTE(u"dall'esterno"_qs);
                 },
                 [](TR_Vis_Esaus &e) {
                     e.SetRISULTATO(u"positivo"_qs);
                     // PROG can change in an update because it is not part of the table's primary
                     // key: two rows of one exam with PROG 1 and 2 still collide.
                     e.SetPROG(2);
                 },
                 [](TRL_Vis_Esaus &l, const TR_Vis_Esaus &e) {
                     return l.Carica(PerVisita(e.GetCOD_VIS(), e.GetCOD_AZI()), true);
                 }),
             test::CasoDi<TR_Vis_Tox_Alc, TRL_Vis_Tox_Alc>(
                 "TR_Vis_Tox_Alc", u"VIS_TOX_ALC"_qs,
                 [](TR_Vis_Tox_Alc &a) {
                     a.SetCOD_VIS(111);
                     a.SetCOD_AZI(1);
                     a.SetACC_TOX(1);
                     a.SetIDO_TOX(2);
                     a.SetGG_NOIT(30);
                     a.SetACC_ALC(2);
                     a.SetIDO_ALC(0);
                 },
                 [](TR_Vis_Tox_Alc &a) {
                     a.SetIDO_TOX(1);
                     a.SetGG_NOIT(0);
                     a.SetIDO_ALC(1);
                 },
                 [](TRL_Vis_Tox_Alc &l, const TR_Vis_Tox_Alc &a) {
                     return l.Carica(PerVisita(a.GetCOD_VIS(), a.GetCOD_AZI()), true);
                 }),
         })
        test::ProvaSalvataggio(c, t, db());
}

// Follows three rows of one visit through load, refused update and delete. The update and the
// delete of a single row work through the visit's key, so a loaded row does not stand for itself
// alone.
TEST_F(Esaus, RowsLoadInDatabaseOrderWithTheirExamAndGoTogether)
{
    t.Esegui(kRigheEsaus);
    TRL_Vis_Esaus lista(db());
    // With true the load succeeds for exactly one row; visit 101 has three, so it fails here and
    // passes with false.
    EXPECT_FALSE(lista.Carica(PerVisita(101, 1), true));
    ASSERT_TRUE(lista.Carica(PerVisita(101, 1), false));
    ASSERT_EQ(lista.Conta(), 3);
    // The order of loading is not fixed by the test: the rows have PROG 3, 1 and 2 as inserted, so
    // the numbers are sorted before the comparison and the glucose row is sought by exam code, not
    // by position.
    QList<int> progressivi;
    for (int i = 0; i < lista.Conta(); ++i)
        progressivi << lista.Elemento(i)->GetPROG();
    std::sort(progressivi.begin(), progressivi.end());
    EXPECT_EQ(progressivi, QList<int>({1, 2, 3}));
    TR_Vis_Esaus *glicemia = nullptr;
    for (int i = 0; i < lista.Conta(); ++i)
        if (lista.Elemento(i)->GetCOD_ESAUS() == 2)
            glicemia = lista.Elemento(i);
    ASSERT_NE(glicemia, nullptr);
    EXPECT_EQ(glicemia->GetRISULTATO(), u"98 mg/dl"_qs);
    EXPECT_EQ(glicemia->GetEsame()->GetDESCRIZ(), u"GLICEMIA"_qs);

    // An update through the visit's key would rewrite all three: refused.
    glicemia->SetRISULTATO(u"110 mg/dl"_qs);
    EXPECT_FALSE(SalvaRecord(glicemia, false, false));
    EXPECT_FALSE(glicemia->GetUltimoErrore().isEmpty());
    // Asked of the table, because the object itself was already set to 110 mg/dl before the
    // refusal.
    EXPECT_EQ(t.Scalare(u"SELECT RISULTATO FROM VIS_ESAUS WHERE COD_VIS = 101 AND COD_ESAUS = 2"_qs).toString(),
              u"98 mg/dl"_qs);

    // Deleting one loaded row deletes the three rows of its visit, not the other visit's.
    glicemia->SetStato(tstrDelete);
    VORKAN_ASSERT_OK(SalvaRecord(glicemia, false, false), *glicemia);
    // Four rows less the three of visit 101.
    EXPECT_EQ(t.Conta(u"VIS_ESAUS"_qs), 1);
    EXPECT_FALSE(lista.Carica(PerVisita(101, 1), false));

    EXPECT_FALSE(lista.EliminaPerVisita(PerVisita(101, 1))); // no rows left
    // An empty error text marks the false above as "nothing to delete" and not as a failure.
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());
    EXPECT_FALSE(lista.EliminaPerVisita(PerVisita(102, 0))); // refused without the company
    EXPECT_EQ(t.Conta(u"VIS_ESAUS"_qs), 1);
    EXPECT_TRUE(lista.EliminaPerVisita(PerVisita(102, 1)));
    EXPECT_EQ(t.Conta(u"VIS_ESAUS"_qs), 0);
}

// Replacing swaps all the rows of a visit for the given ones, or changes nothing. The refused
// cases come first, so that each starts from the same three rows.
TEST_F(Esaus, ReplacementIsWholeAndAnyRefusalKeepsTheOldRows)
{
    t.Esegui(kRigheEsaus);
    // Leaves visit and company unset on purpose: the replacement fills them in from its filter, as
    // checked further down on the first accepted row.
    auto riga = [&](int esame, int progressivo, const QString &risultato, const QString &note) {
        auto r = std::make_unique<TR_Vis_Esaus>(tstrInsert, db());
        r->SetCOD_ESAUS(esame);
        r->SetPROG(progressivo);
        r->SetRISULTATO(risultato);
        r->SetNOTE(note);
        return r;
    };
    // Folds a visit's rows into one text of exam:result pairs, so a single comparison shows rows
    // lost, added or altered. The inner query sorts by exam to keep that text stable.
    auto risultati = [&](int visita) {
        return t
            .Scalare(u"SELECT LIST(COD_ESAUS || ':' || RISULTATO, ' ') FROM (SELECT COD_ESAUS, RISULTATO"
                     " FROM VIS_ESAUS WHERE COD_AZI = 1 AND COD_VIS = "_qs
                     + QString::number(visita) + u" ORDER BY COD_ESAUS)"_qs)
            .toString();
    };
    const QString prima = risultati(101);
    ASSERT_EQ(prima, u"1:nella norma 2:98 mg/dl 3:"_qs);

    // A non-zero esameDoppio becomes the exam of the second row; 0 leaves it at exam 2.
    struct Caso {
        const char *nome;
        QString risultato;
        QString note;
        int esameDoppio;
    };
    const Caso rifiutati[] = {
        {"result over 100 characters", QString(101, u'r'), {}, 0},
        {"notes over 255 characters", u"ok"_qs, QString(256, u'n'), 0},
        {"the same exam twice", u"ok"_qs, {}, 1},
    };
    TRL_Vis_Esaus lista(db());
    for (const Caso &c : rifiutati) {
        SCOPED_TRACE(c.nome);
        // The first row is valid in every case, so the refusal is due to the second, and the first
        // must not remain in the table either.
        auto a = riga(1, 1, u"nuovo"_qs, {});
        auto b = riga(c.esameDoppio ? c.esameDoppio : 2, 2, c.risultato, c.note);
        EXPECT_FALSE(lista.SostituisciPerVisita(PerVisita(101, 1), {a.get(), b.get()}));
        EXPECT_FALSE(lista.GetUltimoErrore().isEmpty());
        EXPECT_EQ(risultati(101), prima);
        // Both records still count as new after a refusal, so they can be corrected and offered
        // again.
        EXPECT_EQ(a->GetStato(), tstrInsert);
        EXPECT_EQ(b->GetStato(), tstrInsert);
    }
    // Reads the error left by the last case of the loop, so the duplicate exam must stay last in
    // the array. Its message names the primary key, unlike a check on text length.
    EXPECT_TRUE(lista.GetUltimoErrore().contains(u"PRIMARY"_qs)) << lista.GetUltimoErrore().toStdString();

    auto a = riga(2, 1, u"l'ultimo"_qs, u"rifatto"_qs);
    // Both texts are exactly at their limits, 100 and 255 characters, and must pass.
    auto b = riga(4, 2, QString(100, u'r'), QString(255, u'n'));
    VORKAN_ASSERT_OK(lista.SostituisciPerVisita(PerVisita(101, 1), {a.get(), b.get()}), lista);
    // Exams 1 and 3 are gone, 2 has its new result and 4 is added, while visit 102 keeps its row.
    EXPECT_EQ(risultati(101), u"2:l'ultimo 4:"_qs + QString(100, u'r'));
    EXPECT_EQ(risultati(102), u"1:alto"_qs);
    EXPECT_EQ(a->GetCOD_VIS(), 101);
    // Once written, the record counts as stored, so a later save would be an update and not a
    // second insert.
    EXPECT_EQ(a->GetStato(), tstrUpdate);

    // A visit without rows yet.
    auto c = riga(1, 1, u"primo"_qs, {});
    VORKAN_ASSERT_OK(lista.SostituisciPerVisita(PerVisita(103, 1), {c.get()}), lista);
    EXPECT_EQ(risultati(103), u"1:primo"_qs);
    // As with the delete, a filter without the company is refused.
    EXPECT_FALSE(lista.SostituisciPerVisita(PerVisita(103, 0), {c.get()}));
}

// The visit and the company are set but do not appear among the children. A note never set still
// gives an empty child, and the numbers are plain digits, 1234 without a thousands separator. The
// accented letter checks the UTF-8 text that pugixml holds.
TEST_F(Esaus, ExamRowWritesItsFourChildrenInOrder)
{
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("esamiSangueUtine");
    TR_Vis_Esaus e(tstrUpdate, db());
    e.SetCOD_VIS(5);
    e.SetCOD_AZI(1);
    e.SetCOD_ESAUS(1234);
    e.SetPROG(-2);
    e.SetRISULTATO(u"98 mg/dl è"_qs);
    e.ScriviXML(nodo);
    QStringList figli;
    for (const pugi::xml_node &f : nodo.children())
        figli << QString::fromUtf8(f.name()) + u'=' + QString::fromUtf8(f.text().get());
    EXPECT_EQ(figli, QStringList({u"CodEsaus=1234"_qs, u"Progressivo=-2"_qs, u"Risultato=98 mg/dl è"_qs, u"Note="_qs}));
}

TEST_F(Esaus, FitnessFlagsAreStoredAsLettersAndOddTextsLoadAsNotSet)
{
    TR_Vis_Tox_Alc a(tstrInsert, db());
    a.SetCOD_VIS(121);
    a.SetCOD_AZI(1);
    VORKAN_ASSERT_OK(SalvaRecord(&a, false, false), a);
    // The brackets make the blanks visible: each of the four unset flags comes back as one blank.
    EXPECT_EQ(t.Scalare(u"SELECT '[' || ACC_TOX || IDO_TOX || ACC_ALC || IDO_ALC || ']' FROM VIS_TOX_ALC"
                        " WHERE COD_VIS = 121"_qs)
                  .toString(),
              u"[    ]"_qs);
    // Days never set are stored as 0, not as NULL.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_TOX_ALC WHERE COD_VIS = 121 AND GG_NOIT = 0"_qs).toInt(), 1);

    // Holds two texts that are no flag, 'X' and a small 's', beside the two valid letters, and
    // omits GG_NOIT so that it is NULL.
    t.Esegui(u"INSERT INTO VIS_TOX_ALC (COD_VIS, COD_AZI, ACC_TOX, IDO_TOX, ACC_ALC, IDO_ALC)"
             " VALUES (122, 1, 'X', 's', 'S', 'N');"_qs);
    TRL_Vis_Tox_Alc lista(db());
    ASSERT_TRUE(lista.Carica(PerVisita(122, 1), true));
    const TR_Vis_Tox_Alc *r = lista.GetCorrente();
    // Only capital S and N count: 'X' and 's' load as 0, 'S' as 1 and 'N' as 2.
    EXPECT_EQ(r->GetACC_TOX(), 0);
    EXPECT_EQ(r->GetIDO_TOX(), 0);
    EXPECT_EQ(r->GetACC_ALC(), 1);
    EXPECT_EQ(r->GetIDO_ALC(), 2);
    EXPECT_EQ(r->GetGG_NOIT(), 0); // NULL

    // Two rows for one visit: no exactly-one load, and the delete takes both.
    t.Esegui(u"INSERT INTO VIS_TOX_ALC (COD_VIS, COD_AZI, GG_NOIT) VALUES (122, 1, 5);"_qs);
    EXPECT_FALSE(lista.Carica(PerVisita(122, 1), true));
    // The failed load leaves the list empty, yet the delete that follows still finds both rows,
    // since it works from the filter and not from the loaded records.
    EXPECT_EQ(lista.Conta(), 0);
    EXPECT_TRUE(lista.EliminaPerVisita(PerVisita(122, 1)));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_TOX_ALC WHERE COD_VIS = 122"_qs).toInt(), 0);
    EXPECT_FALSE(lista.EliminaPerVisita(PerVisita(122, 1)));
    // The row left is the one of visit 121.
    EXPECT_EQ(t.Conta(u"VIS_TOX_ALC"_qs), 1);
}

} // namespace
