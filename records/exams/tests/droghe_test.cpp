/*
 * Tests the two drug-related records of a visit, the drug test and the medical examination,
 * through saving, loading, XML exchange, merge and printing. In memory a coded answer is a small
 * number with 0 for not answered; in the table and in the XML it is a letter or an empty text, and
 * many checks follow a value across that border. Some rows are written or altered with SQL to
 * bring in letters that the setters would not produce. The print fixtures collect key=value lines
 * and tell a key that is absent from one printed without a value.
 */
#include "records/exams/vis_test_droghe.h"
#include "records/exams/vis_vismed_droghe.h"

#include "records/exams/tests/stampaesami.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Both keys go into the filter, since a visit is looked up by its code and its company together.
TFiltroVisita Visita(int codice, int azienda)
{
    TFiltroVisita f;
    f.SetCodice(codice);
    f.SetCOD_AZI(azienda);
    return f;
}

class TestDroghe : public test::ProvaSuArchivio
{
protected:
    // One negative result (1) and one positive (2), the other tests not done. The apostrophe in
    // DICHIAR is there to check the doubling of quotes in the value lines.
    std::unique_ptr<TR_Vis_Test_Droghe> Esempio()
    {
        auto r = std::make_unique<TR_Vis_Test_Droghe>(tstrInsert, db());
        r->SetCOD_VIS(120);
        r->SetCOD_AZI(7);
        r->SetQT_URINA(50);
        r->SetT_MDMA(1);
        r->SetT_THC(2);
        r->SetDICHIAR(u"nessun farmaco dall'inizio del mese"_qs);
        r->SetMAN_DRO(3);
        return r;
    }
};

TEST_F(TestDroghe, ValueLinesInOrderWithLettersAndDoubledQuote)
{
    auto r = Esempio();
    // Results are written as 'N' for 1, 'P' for 2 and an empty text for 0, whereas MAN_DRO and the
    // quantity are plain numbers without quotes.
    EXPECT_EQ(test::ValoriScritti(*r),
              QStringList({u"COD_VIS=120"_qs, u"COD_AZI=7"_qs, u"QT_URINA=50"_qs, u"T_MDMA='N'"_qs, u"T_OPI=''"_qs,
                           u"T_MTD=''"_qs, u"T_MET=''"_qs, u"T_AMP=''"_qs, u"T_COC=''"_qs, u"T_THC='P'"_qs,
                           u"T_BUP=''"_qs, u"FARMACI=''"_qs, u"DICHIAR='nessun farmaco dall''inizio del mese'"_qs,
                           u"MAN_DRO=3"_qs}));
    // Texts keep 255 characters, the quantity its low 16 bits.
    r->SetFARMACI(QString(300, u'x'));
    EXPECT_EQ(r->GetFARMACI().size(), 255);
    // 65543 wraps to 7: a quantity that is too large is neither refused nor held at the maximum.
    r->SetQT_URINA(65536 + 7);
    EXPECT_EQ(r->GetQT_URINA(), 7);
}

TEST_F(TestDroghe, LowerCaseAndNullResultsLoadAsNotDone)
{
    // Inserted with SQL because no setter yields a lower-case letter or a NULL. Letters are
    // matched with their case, so 'p' is no result at all.
    t.Esegui(u"INSERT INTO VIS_TEST_DROGHE (COD_VIS, COD_AZI, QT_URINA, T_MDMA, T_OPI, T_COC, T_BUP, MAN_DRO)"
             " VALUES (120, 7, 40, 'p', 'N', 'P', NULL, NULL);"_qs);
    TRL_Vis_Test_Droghe lista(db());
    ASSERT_TRUE(lista.CaricaPerVisita(Visita(120, 7), true));
    TR_Vis_Test_Droghe *r = lista.GetCorrente();
    EXPECT_EQ(r->GetQT_URINA(), 40);
    EXPECT_EQ(r->GetT_MDMA(), 0);
    EXPECT_EQ(r->GetT_OPI(), 1);
    EXPECT_EQ(r->GetT_COC(), 2);
    EXPECT_EQ(r->GetT_BUP(), 0);
    EXPECT_EQ(r->GetMAN_DRO(), 0);
    // The lower-case letter is not kept aside: the loaded record would write an empty text in its
    // place.
    EXPECT_TRUE(test::ValoriScritti(*r).contains(u"T_MDMA=''"_qs));
}

