/*
 * Checks the allergies and carcinogens recorded for a visit, as single records and as lists. The
 * tests follow a record from its setters to the written columns, the database, XML and the merge
 * with an imported copy. Codes are resolved to descriptions through lookup tables that the fixture
 * fills first, and XML carries descriptions for allergies and units but the bare code for a
 * carcinogen. Lists tell "nothing found" from a refusal by their error text: both return false,
 * and the refusal leaves a message.
 */
#include "records/employee_visit/vis_allergie.h"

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
using test::kVisita;
// Codes of the two ALLERGIE entries inserted by kVociAllergie; they must stay in step with that
// SQL.
constexpr int kPolline = 1;
constexpr int kNichel = 2;

// Benzene, code 7, is the one substance inserted here. The tests also use codes 8, 12 and 99,
// which get no row from this script.
const QString kVociAllergie = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9300, 'ALLERGIE', 1, 'POLLINE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9301, 'ALLERGIE', 2, 'NICHEL', 'S');
INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (7, 'Benzene', '71-43-2');
)SQL"_qs;

using test::kLungo;

// Baseline carcinogen for the tests. Its codes are written as UMI_RIS=4 and UMI_TEM=3, which read
// back as "dB(A)" and "ORE"; a change here also changes the expected column and XML lists.
void RiempiCancerogeno(TR_Vis_Cancerogeni &c)
{
    c.SetCOD_VIS(kVisita);
    c.SetCOD_AZI(kAzienda);
    c.SetCOD_SOS(7);
    c.SetTIP_SOS(3);
    c.SetUMI_RIS(test::kUnitaDecibel);
    c.SetVAL_RIS(u"85"_qs);
    c.SetUMI_TEM(test::kUnitaOre);
    c.SetVAL_TEM(8);
}

// Adds the lookup rows before a test body runs, so that codes 1, 2 and 7 have a description.
class VisAllergie : public test::DipendentiVisiteTest
{
protected:
    void SetUp() override { t.Esegui(kVociAllergie); }
};

TEST_F(VisAllergie, EachRecordFillsInItsOrderAndMakesTheRoundTrip)
{
    TR_Vis_Allergia a(tstrInsert, db());
    a.SetCOD_VIS(kVisita);
    a.SetCOD_AZI(kAzienda);
    a.SetCOD_ALL(kNichel);
    a.SetNOT_ALL(u"orologio d'acciaio"_qs);
    TR_Vis_Cancerogeni c(tstrInsert, db());
    RiempiCancerogeno(c);
    // The columns come out in the record's own order, not in that of the setters: COD_AZI is set
    // second but written third. The apostrophe in the note is doubled for SQL.
    EXPECT_EQ(test::ValoriScritti(a),
              (QStringList{u"COD_VIS=51"_qs, u"COD_ALL=2"_qs, u"COD_AZI=1"_qs, u"NOT_ALL='orologio d''acciaio'"_qs}));
    EXPECT_EQ(test::ValoriScritti(c),
              (QStringList{u"COD_VIS=51"_qs, u"COD_SOS=7"_qs, u"TIP_SOS=3"_qs, u"UMI_RIS=4"_qs, u"VAL_RIS='85'"_qs,
                           u"UMI_TEM=3"_qs, u"VAL_TEM=8"_qs, u"COD_AZI=1"_qs}));

    // Texts over their widths are cut by the setters, so the database takes them.
    const std::vector<test::CasoSalvataggio> casi = {
        test::CasoDi<TR_Vis_Allergia, TRL_Vis_Allergie>(
            "TR_Vis_Allergia", u"VIS_ALLERGIE"_qs,
            [](TR_Vis_Allergia &r) {
                r.SetCOD_VIS(kVisita);
                r.SetCOD_AZI(kAzienda);
                r.SetCOD_ALL(kPolline);
                r.SetNOT_ALL(kLungo);
            },
            [](TR_Vis_Allergia &r) { r.SetNOT_ALL(u"stagionale"_qs); },
            [](TRL_Vis_Allergie &l, const TR_Vis_Allergia &r) {
                return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
            }),
        test::CasoDi<TR_Vis_Cancerogeni, TRL_Vis_Cancerogeni>(
            "TR_Vis_Cancerogeni", u"VIS_CANCEROGENI"_qs,
            [](TR_Vis_Cancerogeni &r) {
                RiempiCancerogeno(r);
                r.SetVAL_RIS(kLungo);
            },
            [](TR_Vis_Cancerogeni &r) {
                r.SetTIP_SOS(1);
                // VAL_RIS is text, so a value with a decimal comma and a unit has to come back
                // unchanged.
                r.SetVAL_RIS(u"0,5 ppm"_qs);
                r.SetVAL_TEM(0);
            },
            [](TRL_Vis_Cancerogeni &l, const TR_Vis_Cancerogeni &r) {
                return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
            }),
    };
    for (const test::CasoSalvataggio &caso : casi)
        test::ProvaSalvataggio(caso, t, db());
    EXPECT_EQ(TR_Vis_Allergia(tstrInsert, db()).GetChiavi().size(), 3u);
    a.SetNOT_ALL(kLungo);
    // The setter itself cuts the text, so the getter shows the shortened value before any save.
    EXPECT_EQ(a.GetNOT_ALL().size(), TR_Vis_Allergia::LunghezzaNOT_ALL);
    // Eleven digits go in and the first ten remain.
    c.SetVAL_RIS(u"12345678901"_qs);
    EXPECT_EQ(c.GetVAL_RIS(), u"1234567890"_qs);
}

