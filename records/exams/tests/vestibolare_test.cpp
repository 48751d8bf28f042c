/*
 * Tests the vestibular exam record, first on its own and then as a printed document. The first
 * fixture works on visit 60 of company 4 and covers the written values, the XML form, the merge of
 * an imported record and the removal of rows together with their visit. The second builds on the
 * shared print archive of visit 120 and compares the print lines with a golden file, then looks at
 * the extended form and at an archive without the employee. The printed exam exists only in
 * memory, while the visit, employee and company around it are read from the archive.
 */
#include "records/exams/vis_vestibolare.h"

#include "records/employee_visit/visita.h"
#include "records/exams/registrazione.h"
#include "records/exams/tests/stampaesami.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// The order counts: the list is compared position by position both with the values written to the
// table, after the two keys, and with the children of the XML element.
const char *const kColonne[] = {"ANA_VES",  "NIS_SPO",  "NIS_POS",  "DEV_INN",  "ROMBERG",  "INDICAZ",  "MARCIA",
                                "MAN_HAL",  "TES_FUK",  "CONCLUS",  "PER_EQUI", "PE_IN_CA", "PC_SC_SO", "DIS_UDIT",
                                "VE_SO_OG", "MO_CA_MP", "DUR_VERT", "MAN_ROMB", "PR_IN_NA"};

class Vestibolare : public test::ProvaSuArchivio
{
protected:
    // The record is only built here; a test that needs it in the table must save it.
    std::unique_ptr<TR_Vis_Vestibolare> Nuovo()
    {
        auto r = std::make_unique<TR_Vis_Vestibolare>(tstrInsert, db());
        r->SetCOD_VIS(60);
        r->SetCOD_AZI(4);
        return r;
    }
};

TEST_F(Vestibolare, ValuesAndXmlAreNamedAfterTheColumns)
{
    auto r = Nuovo();
    // The two numeric keys come first and without quotes; an unset text column is written as ''
    // rather than left out.
    QStringList attese{u"COD_VIS=60"_qs, u"COD_AZI=4"_qs};
    for (const char *c : kColonne)
        attese << QString::fromLatin1(c) + u"=''"_qs;
    EXPECT_EQ(test::ValoriScritti(*r), attese);

    r->SetANA_VES(u"vertigini dall'estate"_qs);
    r->SetPER_EQUI(u"Sì"_qs);
    r->SetDUR_VERT(u"Ore/Giorni"_qs);
    // The apostrophe is doubled only in the SQL form. The XML child and the value loaded back hold
    // it once.
    EXPECT_TRUE(test::ValoriScritti(*r).contains(u"ANA_VES='vertigini dall''estate'"_qs));
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("visVestibolare");
    r->ScriviXML(nodo);
    const QStringList nomi = test::NomiFigli(nodo);
    QStringList colonne;
    for (const char *c : kColonne)
        colonne << QString::fromLatin1(c);
    EXPECT_EQ(nomi, colonne);
    EXPECT_STREQ(nodo.child_value("ANA_VES"), "vertigini dall'estate");
    // The children hold no key columns, so the company and the visit are handed over as arguments.
    // Comparing the written values of both records then checks keys and columns together.
    auto letto = TR_Vis_Vestibolare::LeggiXML(nodo, 4, 60, db());
    EXPECT_EQ(test::ValoriScritti(*letto), test::ValoriScritti(*r));

    ASSERT_TRUE(SalvaRecord(r.get(), false, false)) << r->GetUltimoErrore().toStdString();
    TRL_Vis_Vestibolare lista(db());
    TFiltroVisita f;
    f.SetCodice(60);
    ASSERT_TRUE(lista.CaricaPerVisita(f, true));
    EXPECT_EQ(lista.GetCorrente()->GetANA_VES(), u"vertigini dall'estate"_qs);
    EXPECT_EQ(lista.GetCorrente()->GetPER_EQUI(), u"Sì"_qs);
}

TEST_F(Vestibolare, MergeLogsTheAnswerWithoutClosingWord)
{
    auto memorizzato = Nuovo();
    auto importato = Nuovo();
    importato->SetDUR_VERT(u"Minuti"_qs);
    importato->SetTES_FUK(u"deviazione a destra"_qs);
    QStringList log;
    // The log follows the column order, not the order of the setters: TES_FUK stands before
    // DUR_VERT in the table, so its line comes first although it was set last. The merge also
    // copies the imported values into the stored record, as the last check shows.
    EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, &log), 2);
    EXPECT_EQ(log, QStringList({u"Visita - Vestibolare - TestDiFuduka modificata"_qs,
                                u"Visita - Vestibolare - DurataVertigine"_qs}));
    EXPECT_EQ(memorizzato->GetDUR_VERT(), u"Minuti"_qs);
}

