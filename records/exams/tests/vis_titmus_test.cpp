/*
 * Checks the VIS_TITMUS record across saving, loading, copying, XML and merging, and then the
 * registration of the two vision modules. Its answers are partly single flags and partly groups of
 * yes/no positions, each group stored as one text of S and N with a fixed length per column. The
 * getters hand out the live group, so tests set positions in place and then verify that neither a
 * copy nor a merge leaves two records sharing one list. The tests of XML order and merge log both
 * rest on one data file that pairs each element with its log line.
 */
#include "records/exams/vis_titmus.h"

#include "records/employee_visit/moduliesame.h"
#include "records/employee_visit/visita.h"
#include "records/exams/registrazione.h"
#include "records/exams/tests/vistaditest.h"
#include "records/exams/vis_visiotest.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class Titmus : public test::ProvaVista
{
protected:
    std::unique_ptr<TR_Vis_Titmus> Nuovo()
    {
        auto r = std::make_unique<TR_Vis_Titmus>(tstrInsert, db());
        r->SetCOD_VIS(120);
        r->SetCOD_AZI(7);
        return r;
    }
    // Loads visit 120 and copies the row into a record of its own, so the caller's result does not
    // depend on the local list. EXPECT_TRUE does not stop the function, so the count is tested
    // before the row is used; on failure the caller gets a record with default values.
    std::unique_ptr<TR_Vis_Titmus> Carica()
    {
        TRL_Vis_Titmus lista(db());
        TFiltroVisita f;
        f.SetCodice(120);
        EXPECT_TRUE(lista.CaricaPerVisita(f, true)) << lista.GetUltimoErrore().toStdString();
        auto r = std::make_unique<TR_Vis_Titmus>(tstrUpdate, db());
        if (lista.Conta() == 1)
            r->CreaCopia(*lista.GetCorrente());
        return r;
    }
    // Reads the column straight from the table, bypassing the record's own conversion. A NULL
    // turns into an empty string here, so callers that must tell the two apart query the table
    // themselves.
    QString Colonna(const char *nome)
    {
        return t.Scalare(u"SELECT "_qs + QString::fromLatin1(nome) + u" FROM VIS_TITMUS WHERE COD_VIS = 120"_qs)
            .toString();
    }
    // Every column of the exchange set apart from a new record's value.
    static void CambiaTutto(TR_Vis_Titmus &r)
    {
        // The key columns are skipped so that the record still belongs to visit 120 of company 7.
        for (const auto &c : TR_Vis_Titmus::Colonne().Colonne())
            if (!c.def.chiave)
                test::CambiaColonna(r, c);
    }
};

TEST_F(Titmus, NewRecordSavedAtOnceStoresEveryNoAndTheGroupsAtTheirLengths)
{
    auto r = Nuovo();
    r->GetTL_AB_VALORI()[4] = true; // the form sets positions through the getter
    ASSERT_TRUE(SalvaRecord(r.get(), false, false)) << r->GetUltimoErrore().toStdString();

    // Position 4 is the fifth letter, and the other eleven positions are written as N, not left
    // out.
    EXPECT_EQ(Colonna("TL_AB_VALORI"), u"NNNNSNNNNNNN"_qs);
    // Flags never touched are stored as N, groups as N repeated to their own length (12, 9, 7 or
    // 15), numbers as 0 and notes as empty text.
    const struct {
        const char *colonna;
        QString atteso;
    } casi[] = {
        {"TL_VB_4CUBI", u"N"_qs},
        {"TV_FOL_EXOF", u"N"_qs},
        {"OCCHIALI", u"N"_qs},
        {"TV_AB_VALORI", QString(12, u'N')},
        {"TI_OSX_VALORI", QString(12, u'N')},
        {"TL_STE_VALORI", QString(9, u'N')},
        {"TV_COL_VALORI", QString(7, u'N')},
        {"TL_FOV_VALORI", QString(7, u'N')},
        {"TV_FOL_VALORI", QString(15, u'N')},
        {"TL_AB_VISUS", u"0"_qs},
        {"CV_BIN_TOT", u"0"_qs},
        {"TIPO_OCCHIALI", u"0"_qs},
        {"TI_OSX_NOTE", QString()},
    };
    for (const auto &c : casi)
        EXPECT_EQ(Colonna(c.colonna), c.atteso) << c.colonna;
    // This column is the exception: a new record leaves it NULL where the other flags get N.
    EXPECT_TRUE(t.Scalare(u"SELECT TV_VB_IPER_SN FROM VIS_TITMUS"_qs).isNull());
    // Counting in SQL shows that the note is an empty string and not NULL, which Colonna could not
    // tell apart.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_TITMUS WHERE TI_NOTE = ''"_qs).toInt64(), 1);

    // Loaded back, every value is the one saved.
    EXPECT_EQ(test::ValoriScritti(*Carica()), test::ValoriScritti(*r));
}

