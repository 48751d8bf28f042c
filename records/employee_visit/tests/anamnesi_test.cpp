/*
 * Checks the personal, pathological and family anamnesis records of a visit against a test
 * database: presets, lookups of coded values, loading and deleting by visit, the XML exchange and
 * the merge of imported data. The fixture adds lookup entries before a test starts, and the
 * expectations lean on the values that Piena sets, so the two must change together. The exchange
 * tests run in several locales, while the others run once.
 */
#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_anam_testo.h"

#include "tests/support/attese.h"
#include "tests/support/localediprova.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <functional>
#include <iterator>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Entries of the personal anamnesis's kinds in the fixture's archive.
const QString kVociAnamnesi = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9100, 'PARTO', 1, 'EUTOCICO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9101, 'ABORTO', 1, 'NESSUNO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9102, 'ABORTO', 2, 'UNO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9103, 'CAFFE''', 1, '2 TAZZINE', 'S');
)SQL"_qs;

// The codes set by Piena have a meaning only through TABELLE. PARTO, ABORTO and CAFFE' entries are
// inserted here, while the descriptions expected for FUMAT and GRAVI have to be in the base
// fixture's archive already. The kind CAFFE' ends with an apostrophe, hence the doubled quote in
// the SQL.
class Anamnesi : public test::DipendentiVisiteTest
{
protected:
    void SetUp() override { t.Esegui(kVociAnamnesi); }

    // A personal anamnesis of visit 5 of company 1 with a value in every column.
    static std::unique_ptr<TR_Vis_Anam_Per> Piena(Database *db)
    {
        // Built in the loaded state, tstrUpdate, because a record in tstrInsert would pick up the
        // presets of DEF_ANAM_PER. Columns not set below stay neutral, and the exchange test
        // expects them empty or 0.
        auto a = std::make_unique<TR_Vis_Anam_Per>(tstrUpdate, db);
        a->SetCOD_VIS(5);
        a->SetCOD_AZI(1);
        a->SetPARTO(1);
        a->SetATT_MOT(2.5);
        a->SetPOR_FRV(3);
        a->SetCAFFE(1);
        a->SetFUMAT(1);
        a->SetHOBBY(u"vela"_qs);
        a->SetAVIS(1);
        // The two abortion codes differ on purpose, 1 here and 2 for ABORT_V: with equal codes,
        // mixing up the columns would go unnoticed.
        a->SetABORT_S(1);
        a->SetGRAVI(2);
        a->SetABORT_V(2);
        a->SetSTATURA(178);
        a->SetFARMACI(u"nessuno\r\nsalvo aspirina"_qs);
        a->SetUSO_DRO(2);
        a->SetDET_DRO(u"mai"_qs);
        a->SetDIS_ELE(1);
        a->SetDES_DIS(u"pacemaker"_qs);
        return a;
    }
};

TEST_F(Anamnesi, NewPersonalAnamnesisTakesThePresetsOfTheSingleRow)
{
    // AVIS and USO_DRO are stored as letters in the presets but held as numbers in the record: 'S'
    // is read as 1 and 'N' as 2. Columns left out of the insert, such as ASMIGE and STATURA, are
    // null in the row and read as 0.
    t.Esegui(u"INSERT INTO DEF_ANAM_PER (PARTO, CAFFE, FUMAT, GRAVI, ABORT_V, DIU_REG, AVIS, USO_DRO)"
             " VALUES (1, 1, 1, 2, 2, 4, 'S', 'N')"_qs);
    TR_Vis_Anam_Per nuova(tstrInsert, db());
    EXPECT_EQ(nuova.GetPARTO(), 1);
    EXPECT_EQ(nuova.GetCAFFE(), 1);
    EXPECT_EQ(nuova.GetFUMAT(), 1);
    EXPECT_EQ(nuova.GetGRAVI(), 2);
    EXPECT_EQ(nuova.GetABORT_V(), 2);
    EXPECT_EQ(nuova.GetDIU_REG(), 4);
    EXPECT_EQ(nuova.GetAVIS(), 1);
    EXPECT_EQ(nuova.GetUSO_DRO(), 2);
    EXPECT_EQ(nuova.GetASMIGE(), 0);
    EXPECT_EQ(nuova.GetSTATURA(), 0);
    // A loaded row never reads them.
    EXPECT_EQ(TR_Vis_Anam_Per(tstrUpdate, db()).GetPARTO(), 0);

    // Two rows, or none: every column neutral.
    t.Esegui(u"INSERT INTO DEF_ANAM_PER (PARTO) VALUES (1)"_qs);
    EXPECT_EQ(TR_Vis_Anam_Per(tstrInsert, db()).GetCAFFE(), 0);
    t.Esegui(u"DELETE FROM DEF_ANAM_PER"_qs);
    EXPECT_EQ(TR_Vis_Anam_Per(tstrInsert, db()).GetPARTO(), 0);
}

TEST_F(Anamnesi, LookupsFollowTheCurrentCodeAndTheTwoAbortionsAreApart)
{
    auto a = Piena(db());
    EXPECT_EQ(a->GetAbortiSpontanei()->GetDESCRIZ(), u"NESSUNO"_qs);
    EXPECT_EQ(a->GetAbortiVolontari()->GetDESCRIZ(), u"UNO"_qs);
    // Both codes are looked up under the same kind, ABORTO. Separate objects mean that asking for
    // one description cannot replace the other that a caller still holds.
    EXPECT_NE(static_cast<TR_Tabelle *>(a->GetAbortiSpontanei()), static_cast<TR_Tabelle *>(a->GetAbortiVolontari()));
    a->SetABORT_S(2);
    EXPECT_EQ(a->GetAbortiSpontanei()->GetDESCRIZ(), u"UNO"_qs);
    a->SetABORT_S(9); // no entry: an empty entry, not the last one found
    EXPECT_TRUE(a->GetAbortiSpontanei()->GetDESCRIZ().isEmpty());
}

TEST_F(Anamnesi, VisitRowsLoadAndDeleteOnlyWithVisitAndCompany)
{
    t.Esegui(u"INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) VALUES (5, 1, 'asma');"
             "INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) VALUES (5, 2, 'altra azienda');"
             "INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) VALUES (6, 1, 'altra visita');"_qs);
    TRL_Vis_Anam_Pat lista(db());
    TFiltroVisita visita;
    visita.SetCodice(5);
    // With true, a filter that matches the rows of two companies fails and leaves the list empty;
    // with false the same filter loads both rows.
    EXPECT_FALSE(lista.CaricaPerVisita(visita, true)); // two companies
    EXPECT_EQ(lista.Conta(), 0);
    ASSERT_TRUE(lista.CaricaPerVisita(visita, false));
    EXPECT_EQ(lista.Conta(), 2);

    // Without the company the delete is refused and nothing goes.
    EXPECT_FALSE(lista.CancellaPerVisita(visita));
    EXPECT_FALSE(lista.GetUltimoErrore().isEmpty());
    EXPECT_EQ(t.Conta(u"VIS_ANAM_PAT"_qs), 3);
    visita.SetCOD_AZI(1);
    ASSERT_TRUE(lista.CaricaPerVisita(visita, true));
    EXPECT_EQ(lista.GetCorrente()->GetANA_PAT(), u"asma"_qs);

    // A loaded row moved to another visit is updated where it was.
    TR_Vis_Anam_Pat *r = lista.GetCorrente();
    r->SetCOD_VIS(7);
    VORKAN_ASSERT_OK(SalvaRecord(r, false, false), r);
    EXPECT_EQ(t.Scalare(u"SELECT ANA_PAT FROM VIS_ANAM_PAT WHERE COD_VIS = 7"_qs).toString(), u"asma"_qs);
    // Still three rows: the save found the row by the visit code it was loaded with, 5, and
    // changed that to 7 instead of inserting another.
    EXPECT_EQ(t.Conta(u"VIS_ANAM_PAT"_qs), 3);

    // The filter still carries company 1 from above, so this delete is accepted and removes the
    // single row of visit 6.
    visita.SetCodice(6);
    VORKAN_EXPECT_OK(lista.CancellaPerVisita(visita), lista);
    EXPECT_EQ(t.Conta(u"VIS_ANAM_PAT"_qs), 2);
    // A false result has two meanings. Here nothing matched and the error text is empty, whereas
    // the refusal for the lacking company left a message, so a caller has to look at
    // GetUltimoErrore to tell them apart.
    EXPECT_FALSE(lista.CancellaPerVisita(visita)); // none left
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());
}

// The exchange carries codes by description, whatever the locale.
using AnamnesiXml = test::InOgniLocale<Anamnesi>;
VORKAN_IN_OGNI_LOCALE(AnamnesiXml);

TEST_P(AnamnesiXml, PersonalAnamnesisWrittenInItsOrderAndReadWithThisArchivesCodes)
{
    auto a = Piena(db());
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("anamnesiPersonale");
    VORKAN_ASSERT_OK(a->ScriviXML(e), a);
    // The comparison covers order as well as content, and unset columns are written too: Sonno as
    // an empty element, UniAlc as 0. Codes leave as descriptions, so CAFFE 1 becomes "2 TAZZINE";
    // yes and no values leave as S and N; and 2.5 is written with a comma in whatever locale the
    // test runs.
    EXPECT_EQ(test::Figli(e),
              (QStringList{u"parto=EUTOCICO"_qs,
                           u"SviPsi="_qs,
                           u"AttFis="_qs,
                           u"AttMot=2,5"_qs,
                           u"ForMan="_qs,
                           u"PorFrV=3"_qs,
                           u"Caffe=2 TAZZINE"_qs,
                           u"Bevit="_qs,
                           u"Fumat=NON FUMATORE"_qs,
                           u"AlvReg="_qs,
                           u"Hobby=vela"_qs,
                           u"Gruppo="_qs,
                           u"RH="_qs,
                           u"Avis=S"_qs,
                           u"DiuReg="_qs,
                           u"Sonno="_qs,
                           u"UsoFar="_qs,
                           u"Menar="_qs,
                           u"Menop="_qs,
                           u"AbortiS=NESSUNO"_qs,
                           u"Mestr="_qs,
                           u"Gravi=DUE"_qs,
                           u"AbortiV=UNO"_qs,
                           u"Contr="_qs,
                           u"ConGen="_qs,
                           u"StrSch="_qs,
                           u"Statura=178"_qs,
                           u"UniAlc=0"_qs,
                           u"Farmaci=nessuno\r\nsalvo aspirina"_qs,
                           u"ParTer=0"_qs,
                           u"ParPre=0"_qs,
                           u"FigViv=0"_qs,
                           u"Digest="_qs,
                           u"UsoDroghe=N"_qs,
                           u"Asmigene="_qs,
                           u"Rinocongiuntiviti="_qs,
                           u"Dermatologiche="_qs,
                           u"DettaglioDroghe=mai"_qs,
                           u"HasDispositiviElettronici=S"_qs,
                           u"DesDispositiviElettronici=pacemaker"_qs}));

    // The other archive numbers the same descriptions its own way, and lacks one.
    test::ArchivioDiTest altro;
    // Matching goes by kind and description, not by code: EUTOCICO is 1 in the first archive and 4
    // here. It ignores case, as 'eutocico' shows, and also finds hidden entries, as NESSUNO with
    // VISIBILE 'N' must give 3. No CAFFE' entry is inserted, which forces the reader to add one.
    altro.Esegui(
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9200, 'PARTO', 4, 'eutocico', 'S');"
        "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9201, 'ABORTO', 7, 'UNO', 'S');"
        "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9202, 'ABORTO', 3, 'NESSUNO', 'N');"
        "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9203, 'FUMATORE', 6, 'NON FUMATORE', 'S');"
        "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9204, 'GRAVIDANZE', 9, 'DUE', 'S');"_qs);
    e.child("AttMot").text().set("2.5"); // an older peer's point
    // Company 3 and visit 40 come from the arguments, since the XML carries neither. The result is
    // in tstrInsert, ready to be saved as a new row.
    auto letta = TR_Vis_Anam_Per::LeggiXML(e, 3, 40, &altro.db());
    EXPECT_TRUE(letta->GetUltimoErrore().isEmpty()) << letta->GetUltimoErrore().toStdString();
    EXPECT_EQ(letta->GetStato(), tstrInsert);
    EXPECT_EQ(letta->GetCOD_AZI(), 3);
    EXPECT_EQ(letta->GetCOD_VIS(), 40);
    EXPECT_EQ(letta->GetPARTO(), 4);
    EXPECT_EQ(letta->GetABORT_S(), 3);
    EXPECT_EQ(letta->GetABORT_V(), 7);
    EXPECT_EQ(letta->GetFUMAT(), 6);
    EXPECT_EQ(letta->GetGRAVI(), 9);
    EXPECT_DOUBLE_EQ(letta->GetATT_MOT(), 2.5);
    EXPECT_EQ(letta->GetAVIS(), 1);
    EXPECT_EQ(letta->GetUSO_DRO(), 2);
    EXPECT_EQ(letta->GetASMIGE(), 0);
    // The tree is read straight from memory, so CR LF survives. Parsing a file with pugixml's
    // default options would turn it into LF, the case that the merge test covers.
    EXPECT_EQ(letta->GetFARMACI(), a->GetFARMACI());
    // A description the archive lacks is added, visible, with the next code of its kind.
    EXPECT_EQ(letta->GetCAFFE(), 1);
    EXPECT_EQ(altro.Scalare(u"SELECT VISIBILE FROM TABELLE WHERE TABELLA = 'CAFFE''' AND DESCRIZ = '2 TAZZINE'"_qs)
                  .toString(),
              u"S"_qs);
    EXPECT_EQ(letta->GetSVI_PSI(), 0); // empty: no entry
    // Reading has already added the missing entry to TABELLE, but the anamnesis itself reaches the
    // database with this save.
    VORKAN_ASSERT_OK(SalvaRecord(letta.get(), false, false), letta);
    EXPECT_EQ(altro.Scalare(u"SELECT ATT_MOT FROM VIS_ANAM_PER WHERE COD_VIS = 40"_qs).toDouble(), 2.5);

    // Missing children and text that is not a number read as empty or 0.
    pugi::xml_node povero = doc.append_child("anamnesiPersonale");
    povero.append_child("Statura").text().set("alto");
    povero.append_child("AttMot").text().set("molta");
    // A hobby of 120 characters is cut to 100 by the reader, without the text being rejected.
    povero.append_child("Hobby").text().set(QString(120, u'x').toUtf8().constData());
    auto vuota = TR_Vis_Anam_Per::LeggiXML(povero, 3, 41, &altro.db());
    EXPECT_EQ(vuota->GetSTATURA(), 0);
    EXPECT_EQ(vuota->GetATT_MOT(), 0.0);
    EXPECT_EQ(vuota->GetPARTO(), 0);
    EXPECT_EQ(vuota->GetHOBBY().size(), 100);
}