TEST_F(Vestibolare, DeletingTheVisitRemovesItsExamRows)
{
    RegistraModuliEsami();
    // The VIS_VEST row of visit 61 is the control: it must survive, which is why the table is
    // counted once for visit 60 and once as a whole.
    t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (4, 'Funivie Alte');"
             "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (60, 4, 1, 1, '03/15/2024');"
             "INSERT INTO VIS_VEST (COD_VIS, COD_AZI, ANA_VES) VALUES (60, 4, 'vertigini');"
             "INSERT INTO VIS_COVID (COD_VIS, COD_AZI, IGG) VALUES (60, 4, 'S');"
             "INSERT INTO VIS_VEST (COD_VIS, COD_AZI, ANA_VES) VALUES (61, 4, 'altra visita');"_qs);
    TRL_Visita visite(db());
    TFiltroVisita f;
    f.SetCodice(60);
    ASSERT_TRUE(visite.Carica(f, {}, false, true)) << visite.GetUltimoErrore().toStdString();
    TR_Visita *visita = visite.GetCorrente();
    visita->SetStato(tstrDelete);
    ASSERT_TRUE(visita->Cancella()) << visita->GetUltimoErrore().toStdString();
    EXPECT_EQ(t.Conta(u"VIS_COVID"_qs), 0);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_VEST WHERE COD_VIS = 60"_qs).toInt(), 0);
    EXPECT_EQ(t.Conta(u"VIS_VEST"_qs), 1);
}

} // namespace

#include "core/files/servizifile.h"

namespace {

class VestibolareStampa : public test::StampaEsami
{
protected:
    std::unique_ptr<TR_Vis_Vestibolare> Esame()
    {
        auto r = std::make_unique<TR_Vis_Vestibolare>(tstrUpdate, db());
        r->SetCOD_VIS(120);
        r->SetCOD_AZI(7);
        r->SetANA_VES(u"vertigini saltuarie"_qs);
        r->SetINDICAZ(u"non stampata"_qs);
        r->SetCONCLUS(u"nella norma"_qs);
        r->SetPER_EQUI(u"Sì"_qs);
        r->SetPE_IN_CA(u"si"_qs);
        r->SetDUR_VERT(u"Ore/Giorni"_qs);
        r->SetPR_IN_NA(u"Negativa"_qs);
        return r;
    }
};

TEST_F(VestibolareStampa, DocumentAgainstTheGoldenFileAndTheExtendedBlock)
{
    auto r = Esame();
    QStringList righe;
    r->ValoriStampa(false, righe, false);
    // The golden file fixes both the lines and their order, so adding or moving a print line means
    // changing the file too.
    EXPECT_EQ(righe, Attese(u"vestibolare_stampa.txt"_qs));

    // With no logo file the document must leave the line out entirely; "<assente>" is what the
    // lookup returns for a key without a line, as opposed to an empty value.
    QFile::remove(GetFileLogo());
    // The fixture sets the clock to 2 June 2025, so the last line's 15/03/2024 can only come from
    // the visit. TearDown puts the choice back to today's date.
    SceltaDataStampa = TSceltaDataStampa::DataVisitaMedica;
    QStringList esteso;
    r->ValoriStampa(true, esteso, true);
    // Compares the first fifteen lines and the last line of the plain form, which must keep its
    // index in the extended one. The lines between them are not compared here.
    EXPECT_EQ(esteso.mid(0, 15), righe.mid(0, 15));
    EXPECT_EQ(esteso[righe.size() - 1], righe.last());
    EXPECT_EQ(Valore(esteso, u"comuneStampa"_qs), u"Oristano"_qs);
    EXPECT_EQ(Valore(esteso, u"immagineLogo"_qs), u"<assente>"_qs);
    // The employee's SESSO is 2, which gives "nata". The two spaces before "il" belong to the
    // expected text.
    EXPECT_EQ(Valore(esteso, u"datiDipendente"_qs), u"Pinna Sara nata a Nuoro (NU)  il 04/05/1980"_qs);
    EXPECT_EQ(Valore(esteso, u"nome_ditta"_qs), u"Trasporti Sardi"_qs);
    EXPECT_EQ(esteso.last(), u"dataLuogoVisita=Oristano 15/03/2024"_qs);
}

TEST_F(VestibolareStampa, MissingEmployeeKeepsEveryLineEmpty)
{
    t.Esegui(u"DELETE FROM DIPENDENTI WHERE COD_DIP = 50;"_qs);
    QStringList righe;
    Esame()->ValoriStampa(true, righe, true);
    // A missing line would come back as "<assente>", so an empty result proves that the line is
    // there with no value. The visit itself is still in the archive, hence the date in the last
    // check.
    EXPECT_EQ(Valore(righe, u"nomeAzienda"_qs), QString());
    EXPECT_EQ(Valore(righe, u"nomeDipendente"_qs), QString());
    EXPECT_EQ(Valore(righe, u"comuneStampa"_qs), QString());
    EXPECT_EQ(Valore(righe, u"datiDipendente"_qs), QString());
    EXPECT_EQ(Valore(righe, u"dataVisita"_qs), u"15/03/2024"_qs);
}

} // namespace