TEST_F(TestDroghe, XmlHasTwelveChildrenAndReadsUnknownTextsAsZero)
{
    auto r = Esempio();
    r->SetFARMACI(u"<paracetamolo & co>"_qs);
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("testDroghe");
    r->ScriviXML(nodo);
    // The fourteen columns less the two keys, in column order. A test not done still has its
    // child, with an empty text.
    EXPECT_EQ(test::NomiFigli(nodo), QStringList({u"QtUrina"_qs, u"TestMDMA"_qs, u"TestOPI"_qs, u"TestMTD"_qs, u"TestMET"_qs,
                                        u"TestAMP"_qs, u"TestCOC"_qs, u"TestTHC"_qs, u"TestBUP"_qs, u"Farmaci"_qs,
                                        u"Dichiar"_qs, u"ManDro"_qs}));
    EXPECT_STREQ(nodo.child_value("TestTHC"), "P");
    EXPECT_STREQ(nodo.child_value("TestOPI"), "");
    // Company and visit come from the arguments, since the node has no child for them. The result
    // is a new record, ready to be inserted, whatever the state of the one that was written.
    auto letto = TR_Vis_Test_Droghe::LeggiXML(nodo, 7, 120, db());
    EXPECT_EQ(letto->GetStato(), tstrInsert);
    EXPECT_EQ(test::ValoriScritti(*letto), test::ValoriScritti(*r));

    // The reader does not fail on these texts: a word and a lower-case letter become 0, while the
    // quantity wraps as in the setter, 70000 - 65536 = 4464.
    nodo.child("ManDro").text().set("tre");
    nodo.child("TestCOC").text().set("p");
    nodo.child("QtUrina").text().set("70000");
    letto = TR_Vis_Test_Droghe::LeggiXML(nodo, 7, 120, db());
    EXPECT_EQ(letto->GetMAN_DRO(), 0);
    EXPECT_EQ(letto->GetT_COC(), 0);
    EXPECT_EQ(letto->GetQT_URINA(), 70000 & 0xFFFF);
}

TEST_F(TestDroghe, MergeLogsEveryFieldLetterForLetter)
{
    auto memorizzato = std::make_unique<TR_Vis_Test_Droghe>(tstrUpdate, db());
    auto importato = Esempio();
    // Esempio() fills five fields; these seven complete the twelve, so that every field differs
    // from the empty stored record and has to log its line.
    importato->SetT_OPI(1);
    importato->SetT_MTD(2);
    importato->SetT_MET(1);
    importato->SetT_AMP(1);
    importato->SetT_COC(2);
    importato->SetT_BUP(1);
    importato->SetFARMACI(u"nessuno"_qs);
    QStringList log;
    EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, &log), 2);
    // Compared character by character, with double blanks and uneven wording included: tidying a
    // message in the record breaks this test.
    EXPECT_EQ(log, QStringList({u"Visita - Test Droghe QtUrina modificata"_qs,
                                u"Visita - Test Droghe TestMDMA modificata"_qs,
                                u"Visita - Test Droghe TestOPI  modificata"_qs,
                                u"Visita - Test Drogh TestMTD  modificata"_qs,
                                u"Visita - Test Droghe TestMET modificata"_qs,
                                u"Visita - Test Droghe TestAMP modificata"_qs,
                                u"Visita - Test Droghe TestCOC modificata"_qs,
                                u"Visita - Test Droghe TestTHC  modificata"_qs,
                                u"Visita - Test Droghe TestBUP modificata"_qs,
                                u"Visita - Test Droghe Farmaci modificata"_qs,
                                u"Visita - Test Droghe Dichiar. modificata"_qs,
                                u"Visita - Test Droghe Mansione droghe modificata"_qs}));
    // The merge copies the values besides logging them. The second run confirms it: nothing
    // differs any more, so the result is 1 and the log stays empty.
    EXPECT_EQ(memorizzato->GetT_THC(), 2);
    EXPECT_EQ(memorizzato->GetDICHIAR(), importato->GetDICHIAR());
    log.clear();
    EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, &log), 1);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(TestDroghe, JobCategoryOfAMissingCodeIsEmpty)
{
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)"
             " VALUES (9301, 'MANSIONE DROGHE', 3, 'Conducente di mezzi pesanti', 'S');"_qs);
    auto r = Esempio();
    EXPECT_EQ(r->GetMansioneDroghe()->GetDESCRIZ(), u"Conducente di mezzi pesanti"_qs);
    // Changed after a first lookup, so the description must follow the new code and not stay at
    // the earlier one. A code without a row still yields an object, with an empty description.
    r->SetMAN_DRO(4);
    EXPECT_TRUE(r->GetMansioneDroghe()->GetDESCRIZ().isEmpty());
}