TEST_F(VisAllergie, LoadsByKeyFindsInTheListAndDeletesTheVisitInOneStatement)
{
    // Two rows belong to visit 51 of company 1. The other two share just the visit number or just
    // the company with them, so a condition that forgets either column takes a row too many.
    t.Esegui(uR"SQL(
INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL, NOT_ALL) VALUES (51, 1, 1, 'a');
INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL, NOT_ALL) VALUES (51, 1, 2, 'b');
INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL, NOT_ALL) VALUES (51, 2, 1, 'altra azienda');
INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL, NOT_ALL) VALUES (52, 1, 1, 'altra visita');
)SQL"_qs);
    TRL_Vis_Allergie lista(db());
    TFiltroVisitaAllergia chiave;
    // The filter holds the visit twice: the load uses the value from SetCodice, while Trova uses
    // the one from SetCOD_VIS further down.
    chiave.SetCodice(kVisita);
    chiave.SetCOD_AZI(kAzienda);
    // With true the load wants exactly one row. Visit and company match two, so it returns false
    // and leaves the list empty; with false both rows load.
    EXPECT_FALSE(lista.CaricaPerChiave(chiave, true)); // both allergies of the visit
    EXPECT_EQ(lista.Conta(), 0);
    ASSERT_TRUE(lista.CaricaPerChiave(chiave, false));
    EXPECT_EQ(lista.Conta(), 2);
    chiave.SetCOD_ALL(kNichel);
    ASSERT_TRUE(lista.CaricaPerChiave(chiave, true));
    EXPECT_EQ(lista.GetCorrente()->GetNOT_ALL(), u"b"_qs);

    ASSERT_TRUE(lista.CaricaPerVisita(PerVisita(kVisita, kAzienda), false));
    // Trova reads the filter's own visit, not its code.
    EXPECT_EQ(lista.Trova(chiave), nullptr);
    // A search that fails leaves the list at its end, so there is no current row to use by
    // mistake.
    EXPECT_TRUE(lista.Fine());
    chiave.SetCOD_VIS(kVisita);
    TR_Vis_Allergia *trovata = lista.Trova(chiave);
    ASSERT_NE(trovata, nullptr);
    EXPECT_EQ(trovata->GetNOT_ALL(), u"b"_qs);
    // A search that succeeds makes the found row the current one.
    EXPECT_EQ(lista.GetCorrente(), trovata);

    // The loaded row is updated and deleted by its own key.
    trovata->SetNOT_ALL(u"bigiotteria"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(trovata, false, false), trovata);
    EXPECT_EQ(
        t.Scalare(u"SELECT NOT_ALL FROM VIS_ALLERGIE WHERE COD_VIS = 51 AND COD_AZI = 1 AND COD_ALL = 2"_qs).toString(),
        u"bigiotteria"_qs);
    // The visit's other allergy keeps its note, so the update was bound by the allergy code as
    // well as by visit and company.
    EXPECT_EQ(
        t.Scalare(u"SELECT NOT_ALL FROM VIS_ALLERGIE WHERE COD_VIS = 51 AND COD_AZI = 1 AND COD_ALL = 1"_qs).toString(),
        u"a"_qs);
    // The state is set to delete before Cancella is called; one row goes and three of the four
    // remain.
    trovata->SetStato(tstrDelete);
    VORKAN_ASSERT_OK(trovata->Cancella(), trovata);
    EXPECT_EQ(t.Conta(u"VIS_ALLERGIE"_qs), 3);

    // Without the company nothing goes; with it only that visit's rows of that company.
    EXPECT_FALSE(lista.CancellaPerVisita(PerVisita(kVisita, 0)));
    // A refusal leaves an error text. The later call that finds nothing to delete also returns
    // false, but with the text empty.
    EXPECT_FALSE(lista.GetUltimoErrore().isEmpty());
    EXPECT_EQ(t.Conta(u"VIS_ALLERGIE"_qs), 3);
    VORKAN_EXPECT_OK(lista.CancellaPerVisita(PerVisita(kVisita, kAzienda)), lista);
    // Three rows become two: the remaining row of visit 51 in company 1 goes, and company 2's row
    // and visit 52's stay.
    EXPECT_EQ(t.Conta(u"VIS_ALLERGIE"_qs), 2);
    EXPECT_FALSE(lista.CancellaPerVisita(PerVisita(kVisita, kAzienda))); // none left
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());

    // The carcinogens' list deletes the same way.
    t.Esegui(u"INSERT INTO VIS_CANCEROGENI (COD_VIS, COD_AZI, COD_SOS) VALUES (51, 1, 7);"
             "INSERT INTO VIS_CANCEROGENI (COD_VIS, COD_AZI, COD_SOS) VALUES (51, 1, 8);"
             "INSERT INTO VIS_CANCEROGENI (COD_VIS, COD_AZI, COD_SOS) VALUES (51, 2, 7);"_qs);
    TRL_Vis_Cancerogeni cancerogeni(db());
    TFiltroVisitaCancerogeni agente;
    agente.SetCodice(kVisita);
    agente.SetCOD_AZI(kAzienda);
    agente.SetCOD_SOS(8);
    // The visit has agents 7 and 8, and the agent code narrows the match to the one row that true
    // requires.
    ASSERT_TRUE(cancerogeni.CaricaPerChiave(agente, true));
    agente.SetCOD_VIS(kVisita);
    EXPECT_EQ(cancerogeni.Trova(agente), cancerogeni.Elemento(0));
    VORKAN_EXPECT_OK(cancerogeni.CancellaPerVisita(PerVisita(kVisita, kAzienda)), cancerogeni);
    EXPECT_EQ(t.Conta(u"VIS_CANCEROGENI"_qs), 1);
}

