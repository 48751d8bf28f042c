/*
 * Writes an employee to a "dipendente" element and reads it back, on a copy of the template
 * database because some children are matched against entries of TABELLE. One path goes from a
 * filled record through the writer to the reader and back to the writer, so that both directions
 * are compared. The other feeds the reader elements built by hand, with texts the first path does
 * not produce. Reading can itself insert into TABELLE, so the tests also count that table's rows.
 */
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"

#include "tests/support/attese.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using namespace vorkan::test;

namespace {

class DipendenteXmlTest : public DipendentiVisiteTest
{
protected:
    // The employee's element as written.
    pugi::xml_node Scrivi(TR_Dipendente &d, pugi::xml_document &doc)
    {
        QStringList errori;
        // The returned node is only a handle into doc, so the caller's document must outlive it.
        pugi::xml_node nodo = doc.append_child("dipendente");
        d.ScriviXML(nodo, false, false, false, errori);
        EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
        return nodo;
    }
    // An element of the given children.
    static pugi::xml_node Elemento(pugi::xml_document &doc, const QList<std::pair<const char *, const char *>> &figli)
    {
        pugi::xml_node nodo = doc.append_child("dipendente");
        for (const auto &[nome, testo] : figli)
            nodo.append_child(nome).text().set(testo);
        return nodo;
    }
};

TEST_F(DipendenteXmlTest, ElementReadsBackIntoTheSameColumns)
{
    TR_Dipendente d(tstrInsert, db());
    RiempiDipendente(d);
    pugi::xml_document doc;
    const pugi::xml_node nodo = Scrivi(d, doc);
    // RiempiDipendente leaves the birth date unset: it is written as 30/12/1899 and must come back
    // as no date, not as that day.
    EXPECT_STREQ(nodo.child_value("dataNascita"), "30/12/1899");
    // Company 2 and department 9 differ from the 1 and 4 of the filled record, so the checks below
    // show that the arguments decide.
    const auto letto = TR_Dipendente::LeggiXML(nodo, 2, 9, false, db());
    EXPECT_TRUE(letto->GetUltimoErrore().isEmpty()) << letto->GetUltimoErrore().toStdString();
    EXPECT_EQ(letto->GetStato(), tstrInsert);
    EXPECT_EQ(letto->GetCOD_DIP(), 0);
    EXPECT_EQ(letto->GetCOD_AZI(), 2);
    EXPECT_EQ(letto->GetCOD_REP(), 9);
    EXPECT_FALSE(letto->GetDAT_NAS().isValid());
    EXPECT_EQ(letto->GetSESSO(), 2);
    EXPECT_EQ(letto->GetSTATO(), 1);
    EXPECT_EQ(letto->GetSER_MIL(), 1);
    EXPECT_FALSE(letto->GetSOR_SAN());
    // Written again, it is the same element but for the code.
    pugi::xml_document di_nuovo;
    EXPECT_EQ(Figli(Scrivi(*letto, di_nuovo)).mid(1), Figli(nodo).mid(1));
    EXPECT_EQ(TR_Dipendente::LeggiXML(nodo, 2, 9, true, db())->GetCOD_DIP(), d.GetCOD_DIP());
}

TEST_F(DipendenteXmlTest, SexFromItsLetter)
{
    struct Caso {
        int codice;
        const char *scritto;
        int letto;
    } casi[] = {{1, "M", 1}, {2, "F", 2}, {3, "", 0}, {0, "", 0}};
    for (const Caso &c : casi) {
        TR_Dipendente d(tstrInsert, db());
        d.SetSESSO(c.codice);
        pugi::xml_document doc;
        const pugi::xml_node nodo = Scrivi(d, doc);
        // child_value gives an empty text for a missing child too, so the child's presence needs
        // its own check.
        EXPECT_TRUE(nodo.child("sesso")) << c.codice;
        EXPECT_STREQ(nodo.child_value("sesso"), c.scritto);
        EXPECT_EQ(TR_Dipendente::LeggiXML(nodo, 1, 1, false, db())->GetSESSO(), c.letto) << c.codice;
    }
    pugi::xml_document doc;
    // A letter other than M or F reads as 0.
    EXPECT_EQ(TR_Dipendente::LeggiXML(Elemento(doc, {{"sesso", "X"}}), 1, 1, false, db())->GetSESSO(), 0);
}

TEST_F(DipendenteXmlTest, UnknownStateIsAddedAndEmptyFlagsKeepTheirDefaults)
{
    pugi::xml_document doc;
    // Month 13 makes the first date invalid, while the second is accepted in ISO form.
    const pugi::xml_node nodo =
        Elemento(doc, {{"codice", "12"}, {"statoDipendente", "IN MATERNITA"}, {"sorveglianzaSanitaria", ""},
                       {"razza", "abc"}, {"dataAssunzione", "31/13/2020"}, {"dataLicenziamento", "2021-05-04"},
                       {"servizioMilitare", "ASSOLTO"}, {"lastModifiedOffLineHour", "10:15:00"}});
    const qint64 prima = t.Conta(u"TABELLE"_qs);
    const auto d = TR_Dipendente::LeggiXML(nodo, 1, 4, false, db());
    EXPECT_TRUE(d->GetUltimoErrore().isEmpty()) << d->GetUltimoErrore().toStdString();
    // The kind had codes 1 to 5: the new entry takes the next one.
    EXPECT_EQ(d->GetSTATO(), 6);
    // The entry is already stored here although the employee is never saved: the reading alone
    // adds it.
    EXPECT_EQ(t.Scalare(u"SELECT DESCRIZ FROM TABELLE WHERE TABELLA = 'STATO DEL DIPENDENTE' AND CODICE = 6"_qs)
                  .toString(),
              u"IN MATERNITA"_qs);
    EXPECT_EQ(t.Conta(u"TABELLE"_qs), prima + 1);
    EXPECT_EQ(d->GetSER_MIL(), 1) << "a known entry is found, not added";
    EXPECT_TRUE(d->GetSOR_SAN());
    EXPECT_EQ(d->GetRAZZA(), 0);
    EXPECT_FALSE(d->GetDAT_ASS().isValid());
    EXPECT_EQ(d->GetDAT_LIC(), QDate(2021, 5, 4));
    EXPECT_EQ(d->GetCOD_DIP(), 0);
    EXPECT_FALSE(d->GetLAST_MODIFIED().isValid());
    EXPECT_EQ(d->GetLAST_MODIFIED_HOUR(), u"10:15:00"_qs);
    // The same description again finds the entry it added.
    EXPECT_EQ(TR_Dipendente::LeggiXML(nodo, 1, 4, false, db())->GetSTATO(), 6);
    EXPECT_EQ(t.Conta(u"TABELLE"_qs), prima + 1);

    // The empty element above left the flag true; an explicit N turns it off.
    pugi::xml_document no;
    EXPECT_FALSE(TR_Dipendente::LeggiXML(Elemento(no, {{"sorveglianzaSanitaria", "N"}}), 1, 4, false, db())
                     ->GetSOR_SAN());
}

} // namespace