class VisMedDroghe : public test::ProvaSuArchivio
{ };

TEST_F(VisMedDroghe, CodedColumnsWriteTheirLettersAndUnansweredEmpty)
{
    TR_Vis_VisMed_Droghe r(tstrInsert, db());
    r.SetCOD_VIS(120);
    r.SetCOD_AZI(7);
    // The same number stands for a different letter in each coded column: 3 is 'R' here and 'D'
    // for ROT.
    r.SetTIP_ACC(3);
    r.SetROT(3);
    r.SetNOT_VMT(u"l'esame"_qs);
    const QStringList valori = test::ValoriScritti(r);
    // Two keys and forty-nine fields. TIP_ACC comes at index 10, after the keys and eight other
    // fields, although the XML and the merge log put it first.
    ASSERT_EQ(valori.size(), 51);
    EXPECT_EQ(valori.mid(0, 3), QStringList({u"COD_VIS=120"_qs, u"COD_AZI=7"_qs, u"PS_ACC=''"_qs}));
    EXPECT_EQ(valori[10], u"TIP_ACC='R'"_qs);
    EXPECT_TRUE(valori.contains(u"ROT='D'"_qs));
    EXPECT_TRUE(valori.contains(u"NOT_VMT='l''esame'"_qs));
    EXPECT_TRUE(valori.contains(u"SENSORI=''"_qs));
    EXPECT_TRUE(valori.contains(u"NAUSEA=''"_qs));

    ASSERT_TRUE(SalvaRecord(&r, false, false)) << r.GetUltimoErrore().toStdString();
    // Altered behind the record's back: 'p' is no letter of ROMBERG and loads as 0, while 'I' is
    // the third answer of LINGUAG.
    t.Esegui(u"UPDATE VIS_VM_DROGHE SET ROMBERG = 'p', LINGUAG = 'I' WHERE COD_VIS = 120;"_qs);
    TRL_Vis_VisMed_Droghe lista(db());
    ASSERT_TRUE(lista.CaricaPerVisita(Visita(120, 7), true));
    EXPECT_EQ(lista.GetCorrente()->GetTIP_ACC(), 3);
    EXPECT_EQ(lista.GetCorrente()->GetROMBERG(), 0);
    EXPECT_EQ(lista.GetCorrente()->GetLINGUAG(), 3);
    EXPECT_EQ(lista.GetCorrente()->GetNOT_VMT(), u"l'esame"_qs);
}

