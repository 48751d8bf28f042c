/*
 * Checks the VIS_SPIRO record through its written values, its XML form and the merge of an
 * imported copy into a stored one. The outcome is held as a numeric code but travels in XML as the
 * description found in TABELLE, so reading XML can add an entry there; the tests count the entries
 * before and after to catch that. Each test starts from the same example record and changes only
 * what it is about.
 */
#include "records/exams/vis_spiro.h"

#include "tests/support/databasetemporaneo.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class Spiro : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // Entry 3 ties the code used by the example record to the description expected in its XML.
        t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)"
                 " VALUES (9300, 'SPIROMETRIA', 3, 'Deficit ostruttivo lieve', 'S');"_qs);
    }
    qint64 VociSpirometria() { return t.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'SPIROMETRIA'"_qs).toInt64(); }
    std::unique_ptr<TR_Vis_Spiro> Esempio()
    {
        auto r = std::make_unique<TR_Vis_Spiro>(tstrInsert, db());
        r->SetCOD_VIS(120);
        r->SetCOD_AZI(7);
        r->SetFVC_M(u"4.12"_qs);
        r->SetESITO(3);
        r->SetALTEZZA(178);
        r->SetPESO(80);
        return r;
    }
};

TEST_F(Spiro, ValuesInColumnOrderCutToSixAndClearedAlone)
{
    auto r = Esempio();
    // The expected list follows column order, with the visit code first and the company last.
    // Measurements left unset appear as empty text.
    QStringList attese{u"COD_VIS=120"_qs, u"M_FVC_M=''"_qs, u"M_FVC_T=''"_qs, u"M_FEV1_M=''"_qs, u"M_FEV1_T=''"_qs,
                       u"FVC_M='4.12'"_qs};
    for (const char *c : {"FVC_T", "FEV1_FVC_M", "FEV1_FVC_T", "PEF_M", "PEF_T", "PEF_2575_M", "PEF_2575_T", "FEF_25_M",
                          "FEF_25_T", "FEF_50_M", "FEF_50_T", "FEF_75_M", "FEF_75_T"})
        attese << QString::fromLatin1(c) + u"=''"_qs;
    attese << u"ESITO=3"_qs << u"ALTEZZA=178"_qs << u"PESO=80"_qs << u"COD_AZI=7"_qs;
    EXPECT_EQ(test::ValoriScritti(*r), attese);

    r->SetFVC_T(u"123.456"_qs);
    // The seven characters are cut to six, not rounded: rounding would give 123.46.
    EXPECT_EQ(r->GetFVC_T(), u"123.45"_qs);
    // Fills the last measurement column too, so the clearing below is seen to reach the end of the
    // list.
    r->SetFEF_75_T(u"9"_qs);
    r->PulisciValori();
    EXPECT_TRUE(r->GetFVC_M().isEmpty());
    EXPECT_TRUE(r->GetFVC_T().isEmpty());
    EXPECT_TRUE(r->GetFEF_75_T().isEmpty());
    // PulisciValori empties the measurements alone; outcome, height and weight stay as they were.
    EXPECT_EQ(r->GetESITO(), 3);
    EXPECT_EQ(r->GetALTEZZA(), 178);
    EXPECT_EQ(r->GetPESO(), 80);

    ASSERT_TRUE(SalvaRecord(r.get(), false, false)) << r->GetUltimoErrore().toStdString();
    TRL_Vis_Spiro lista(db());
    TFiltroVisita f;
    f.SetCodice(120);
    ASSERT_TRUE(lista.CaricaPerVisita(f, true));
    EXPECT_EQ(test::ValoriScritti(*lista.GetCorrente()), test::ValoriScritti(*r));
}

TEST_F(Spiro, XmlCarriesTheOutcomeByDescription)
{
    auto r = Esempio();
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("spirometria");
    r->ScriviXML(nodo);
    QStringList nomi;
    for (const pugi::xml_node f : nodo.children())
        nomi << QString::fromUtf8(f.name());
    // The 21 children are 18 measurements followed by outcome, height and weight, hence mid(18)
    // below. Visit and company codes are not written.
    ASSERT_EQ(nomi.size(), 21);
    EXPECT_EQ(nomi.first(), u"M_FVC_M"_qs);
    EXPECT_EQ(nomi.mid(18), QStringList({u"Esito"_qs, u"Altezza"_qs, u"Peso"_qs}));
    EXPECT_STREQ(nodo.child_value("Esito"), "Deficit ostruttivo lieve");
    EXPECT_STREQ(nodo.child_value("FVC_M"), "4.12");

    const qint64 voci = VociSpirometria();
    // Company and visit come from the arguments, not from the XML, so the record belongs to visit
    // 121 although its source had 120.
    auto letto = TR_Vis_Spiro::LeggiXML(nodo, 7, 121, db());
    EXPECT_EQ(letto->GetESITO(), 3);
    EXPECT_EQ(letto->GetCOD_VIS(), 121);
    // The result is 1 when nothing differs and 2 when something does. Visits 121 and 120 do not
    // count as a difference.
    EXPECT_EQ(letto->ConfrontaImportazione(*r, nullptr), 1);
    EXPECT_EQ(VociSpirometria(), voci);

    // An outcome this archive lacks is added once, case not counting when found again.
    nodo.child("Esito").text().set("Restrittivo");
    // The new entry gets a code above the existing 3.
    EXPECT_GT(TR_Vis_Spiro::LeggiXML(nodo, 7, 121, db())->GetESITO(), 3);
    nodo.child("Esito").text().set("RESTRITTIVO");
    const int nuovo = TR_Vis_Spiro::LeggiXML(nodo, 7, 121, db())->GetESITO();
    EXPECT_GT(nuovo, 3);
    // Two readings with different case leave one added entry in total.
    EXPECT_EQ(VociSpirometria(), voci + 1);

    // An outcome no entry has writes an empty element, which reads as 0 and adds nothing.
    r->SetESITO(99);
    pugi::xml_node vuoto = doc.append_child("spirometria");
    r->ScriviXML(vuoto);
    EXPECT_STREQ(vuoto.child_value("Esito"), "");
    // Height is a whole number, so the text "1,78" is not accepted and reads as 0.
    vuoto.child("Altezza").text().set("1,78");
    auto daVuoto = TR_Vis_Spiro::LeggiXML(vuoto, 7, 121, db());
    EXPECT_EQ(daVuoto->GetESITO(), 0);
    EXPECT_EQ(daVuoto->GetALTEZZA(), 0);
    EXPECT_EQ(VociSpirometria(), voci + 1);
}

TEST_F(Spiro, ComparisonLogsTheSpirometryLines)
{
    auto memorizzato = Esempio();
    auto importato = Esempio();
    QStringList log;
    EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, &log), 1);
    EXPECT_TRUE(log.isEmpty());
    importato->SetPESO(82);
    EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, &log), 2);
    EXPECT_EQ(log, QStringList({u"Visita - Spiro Peso modificata"_qs}));
    // The comparison also merges: the imported 82 has replaced the stored 80.
    EXPECT_EQ(memorizzato->GetPESO(), 82);
    importato->SetFEV1_FVC_M(u"81"_qs);
    log.clear();
    // Weight was merged by the previous call and no longer differs, so only the newly changed
    // ratio is logged.
    EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, &log), 2);
    EXPECT_EQ(log, QStringList({u"Visita - Spiro FEV1_FVC_M modificata"_qs}));
}

} // namespace