TEST_F(Titmus, GroupsKeepTheirFixedLengthWhateverTheyAreGiven)
{
    // Stores what the record itself would not write: a group that is too short, a NULL group and a
    // number above 255.
    t.Esegui(u"INSERT INTO VIS_TITMUS (COD_VIS, COD_AZI, TL_STE_VALORI, TV_FOL_VALORI, TL_AB_VISUS)"
             " VALUES (120, 7, 'SNS', NULL, 260);"_qs);
    auto r = Carica();
    // The three stored letters fill the first three positions, and the remaining six are padded
    // with false.
    EXPECT_EQ(r->GetTL_STE_VALORI(), QList<bool>({true, false, true, false, false, false, false, false, false}));
    EXPECT_EQ(r->GetTV_FOL_VALORI(), QList<bool>(15, false));
    // Only the low eight bits are kept: 260 - 256 = 4.
    EXPECT_EQ(r->GetTL_AB_VISUS(), 4);

    // A setter and the XML cut a longer group and pad a shorter one.
    r->SetTL_COL_VALORI(QList<bool>(10, true));
    EXPECT_EQ(r->GetTL_COL_VALORI(), QList<bool>(7, true));
    r->SetTL_COL_VALORI({true});
    EXPECT_EQ(r->GetTL_COL_VALORI().size(), 7);
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("visTitmus");
    nodo.append_child("TL_STE_VALORI").text().set("SNS");
    nodo.append_child("TV_AB_VALORI").text().set("SSSSSSSSSSSSSSSSSSSS");
    nodo.append_child("TI_AB_VISUS").text().set("8.0");
    nodo.append_child("TV_ODX_VISUS").text().set("300");
    auto letto = TR_Vis_Titmus::LeggiXML(nodo, 7, 121, db());
    // The text SNS gives the same nine positions from XML as it gave from the table.
    EXPECT_EQ(letto->GetTL_STE_VALORI(), r->GetTL_STE_VALORI());
    EXPECT_EQ(letto->GetTV_AB_VALORI(), QList<bool>(12, true));
    EXPECT_EQ(letto->GetTL_FOL_VALORI(), QList<bool>(15, false)); // missing
    // "8.0" is not a whole number, so it reads as 0 instead of 8.
    EXPECT_EQ(letto->GetTI_AB_VISUS(), 0);
    // An oversized number wraps as it does when loaded: 300 - 256 = 44.
    EXPECT_EQ(letto->GetTV_ODX_VISUS(), 300 & 0xFF);
    // The record read from XML belongs to visit 121, so it is saved beside the row of visit 120
    // inserted above.
    ASSERT_TRUE(SalvaRecord(letto.get(), false, false)) << letto->GetUltimoErrore().toStdString();
}

TEST_F(Titmus, CopySharesNoArrayAndDeletesTheSourceRow)
{
    auto r = Nuovo();
    r->GetTV_STE_VALORI()[1] = true;
    r->SetTL_NOTE(u"lenti"_qs);
    ASSERT_TRUE(SalvaRecord(r.get(), false, false)) << r->GetUltimoErrore().toStdString();
    auto caricato = Carica();

    TR_Vis_Titmus copia(tstrInsert, db());
    copia.CreaCopia(*caricato);
    EXPECT_EQ(test::ValoriScritti(copia), test::ValoriScritti(*caricato));
    // Changes one position in each direction, true to false and false to true, so a shared list
    // would show up in the source whichever way it was written.
    copia.GetTV_STE_VALORI()[1] = false;
    copia.GetTL_AB_VALORI()[0] = true;
    EXPECT_TRUE(caricato->GetTV_STE_VALORI()[1]);
    EXPECT_FALSE(caricato->GetTL_AB_VALORI()[0]);

    // Another class leaves the constructor's values.
    TR_Vis_Titmus altra(tstrInsert, db());
    altra.CreaCopia(TR_Vis_Visiotest(tstrNessuno, db()));
    EXPECT_EQ(altra.GetTV_STE_VALORI(), QList<bool>(9, false));

    // The copy took over the keys of the loaded row, so deleting through it removes that row.
    copia.SetStato(tstrDelete);
    ASSERT_TRUE(copia.Cancella()) << copia.GetUltimoErrore().toStdString();
    EXPECT_EQ(t.Conta(u"VIS_TITMUS"_qs), 0);
}