TEST_F(VisMedDroghe, MergeLogsAllFortyNineLinesWithTheReasonFirst)
{
    // The order is that of the merge, led by TipAccert, and the wording varies from line to line,
    // so the list is spelled out and not built from the column names.
    const QStringList attese = {
        u"Visita - Vis. Med. Droghe TipAccert modificata"_qs, u"Visita - Vis. Med. Droghe PsAccessi modificata"_qs,
        u"Visita - Vis. Med. Droghe PsMotivi modificata"_qs, u"Visita - Vis. Med. Droghe Ricoveri modificata"_qs,
        u"Visita - Vis. Med. AssMal Droghe modificata"_qs, u"Visita - Vis. Med. Infortuni Droghe modificata"_qs,
        u"Visita - Vis. Med. RitPat Droghe modificata"_qs, u"Visita - Vis. Med. Droghe DocSanit modificata"_qs,
        u"Visita - Vis. Med. Droghe Segnalaz modificata"_qs, u"Visita - Vis. Med. Nausea Droghe modificata"_qs,
        u"Visita - Vis. Med. Vomito Droghe modificata"_qs, u"Visita - Vis. Med. Droghe Insonnia modificata"_qs,
        u"Visita - Vis. Med. Droghe Sonnolenza modificata"_qs, u"Visita - Vis. Med. Ansia Droghe modificata"_qs,
        u"Visita - Vis. Med. Droghe Agitazione modificata"_qs, u"Visita - Vis. Med. Droghe Tabagismo modificata"_qs,
        u"Visita - Vis. Med. Sudora Droghe modificata"_qs, u"Visita - Vis. Med. Droghe Orripila modificata"_qs,
        u"Visita - Vis. Med. Droghe Appetito modificata"_qs, u"Visita - Vis. Med. TurMne Droghe modificata"_qs,
        u"Visita - Vis. Med. PerCol Droghe modificata"_qs, u"Visita - Vis. Med. IgiPer Droghe modificata"_qs,
        u"Visita - Vis. Med. Droghe ApnNott modificata"_qs, u"Visita - Vis. Med. Droghe NoteVMT modificata"_qs,
        u"Visita - Vis. Med. TerFar Droghe modificata"_qs, u"Visita - Vis. Med. PrePil Droghe modificata"_qs,
        u"Visita - Vis. Med. MucIpe Droghe modificata"_qs, u"Visita - Vis. Med. PerSet Droghe modificata"_qs,
        u"Visita - Vis. Med. Droghe Alitosi modificata"_qs, u"Visita - Vis. Med. Droghe CicNnCh modificata"_qs,
        u"Visita - Vis. Med. UstBru Droghe modificata"_qs, u"Visita - Vis. Med. Venipu Droghe modificata"_qs,
        u"Visita - Vis. Med. Tatoo Droghe modificata"_qs, u"Visita - Vis. Med. Droghe Piercing modificata"_qs,
        u"Visita - Vis. Med. SpiNev Droghe modificata"_qs, u"Visita - Vis. Med. PupRea Droghe modificata"_qs,
        u"Visita - Vis. Med. Droghe Isocori modificata"_qs, u"Visita - Vis. Med. Droghe Anisoco modificata"_qs,
        u"Visita - Vis. Med. Miosi Droghe modificata"_qs, u"Visita - Vis. Med. Droghe Midrias modificata"_qs,
        u"Visita - Vis. Med. IpeCon Droghe modificata"_qs, u"Visita - Vis. Rot Med. Droghe modificata"_qs,
        u"Visita - Vis. Med. Droghe Romberg modificata"_qs, u"Visita - Vis. Med. Droghe Linguag modificata"_qs,
        u"Visita - Vis. Med. PrInN Droghe modificata"_qs, u"Visita - Vis. Med. Marcia Droghe modificata"_qs,
        u"Visita - Vis. Med. Droghe Acromet modificata"_qs, u"Visita - Vis. Med. OrSpT Droghe modificata"_qs,
        u"Visita - Vis. Med. Droghe Sensori modificata"_qs,
    };
    // Every field set through its column to a value that differs from the empty record.
    TR_Vis_VisMed_Droghe memorizzato(tstrUpdate, db());
    // Filling the record through its column table spares naming the fields, and a column added
    // later is covered by itself: its log line will then be missing from attese and the test
    // fails.
    TR_Vis_VisMed_Droghe importato(tstrInsert, db());
    const auto &tabella = TR_Vis_VisMed_Droghe::Colonne();
    for (const auto &c : tabella.Colonne()) {
        if (c.def.chiave)
            continue;
        // Leggi takes a value in its stored form, so a coded column needs the letter of answer 1,
        // obtained from its own scrivi, and not the number. The columns that are not coded receive
        // a text.
        const Valore v = c.def.tipo == TipoColonna::Codice ? Valore(c.def.codice.scrivi(1)) : Valore(u"testo"_qs);
        tabella.Leggi(importato, c, v, nullptr);
    }
    QStringList log;
    EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, &log), 2);
    EXPECT_EQ(log, attese);
    EXPECT_EQ(memorizzato.GetINFORT(), u"testo"_qs);
    EXPECT_EQ(memorizzato.GetSENSORI(), 1);

    // One field alone: its own line.
    importato.SetROT(3);
    // The first merge made the two records equal with ROT at 1, so the 3 set above is the only
    // difference left.
    log.clear();
    EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, &log), 2);
    EXPECT_EQ(log, QStringList{u"Visita - Vis. Rot Med. Droghe modificata"_qs});
}