TEST_P(AnamnesiXml, FreeTextAnamnesesTheOneTrimmedTheOtherAsStored)
{
    TR_Vis_Anam_Pat pat(tstrUpdate, db());
    pat.SetANA_PAT(u"  asma bronchiale \n"_qs);
    TR_Vis_Anam_Fam fam(tstrUpdate, db());
    fam.SetANA_FAM(u"  padre iperteso "_qs);
    pugi::xml_document doc;
    pat.ScriviXML(doc.append_child("anamnesiPatologica"));
    fam.ScriviXML(doc.append_child("anamnesiFamiliare"));
    EXPECT_STREQ(doc.child("anamnesiPatologica").child_value("descrizione"), "asma bronchiale");
    EXPECT_STREQ(doc.child("anamnesiFamiliare").child_value("descrizione"), "  padre iperteso ");
    // The description is the sole child: visit and company are not written, and the reader
    // receives them as arguments.
    EXPECT_EQ(std::distance(doc.child("anamnesiPatologica").children().begin(),
                            doc.child("anamnesiPatologica").children().end()),
              1);

    auto p = TR_Vis_Anam_Pat::LeggiXML(doc.child("anamnesiPatologica"), 2, 9, db());
    EXPECT_EQ(p->GetStato(), tstrInsert);
    EXPECT_EQ(p->GetANA_PAT(), u"asma bronchiale"_qs);
    EXPECT_EQ(p->GetCOD_VIS(), 9);
    VORKAN_ASSERT_OK(SalvaRecord(p.get(), false, false), p);
    EXPECT_EQ(t.Scalare(u"SELECT ANA_PAT FROM VIS_ANAM_PAT WHERE COD_VIS = 9 AND COD_AZI = 2"_qs).toString(),
              u"asma bronchiale"_qs);
    // Looking up a child that does not exist gives pugixml's null node, which reads as empty, so
    // the result is a record without text.
    EXPECT_TRUE(TR_Vis_Anam_Fam::LeggiXML(doc.child("manca"), 2, 9, db())->GetANA_FAM().isEmpty());
}