TEST_F(Titmus, XmlWritesTheNinetyNineChildrenInOrderAndReadsThemBack)
{
    // Each line of the data file holds an element name, a bar and the log line for a change to
    // that element. This test uses only the part before the bar.
    const QStringList elementi = test::RigheDati("titmus_xml.txt");
    ASSERT_EQ(elementi.size(), 99);
    auto r = Nuovo();
    pugi::xml_document doc;
    pugi::xml_node nuovo = doc.append_child("visTitmus");
    r->ScriviXML(nuovo);
    QStringList nomi;
    for (const pugi::xml_node f : nuovo.children())
        nomi << QString::fromUtf8(f.name());
    QStringList attesi;
    for (const QString &e : elementi)
        attesi << e.section(u'|', 0, 0);
    EXPECT_EQ(nomi, attesi);
    EXPECT_STREQ(nuovo.child_value("TL_FOL_VALORI"), "NNNNNNNNNNNNNNN");
    EXPECT_STREQ(nuovo.child_value("TIPO_OCCHIALI"), "0");

    // With every column except the keys moved off its default, an element that is skipped on
    // writing or reading leaves a difference in the comparison below.
    CambiaTutto(*r);
    // Set after CambiaTutto, which would overwrite it. The characters have a meaning in XML and
    // must come back unchanged.
    r->SetTL_NOTE(u"<a & b>"_qs);
    pugi::xml_node pieno = doc.append_child("visTitmus");
    r->ScriviXML(pieno);
    // Company and visit are the same as in the source record, because the written values compared
    // next include them.
    auto letto = TR_Vis_Titmus::LeggiXML(pieno, 7, 120, db());
    EXPECT_EQ(test::ValoriScritti(*letto), test::ValoriScritti(*r));
    EXPECT_EQ(letto->ConfrontaImportazione(*r, nullptr), 1);
}

TEST_F(Titmus, MergeLogsTheLineOfEachDifferingChild)
{
    const QStringList elementi = test::RigheDati("titmus_xml.txt");
    ASSERT_EQ(elementi.size(), 99);
    for (const QString &e : elementi) {
        SCOPED_TRACE(e.toStdString());
        // Finds the column by its XML name, so the names in the data file must match those in the
        // column table.
        const auto *c = TR_Vis_Titmus::Colonne().Trova(e.section(u'|', 0, 0));
        ASSERT_NE(c, nullptr);
        // Both records are new in each round, so the single changed column is the only possible
        // source of a log line.
        auto memorizzato = Nuovo();
        auto importato = Nuovo();
        test::CambiaColonna(*importato, *c);
        QStringList log;
        EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, &log), 2);
        EXPECT_EQ(log, QStringList{e.section(u'|', 1)});
        // After the merge the stored record holds the imported value, so the two now write the
        // same values.
        EXPECT_EQ(test::ValoriScritti(*memorizzato), test::ValoriScritti(*importato));
    }

    auto memorizzato = Nuovo();
    auto importato = Nuovo();
    importato->GetTV_FOL_VALORI()[2] = true;
    QStringList log;
    EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, &log), 2);
    // One changed position logs a single line for the whole group, without saying which position
    // it was.
    EXPECT_EQ(log, QStringList{u"Visita -TV_FOL_Valori Titmus  modificata"_qs});
    // The stored copy is its own: changing the imported group changes nothing stored.
    importato->GetTV_FOL_VALORI()[2] = false;
    EXPECT_TRUE(memorizzato->GetTV_FOL_VALORI()[2]);
    log.clear();
    EXPECT_EQ(memorizzato->ConfrontaImportazione(*memorizzato, &log), 1);
    EXPECT_TRUE(log.isEmpty());
    // The log is optional: without one the merge still takes place, and the position set to true
    // earlier goes back to the imported false.
    EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, nullptr), 2);
    EXPECT_FALSE(memorizzato->GetTV_FOL_VALORI()[2]);
}

TEST_F(Titmus, VisionModulesAreRegisteredAndGoWithTheirVisit)
{
    RegistraModuliEsami();
    for (ModuloEsame m : {ModuloEsame::Titmus, ModuloEsame::Visiotest}) {
        const OperazioniModuloEsame *op = OperazioniModulo(m);
        ASSERT_NE(op, nullptr);
        // Both vision modules provide XML writing and reading, unlike the Covid module, which
        // registers no writer.
        EXPECT_TRUE(op->scriviXML && op->leggiXML) << op->tabella.toStdString();
    }
    EXPECT_EQ(OperazioniModulo(ModuloEsame::Titmus)->tabella, u"VIS_TITMUS"_qs);
    EXPECT_EQ(OperazioniModulo(ModuloEsame::Visiotest)->tabella, u"VIS_VISIOTEST"_qs);
    t.Esegui(u"INSERT INTO VIS_TITMUS (COD_VIS, COD_AZI) VALUES (120, 7);"
             "INSERT INTO VIS_VISIOTEST (COD_VIS, COD_AZI) VALUES (120, 7);"_qs);

    TRL_Visita visite(db());
    TFiltroVisita f;
    f.SetCodice(120);
    ASSERT_TRUE(visite.Carica(f, {}, false, true));
    TR_Visita *visita = visite.GetCorrente();
    // The state is set to tstrDelete before Cancella, as in the other deletions of these tests.
    visita->SetStato(tstrDelete);
    ASSERT_TRUE(visita->Cancella()) << visita->GetUltimoErrore().toStdString();
    // The test deletes only the visit; the rows of both exams have to disappear along with it.
    EXPECT_EQ(t.Conta(u"VIS_TITMUS"_qs), 0);
    EXPECT_EQ(t.Conta(u"VIS_VISIOTEST"_qs), 0);
    // The registry outlives the test, so the two modules looked up here are taken out again.
    RimuoviModuloEsame(ModuloEsame::Titmus);
    RimuoviModuloEsame(ModuloEsame::Visiotest);
}

} // namespace