TEST_F(VisMedDroghe, XmlLeadsWithTheReasonAndReadsBack)
{
    // The keys are left unset because the XML does not carry them; they are given when the node is
    // read back.
    TR_Vis_VisMed_Droghe r(tstrInsert, db());
    r.SetTIP_ACC(2);
    r.SetSENSORI(2);
    r.SetPS_ACC(1);
    r.SetTER_FAR(u"nessuna"_qs);
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("visMedDroghe");
    r.ScriviXML(nodo);
    const QStringList nomi = test::NomiFigli(nodo);
    // One child for each of the fifty-one columns except the two keys.
    ASSERT_EQ(nomi.size(), 49);
    EXPECT_EQ(nomi.mid(0, 3), QStringList({u"TipAccert"_qs, u"PsAccessi"_qs, u"PsMotivi"_qs}));
    EXPECT_EQ(nomi.last(), u"Sensori"_qs);
    EXPECT_STREQ(nodo.child_value("Sensori"), "A");
    EXPECT_STREQ(nodo.child_value("TipAccert"), "E");
    auto letto = TR_Vis_VisMed_Droghe::LeggiXML(nodo, 7, 120, db());
    EXPECT_EQ(letto->GetSENSORI(), 2);
    EXPECT_EQ(letto->GetTIP_ACC(), 2);
    EXPECT_EQ(letto->GetPS_ACC(), 1);
    EXPECT_EQ(letto->GetTER_FAR(), u"nessuna"_qs);
    // The XML is as strict about case as the table: "e" is not the letter of answer 2, so the
    // reason for the examination reads as not answered.
    nodo.child("TipAccert").text().set("e");
    EXPECT_EQ(TR_Vis_VisMed_Droghe::LeggiXML(nodo, 7, 120, db())->GetTIP_ACC(), 0);
}

} // namespace

namespace {

class TestDrogheStampa : public test::StampaEsami
{
protected:
    void SetUp() override
    {
        // The base fixture has to go first: it prepares the archive into which the next statement
        // inserts. The row added is the job category 3 that Esame() refers to.
        StampaEsami::SetUp();
        t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)"
                 " VALUES (9301, 'MANSIONE DROGHE', 3, 'Conducente di mezzi pesanti', 'S');"_qs);
    }
    std::unique_ptr<TR_Vis_Test_Droghe> Esame()
    {
        // Built as an existing record of visit 120 but never saved: the prints take the answers
        // from the object and look up only what surrounds them, such as visit and employee.
        auto r = std::make_unique<TR_Vis_Test_Droghe>(tstrUpdate, db());
        r->SetCOD_VIS(120);
        r->SetCOD_AZI(7);
        r->SetQT_URINA(50);
        r->SetT_MDMA(1);
        r->SetT_COC(2);
        r->SetFARMACI(u"paracetamolo"_qs);
        r->SetMAN_DRO(3);
        return r;
    }
};