// GetCancerogeno must follow the current code. When nothing matches it still returns an object,
// with code 0 and empty texts, so callers can read it without a null check.
TEST_F(VisAllergie, TheAgentLookupIsEmptyForACodeTheArchiveLacks)
{
    TR_Vis_Cancerogeni c(tstrInsert, db());
    RiempiCancerogeno(c);
    EXPECT_EQ(c.GetCancerogeno()->GetDESCRIZ(), u"Benzene"_qs);
    EXPECT_EQ(c.GetCancerogeno()->GetCAS(), u"71-43-2"_qs);
    EXPECT_EQ(c.GetUnitaMisuraRischio()->GetDESCRIZ(), u"dB(A)"_qs);
    EXPECT_EQ(c.GetUnitaMisuraTempo()->GetDESCRIZ(), u"ORE"_qs);
    // Not the agent read before.
    c.SetCOD_SOS(99);
    EXPECT_EQ(c.GetCancerogeno()->GetCOD_SOS(), 0);
    EXPECT_TRUE(c.GetCancerogeno()->GetDESCRIZ().isEmpty());
    EXPECT_TRUE(c.GetCancerogeno()->GetCAS().isEmpty());
    // Code 0 with a single substance in the table finds nothing either.
    c.SetCOD_SOS(0);
    EXPECT_TRUE(c.GetCancerogeno()->GetDESCRIZ().isEmpty());

    TR_Vis_Allergia a(tstrUpdate, db());
    a.SetCOD_ALL(kPolline);
    EXPECT_EQ(a.GetAllergia()->GetDESCRIZ(), u"POLLINE"_qs);
}

using VisAllergieXml = test::InOgniLocale<VisAllergie>;
// The XML test is parameterised, so the same texts and numbers are expected for each parameter,
// including "2,5", which has to read as 0.
VORKAN_IN_OGNI_LOCALE(VisAllergieXml);