TEST_F(Anamnesi, AnEntryThatCannotBeAddedStopsTheReadNamingItsDescriptionAndKind)
{
    // The trigger refuses just the description MOKA, so the failure comes from the entry that
    // LeggiXML tries to add. The terminator is switched to ^ because the trigger's body contains
    // semicolons.
    t.Esegui(uR"SQL(
CREATE EXCEPTION VIETATO 'voce vietata';
SET TERM ^ ;
CREATE TRIGGER TABELLE_VIETA FOR TABELLE BEFORE INSERT AS
BEGIN
  IF (NEW.DESCRIZ = 'MOKA') THEN EXCEPTION VIETATO;
END^
SET TERM ; ^
)SQL"_qs);
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("anamnesiPersonale");
    e.append_child("Caffe").text().set("MOKA");
    // A record comes back even when the read fails, so callers must check its error text before
    // saving it. The message joins the description, its kind and the database's own reason.
    auto letta = TR_Vis_Anam_Per::LeggiXML(e, 1, 5, db());
    EXPECT_TRUE(letta->GetUltimoErrore().contains(u"\"MOKA\""_qs)) << letta->GetUltimoErrore().toStdString();
    EXPECT_TRUE(letta->GetUltimoErrore().contains(u"CAFFE'"_qs)) << letta->GetUltimoErrore().toStdString();
    EXPECT_TRUE(letta->GetUltimoErrore().contains(u"voce vietata"_qs)) << letta->GetUltimoErrore().toStdString();
}