TEST_F(TestDrogheStampa, TestDocumentAgainstTheGoldenFile)
{
    QStringList righe;
    Esame()->ValoriStampa(false, righe, false);
    EXPECT_EQ(righe, Attese(u"test_droghe_stampa.txt"_qs));
}

TEST_F(TestDrogheStampa, NoQuantityNoCategoryAndTheQuickPrintsDate)
{
    auto r = Esame();
    // Zero is treated in two ways below. Quantity and category lose their lines altogether, while
    // the description of a test not done keeps its key with an empty value.
    r->SetQT_URINA(0);
    r->SetMAN_DRO(0);
    r->SetT_COC(0);
    SceltaDataStampa = TSceltaDataStampa::DataVuota;
    QStringList singola, rapida;
    // The first argument chooses the owner's town for the place, the last one the quick print.
    r->ValoriStampa(true, singola, false);
    r->ValoriStampa(true, rapida, true);
    for (const QStringList &righe : {singola, rapida}) {
        EXPECT_EQ(Valore(righe, u"qt_urina"_qs), u"<assente>"_qs);
        EXPECT_EQ(Valore(righe, u"mansioneDroghe"_qs), u"<assente>"_qs);
        EXPECT_EQ(Valore(righe, u"coc_descrizione"_qs), QString());
        EXPECT_FALSE(righe.contains(u"coc_positivo=X"_qs));
    }
    // The empty date chosen above acts on the quick print alone: the single print still carries a
    // date, while the quick one keeps just the blank and the town. The heading, in turn, appears
    // only in the quick print.
    EXPECT_EQ(Valore(singola, u"dataLuogoVisita"_qs), u"02/06/2025 Oristano"_qs);
    EXPECT_EQ(Valore(rapida, u"dataLuogoVisita"_qs), u" Oristano"_qs);
    EXPECT_EQ(Valore(rapida, u"dati_dipendente"_qs), u"Pinna Sara nato a Nuoro (NU)  il 04/05/1980"_qs);
    EXPECT_TRUE(Valore(rapida, u"intestazione"_qs).startsWith(u"Dr. Studio Medico Deidda\r\n"_qs));
    EXPECT_EQ(Valore(singola, u"intestazione"_qs), u"<assente>"_qs);

    // A visit gone: no visit, employee or time.
    r->SetCOD_VIS(999);
    QStringList senza;
    r->ValoriStampa(false, senza, false);
    // The date line disappears, but the time keeps its key without a value and the signature is
    // reduced to its title.
    EXPECT_EQ(Valore(senza, u"data_visita"_qs), u"<assente>"_qs);
    EXPECT_EQ(Valore(senza, u"ora_visita"_qs), QString());
    EXPECT_EQ(Valore(senza, u"firmadottore"_qs), u"Dr. "_qs);
}

TEST_F(TestDrogheStampa, ConsentRecordCarriesTheLongTextAndThePlaceAndDate)
{
    auto r = Esame();
    QStringList righe;
    r->ValoriStampaVerbale(false, righe, false);
    // This document adds the residence to the birth text, where the test document above stops at
    // the birth date.
    EXPECT_EQ(Valore(righe, u"dati_dipendente"_qs),
              u"Pinna Sara nato a Nuoro (NU)  il 04/05/1980 residente a Quartu (CA) in Via Roma 3"_qs);
    EXPECT_EQ(Valore(righe, u"codice_dipendente"_qs), u"50"_qs);
    EXPECT_EQ(Valore(righe, u"cap_residenza_dipendente"_qs), u"09045"_qs);
    EXPECT_EQ(Valore(righe, u"firmadottore"_qs), u"Dr. Rossi Anna"_qs);
    // With false the town is that of the employee's workplace; the print further down passes true
    // and gets the owner's town instead.
    EXPECT_EQ(righe.last(), u"datiStampa=Macomer lì 02/06/2025"_qs);
    righe.clear();
    // The quick print now takes the day of the visit itself, which the fixture's visit has as 15
    // March 2024.
    SceltaDataStampa = TSceltaDataStampa::DataVisitaMedica;
    r->ValoriStampaVerbale(true, righe, true);
    EXPECT_EQ(Valore(righe, u"datiStampa"_qs), u"Oristano lì 15/03/2024"_qs);
}

} // namespace