TEST_P(VisAllergieXml, ChildrenInOrderAndReadBackByAnotherArchive)
{
    TR_Vis_Allergia a(tstrUpdate, db());
    a.SetCOD_VIS(kVisita);
    a.SetCOD_AZI(kAzienda);
    a.SetCOD_ALL(kNichel);
    a.SetNOT_ALL(u"orecchini"_qs);
    TR_Vis_Cancerogeni c(tstrUpdate, db());
    RiempiCancerogeno(c);
    c.SetCOD_SOS(12); // a code only this archive might know
    pugi::xml_document doc;
    pugi::xml_node allergia = doc.append_child("allergia");
    pugi::xml_node cancerogeni = doc.append_child("cancerogeni");
    VORKAN_ASSERT_OK(a.ScriviXML(allergia), a);
    VORKAN_ASSERT_OK(c.ScriviXML(cancerogeni), c);
    // Neither visit nor company is written to the XML; the reader gets them as arguments. The
    // allergy goes out as its description because its code may differ in another archive.
    EXPECT_EQ(Figli(allergia), (QStringList{u"descrizione=NICHEL"_qs, u"note=orecchini"_qs}));
    EXPECT_EQ(Figli(cancerogeni),
              (QStringList{u"CodSos=12"_qs, u"TipSos=3"_qs, u"UMiRis=dB(A)"_qs, u"ValRis=85"_qs, u"UMiTem=ORE"_qs,
                           u"ValTem=8"_qs}));

    // The other archive knows the unit of time under another code and lacks the rest.
    test::ArchivioDiTest altro;
    // Hours have code 8 here and code 3 in the archive that wrote the XML, so copying the code
    // instead of looking up "ORE" would show.
    altro.Esegui(
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9400, 'UNITA MISURA TEMPO', 8, 'ORE', 'S');"_qs);
    // The arguments 3 and 40 become the company and the visit of the new record, replacing the 1
    // and 51 it was written from.
    auto la = TR_Vis_Allergia::LeggiXML(allergia, 3, 40, &altro.db());
    EXPECT_TRUE(la->GetUltimoErrore().isEmpty()) << la->GetUltimoErrore().toStdString();
    EXPECT_EQ(la->GetStato(), tstrInsert);
    EXPECT_EQ(la->GetCOD_AZI(), 3);
    EXPECT_EQ(la->GetCOD_VIS(), 40);
    EXPECT_EQ(la->GetNOT_ALL(), u"orecchini"_qs);
    EXPECT_EQ(la->GetAllergia()->GetDESCRIZ(), u"NICHEL"_qs); // added
    auto lc = TR_Vis_Cancerogeni::LeggiXML(cancerogeni, 3, 40, &altro.db());
    EXPECT_TRUE(lc->GetUltimoErrore().isEmpty()) << lc->GetUltimoErrore().toStdString();
    // The text "ORE" was matched to this archive's own entry, so the code is 8 and not the
    // writer's 3.
    EXPECT_EQ(lc->GetUMI_TEM(), 8);
    EXPECT_EQ(lc->GetUnitaMisuraRischio()->GetDESCRIZ(), u"dB(A)"_qs);
    EXPECT_EQ(lc->GetTIP_SOS(), 3);
    EXPECT_EQ(lc->GetVAL_TEM(), 8);
    // The agent is stored by its code even though this archive has no such substance.
    EXPECT_EQ(lc->GetCOD_SOS(), 12);
    VORKAN_ASSERT_OK(SalvaRecord(lc.get(), false, false), lc);
    EXPECT_EQ(altro.Scalare(u"SELECT COD_SOS FROM VIS_CANCEROGENI WHERE COD_VIS = 40 AND COD_AZI = 3"_qs).toInt(), 12);
    EXPECT_TRUE(lc->GetCancerogeno()->GetDESCRIZ().isEmpty());

    // Bad numbers read as 0, a long value is cut, missing children are empty.
    pugi::xml_node guasto = doc.append_child("cancerogeni");
    // CodSos and ValTem hold words, and TipSos a decimal with a comma. The last reads as 0, not as
    // 2, because the whole text has to be an integer.
    guasto.append_child("CodSos").text().set("sette");
    guasto.append_child("TipSos").text().set("2,5");
    guasto.append_child("ValRis").text().set("123456789012");
    guasto.append_child("ValTem").text().set("otto");
    auto lg = TR_Vis_Cancerogeni::LeggiXML(guasto, 3, 41, &altro.db());
    EXPECT_EQ(lg->GetCOD_SOS(), 0);
    EXPECT_EQ(lg->GetTIP_SOS(), 0);
    EXPECT_EQ(lg->GetVAL_RIS(), u"1234567890"_qs);
    EXPECT_EQ(lg->GetVAL_TEM(), 0);
    // There is no UMiRis child, and the unit code stays 0.
    EXPECT_EQ(lg->GetUMI_RIS(), 0);
    // pugixml returns a null node for a missing child; the reader still has to return a record,
    // with code 0.
    EXPECT_EQ(TR_Vis_Allergia::LeggiXML(doc.child("manca"), 3, 41, &altro.db())->GetCOD_ALL(), 0);
}