TEST_F(Anamnesi, MergeOfOneDifferingColumnGivesItsLine)
{
    // A case must set a value different from the one in Piena, or the merge finds nothing: 2.75
    // against 2.5, or "Vela" against "vela", which also shows that case counts. The lines are
    // compared letter for letter, spacing included, so a change of wording in the merge has to be
    // repeated here.
    const struct {
        const char *riga;
        std::function<void(TR_Vis_Anam_Per &)> cambia;
    } casi[] = {
        {"Parto modificata", [](auto &a) { a.SetPARTO(7); }},
        {"Attività Motoria modificata", [](auto &a) { a.SetATT_MOT(2.75); }},
        {"Porzioni Frutta Verdura modificata", [](auto &a) { a.SetPOR_FRV(4); }},
        {"Hobby modificato", [](auto &a) { a.SetHOBBY(u"Vela"_qs); }},
        {"Avis modificata", [](auto &a) { a.SetAVIS(0); }},
        {"Aborti Volontari modificati", [](auto &a) { a.SetABORT_V(1); }},
        {"Struttura Scheletricia modificata", [](auto &a) { a.SetSTR_SCH(3); }},
        {"Farmaci modificati", [](auto &a) { a.SetFARMACI(u"aspirina"_qs); }},
        {"Parti Prematuri modificai", [](auto &a) { a.SetPAR_PRE(1); }},
        {"Asmigene  modificata", [](auto &a) { a.SetASMIGE(2); }},
        {"Descrizione Dispositivi Elettrici Impiantati modificata",
         [](auto &a) { a.SetDES_DIS(u"defibrillatore"_qs); }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.riga);
        // A new pair for each case, because the merge writes the imported value into the stored
        // record and would carry it over into the next case.
        auto memorizzata = Piena(db());
        auto importata = Piena(db());
        importata->SetFARMACI(u"nessuno\nsalvo aspirina"_qs); // the exchange's line ends
        c.cambia(*importata);
        QStringList log;
        // The merge returns 2 when something differed and was taken over, and 1 when the records
        // were already equal. The log pointer may be null, as the second merge shows.
        EXPECT_EQ(memorizzata->ConfrontaImportazione(*importata, &log), 2);
        EXPECT_EQ(log, QStringList{u"Visita - Anamnesi Personale - "_qs + QString::fromUtf8(c.riga)});
        // Taken over: a second merge finds nothing.
        EXPECT_EQ(memorizzata->ConfrontaImportazione(*importata, nullptr), 1);
    }
    // CR LF stored and LF imported are the same text; keys are not compared.
    auto memorizzata = Piena(db());
    auto importata = Piena(db());
    importata->SetFARMACI(u"nessuno\nsalvo aspirina"_qs);
    importata->SetCOD_VIS(99);
    QStringList log;
    EXPECT_EQ(memorizzata->ConfrontaImportazione(*importata, &log), 1);
    EXPECT_TRUE(log.isEmpty());

    TR_Vis_Anam_Pat pat(tstrUpdate, db());
    pat.SetANA_PAT(u"riga uno\r\nriga due"_qs);
    TR_Vis_Anam_Pat patImportata(tstrInsert, db());
    patImportata.SetANA_PAT(u"riga uno\nriga due"_qs);
    // The same log serves the next three merges. This one finds equal texts and adds no line,
    // which is why the list at the end holds two.
    EXPECT_EQ(pat.ConfrontaImportazione(patImportata, &log), 1);
    patImportata.SetANA_PAT(u"riga uno"_qs);
    EXPECT_EQ(pat.ConfrontaImportazione(patImportata, &log), 2);
    TR_Vis_Anam_Fam fam(tstrUpdate, db());
    TR_Vis_Anam_Fam famImportata(tstrInsert, db());
    famImportata.SetANA_FAM(u"diabete"_qs);
    // An empty stored text against a filled one counts as a difference, and the imported text is
    // copied.
    EXPECT_EQ(fam.ConfrontaImportazione(famImportata, &log), 2);
    EXPECT_EQ(fam.GetANA_FAM(), u"diabete"_qs);
    EXPECT_EQ(
        log,
        (QStringList{u"Visita - Anamnesi Patologica modificata"_qs, u"Visita - Anamnesi Familiare modificata"_qs}));
}

} // namespace