namespace {

class VisMedDrogheStampa : public test::StampaEsami
{ };

TEST_F(VisMedDrogheStampa, UnansweredItemsTickNothingAndThePlaceIsTheSite)
{
    TR_Vis_VisMed_Droghe r(tstrUpdate, db());
    r.SetCOD_VIS(120);
    r.SetCOD_AZI(7);
    QStringList righe;
    r.ValoriStampa(false, righe);
    // The free texts and the yes/no texts print their keys even when empty, whereas the ticked
    // boxes print nothing. Since the company's name follows directly at index 10, no box was
    // ticked in between.
    EXPECT_EQ(righe.mid(0, 8), QStringList({u"ps_accessi="_qs, u"ps_motivi="_qs, u"ricoveri="_qs,
                                            u"assenze_malattia="_qs, u"infortuni="_qs, u"ritiro_patente="_qs,
                                            u"documentazione_sanitaria="_qs, u"segnalazioni="_qs}));
    EXPECT_EQ(righe.mid(8, 2), QStringList({u"note_vmt="_qs, u"terapie_psicofarmacologiche="_qs}));
    EXPECT_EQ(righe[10], u"nome_azienda=Trasporti Sardi"_qs);
    EXPECT_EQ(Valore(righe, u"luogo_visita"_qs), u"Macomer (NU) Via Stazione 8"_qs);
    EXPECT_EQ(righe.last(), u"firmadottore=Dr. Rossi Anna"_qs);

    // PS_ACC is printed as a word, 2 giving No, while the other answers become a marked key chosen
    // by their number. VOMITO stays unanswered to show that neither of its boxes is marked.
    r.SetTIP_ACC(4);
    r.SetPS_ACC(2);
    r.SetNAUSEA(2);
    r.SetUST_BRU(1);
    r.SetROMBERG(2);
    r.SetSENSORI(1);
    // Cleared so that the checks by position look at this print alone.
    righe.clear();
    r.ValoriStampa(true, righe);
    // The reason for the examination, when given, comes before the texts and moves them down by
    // one, so ps_accessi is now at index 1.
    EXPECT_EQ(righe.first(), u"tipoaccertamento_dopo_incidente=X"_qs);
    EXPECT_EQ(righe[1], u"ps_accessi=No"_qs);
    EXPECT_TRUE(righe.contains(u"nausea_no=X"_qs));
    EXPECT_FALSE(righe.contains(u"vomito_no=X"_qs));
    EXPECT_TRUE(righe.contains(u"usionibruciature_si=X"_qs));
    EXPECT_TRUE(righe.contains(u"romberg_posistivo=X"_qs));
    EXPECT_TRUE(righe.contains(u"sensorio_integro=X"_qs));
    EXPECT_EQ(Valore(righe, u"luogo_visita"_qs), u"Oristano"_qs);

    // An employee without a department: no place.
    t.Esegui(u"UPDATE DIPENDENTI SET COD_REP = 0 WHERE COD_DIP = 50;"_qs);
    // The record is unchanged; only the employee's row lost its department. With false the place
    // is derived through it, so its line goes, while the employee's own data must still be
    // printed.
    righe.clear();
    r.ValoriStampa(false, righe);
    EXPECT_EQ(Valore(righe, u"luogo_visita"_qs), u"<assente>"_qs);
    EXPECT_NE(Valore(righe, u"dati_dipendente"_qs), u"<assente>"_qs);
}

} // namespace