TEST_F(VisAllergie, MergeLinesAndAnotherAgentIsAnotherRow)
{
    // A case changes one field of the imported copy and names the one log line expected. For
    // ValRis the change is a single trailing space, so the comparison does not trim.
    const struct {
        const char *riga;
        std::function<void(TR_Vis_Cancerogeni &)> cambia;
    } casi[] = {
        {"Visita - TipSos modificata", [](auto &c) { c.SetTIP_SOS(1); }},
        {"Visita - UMiRis modificata", [](auto &c) { c.SetUMI_RIS(9); }},
        {"Visita - ValRis modificata", [](auto &c) { c.SetVAL_RIS(u"85 "_qs); }},
        {"Visita - UMiTem modificata", [](auto &c) { c.SetUMI_TEM(9); }},
        {"Visita - ValTem modificata", [](auto &c) { c.SetVAL_TEM(4); }},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.riga);
        TR_Vis_Cancerogeni memorizzato(tstrUpdate, db());
        TR_Vis_Cancerogeni importato(tstrInsert, db());
        RiempiCancerogeno(memorizzato);
        RiempiCancerogeno(importato);
        QStringList log;
        // The result is 1 when nothing was taken over and 2 when the stored record changed. The
        // copies are still equal here, and the log must stay empty for the later comparison with
        // one line to hold.
        EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, &log), 1);
        caso.cambia(importato);
        EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, &log), 2);
        EXPECT_EQ(log, QStringList{QString::fromUtf8(caso.riga)});
        // After the merge both write the same columns, so the stored record took the imported
        // value and did not just report it.
        EXPECT_EQ(test::ValoriScritti(memorizzato), test::ValoriScritti(importato));
    }

    // Another agent: nothing compared, nothing taken, however much else differs.
    TR_Vis_Cancerogeni memorizzato(tstrUpdate, db());
    RiempiCancerogeno(memorizzato);
    TR_Vis_Cancerogeni altro(tstrInsert, db());
    // Apart from the code this record keeps its defaults, so type, value and units differ too.
    // None of them may reach the stored record, since another agent counts as another row.
    altro.SetCOD_SOS(8);
    QStringList log;
    EXPECT_EQ(memorizzato.ConfrontaImportazione(altro, &log), 1);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(memorizzato.GetTIP_SOS(), 3);
    EXPECT_EQ(memorizzato.GetVAL_RIS(), u"85"_qs);

    // Allergies: the allergy, then the notes, each with its line; no log is no failure.
    TR_Vis_Allergia a(tstrUpdate, db());
    a.SetCOD_ALL(kPolline);
    a.SetNOT_ALL(u"primavera"_qs);
    TR_Vis_Allergia b(tstrInsert, db());
    b.SetCOD_ALL(kNichel);
    // The notes differ in their first letter's case alone, which is enough to count as a change.
    b.SetNOT_ALL(u"Primavera"_qs);
    log.clear();
    EXPECT_EQ(a.ConfrontaImportazione(b, &log), 2);
    EXPECT_EQ(log,
              (QStringList{u"Visita - Allergie - Allergia modificata"_qs,
                           u"Visita - Allergie - Note allergia modificate"_qs}));
    // Unlike a carcinogen's agent, a different allergy code is taken over into the stored record.
    EXPECT_EQ(a.GetCOD_ALL(), kNichel);
    EXPECT_EQ(a.GetNOT_ALL(), u"Primavera"_qs);
    // The first merge made the two records equal, so this one returns 1.
    EXPECT_EQ(a.ConfrontaImportazione(b, nullptr), 1);
}

} // namespace
