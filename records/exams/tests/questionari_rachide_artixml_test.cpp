// The XML of the spine and upper-limb records: the three spine elements that carry each
// other's columns, missing elements read as not answered, the first of two children, the
// order of the children, and the elements that stop a read.
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_rachide.h"

#include "records/exams/tests/questionariditest.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <functional>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// The spine element with the given children (name, text) in that order.
std::unique_ptr<TR_Vis_Rachide> LeggiRachide(std::initializer_list<std::pair<const char *, const char *>> figli,
                                             QString &errore, int azienda = 1, int visita = 2)
{
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("visRachide");
    // Children are appended, never replaced, so a name given twice makes two elements.
    for (const auto &[nome, testo] : figli)
        nodo.append_child(nome).text().set(testo);
    // A failed read returns null and leaves the reason in errore. The document ends with this
    // call, so a record must not depend on its nodes.
    return TR_Vis_Rachide::LeggiXML(nodo, azienda, visita, nullptr, errore);
}

// A missing child and an empty one both give an empty string.
QString Testo(const pugi::xml_node &nodo, const char *figlio) { return QString::fromUtf8(nodo.child(figlio).text().get()); }

TEST(RachideXml, SwappedElementsCarryTheAnswersTheyName)
{
    TR_Vis_Rachide r(tstrUpdate);
    r.SetLOR_LOM(2); // cervical hyperlordosis
    r.SetPR_PA_D(3); // lumbar flattened
    r.SetLOR_CER(1); // painful palpation
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("visRachide");
    r.ScriviXML(nodo);
    // Each answer leaves under another column's name: LOR_LOM 2 is written as "I" in LOR_CER,
    // PR_PA_D 3 as "A" in LOR_LOM, and LOR_CER 1 as "S" in PR_PA_D.
    EXPECT_EQ(Testo(nodo, "LOR_CER"), u"I"_qs);
    EXPECT_EQ(Testo(nodo, "LOR_LOM"), u"A"_qs);
    EXPECT_EQ(Testo(nodo, "PR_PA_D"), u"S"_qs);
    QString errore;
    // The company and the visit come from the arguments, not from the XML. Reading back must undo
    // the exchange, so a change to the writing or the reading side alone fails the checks below.
    const auto letto = TR_Vis_Rachide::LeggiXML(nodo, 7, 55, nullptr, errore);
    ASSERT_TRUE(letto) << errore.toStdString();
    EXPECT_EQ(letto->LOR_LOM, 2);
    EXPECT_EQ(letto->PR_PA_D, 3);
    EXPECT_EQ(letto->LOR_CER, 1);
    EXPECT_EQ(letto->GetCOD_AZI(), 7);
    EXPECT_EQ(letto->GetCOD_VIS(), 55);
}

// A read assigns every column: what is missing is not answered, not a new record's default.
TEST(RachideXml, MissingElementsReadAsNotAnswered)
{
    QString errore;
    const auto letto = LeggiRachide({{"OBESITA", "P"}}, errore);
    ASSERT_TRUE(letto) << errore.toStdString();
    // The expected record starts with a new record's defaults, and the loop then overwrites each
    // non-key column by reading an empty value into it, which is what a missing element should
    // amount to.
    TR_Vis_Rachide vuoto(tstrInsert);
    for (const auto &c : TR_Vis_Rachide::Colonne().Colonne())
        if (!c.def.chiave)
            TabellaColonne<TR_Vis_Rachide>::Leggi(vuoto, c, Valore(), nullptr);
    // Set after the loop, which would otherwise wipe it. 3 is the code of the letter "P" given in
    // the XML.
    vuoto.SetOBESITA(3);
    vuoto.SetCOD_AZI(1);
    vuoto.SetCOD_VIS(2);
    EXPECT_EQ(test::ValoriColonne(*letto, TR_Vis_Rachide::Colonne()),
              test::ValoriColonne(vuoto, TR_Vis_Rachide::Colonne()));
    // A new record stores 'N' here, so 0 shows that the default did not survive the read.
    EXPECT_EQ(letto->LOR_LOM, 0);
    EXPECT_EQ(letto->SPO_PRE, 0);
    EXPECT_TRUE(letto->NOTE.isEmpty());
}

TEST(RachideXml, FirstOfTwoChildrenCountsAndOrderDoesNotMatter)
{
    QString errore;
    auto letto = LeggiRachide({{"LASEGUE", "B"}, {"LASEGUE", "D"}}, errore);
    ASSERT_TRUE(letto) << errore.toStdString();
    // "B" is 2; the "D" of the second element is ignored.
    EXPECT_EQ(letto->LASEGUE, 2);

    TR_Vis_Rachide scritto(tstrUpdate);
    test::RiempiColonne(scritto, TR_Vis_Rachide::ColonneXML(), 4);
    pugi::xml_document doc;
    pugi::xml_node inOrdine = doc.append_child("visRachide");
    scritto.ScriviXML(inOrdine);
    pugi::xml_node rovescio = doc.append_child("visRachide");
    // Walks back from the last child and appends copies, so the second element has the same
    // children in reverse and the first stays whole for its own read.
    for (pugi::xml_node f = inOrdine.last_child(); f; f = f.previous_sibling())
        rovescio.append_copy(f);
    const auto a = TR_Vis_Rachide::LeggiXML(inOrdine, 1, 2, nullptr, errore);
    const auto b = TR_Vis_Rachide::LeggiXML(rovescio, 1, 2, nullptr, errore);
    ASSERT_TRUE(a && b) << errore.toStdString();
    EXPECT_EQ(test::ValoriColonne(*a, TR_Vis_Rachide::Colonne()), test::ValoriColonne(*b, TR_Vis_Rachide::Colonne()));
}

// Lenient texts: an integer that is no number, an unknown letter, a flag other than "S".
TEST(RachideXml, TextsOutsideTheKindReadAsNotAnswered)
{
    QString errore;
    // A text is read whole or not at all: "12a" gives 0 and not 12. Case counts too: a small "n"
    // or "s" is no known letter and reads as 0, which is not answered rather than no.
    auto r = LeggiRachide({{"RC_SP_N", "12a"}, {"RD_SP_N", "-3"}, {"RL_SP_N", "40000"}, {"LASEGUE", "x"},
                           {"OBESITA", "n"}, {"SPO_PRE", "s"}},
                          errore);
    ASSERT_TRUE(r) << errore.toStdString();
    EXPECT_EQ(r->RC_SP_N, 0);
    EXPECT_EQ(r->RD_SP_N, -3);
    // The episodes are INTEGER columns.
    EXPECT_EQ(r->RL_SP_N, 40000);
    EXPECT_EQ(r->LASEGUE, 0);
    EXPECT_EQ(r->OBESITA, 0);
    EXPECT_EQ(r->SPO_PRE, 0);

    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("visArtiSuperiori");
    // Three ways for a tick to be off: a small "s", an empty element and, for GOM_DX, no element
    // at all. Only a capital "S" ticks it.
    nodo.append_child("SPA_DX").text().set("s");
    nodo.append_child("SPA_SX");
    nodo.append_child("SPA_RX").text().set("S");
    nodo.append_child("SPA_DOL_MOV").text().set("R");
    const auto a = TR_Vis_Arti_Superiori::LeggiXML(nodo, 1, 2, nullptr, errore);
    ASSERT_TRUE(a) << errore.toStdString();
    EXPECT_FALSE(a->SPA_DX);
    EXPECT_FALSE(a->SPA_SX);
    EXPECT_FALSE(a->GOM_DX);
    EXPECT_TRUE(a->SPA_RX);
    EXPECT_EQ(a->SPA_DOL_MOV, 4);
    EXPECT_EQ(a->SPA_DOLORI, 0);
    // A new upper-limb record would hold "Negativo" here; a read leaves the missing text empty.
    EXPECT_TRUE(a->CONCLUSIONI.isEmpty());
}

// What stops a read: no record, and an error naming the module and the element.
TEST(RachideXml, BadElementsStopTheRead)
{
    // 51 characters are more than DES_TRF holds. It is declared before the cases because one of
    // them keeps a reference to it.
    const QByteArray lungo(51, 'x');
    // leggi tells whether a record came back, and each text in nelMessaggio must appear somewhere
    // in the error.
    struct Caso {
        const char *nome;
        std::function<bool(QString &)> leggi;
        QStringList nelMessaggio;
    } casi[] = {
        {"small integer beyond 16 bits",
         [](QString &e) { return bool(LeggiRachide({{"DI_CM_S", "40000"}}, e)); },
         {u"visRachide"_qs, u"DI_CM_S"_qs}},
        {"grade below 16 bits",
         [](QString &e) { return bool(LeggiRachide({{"CON_RAL", "-32769"}}, e)); },
         {u"visRachide"_qs, u"CON_RAL"_qs}},
        {"description longer than its column",
         [&lungo](QString &e) { return bool(LeggiRachide({{"DES_TRF", lungo.constData()}}, e)); },
         {u"visRachide"_qs, u"VIS_RACHIDE.DES_TRF"_qs}},
        {"year beyond 16 bits",
         [](QString &e) {
             // Built by hand, since the helper above only makes spine elements.
             pugi::xml_document doc;
             pugi::xml_node nodo = doc.append_child("visArtiSuperiori");
             nodo.append_child("PAN_INIZIO").text().set("70000");
             return bool(TR_Vis_Arti_Superiori::LeggiXML(nodo, 1, 2, nullptr, e));
         },
         {u"visArtiSuperiori"_qs, u"PAN_INIZIO"_qs}},
        {"element holding elements",
         [](QString &e) {
             pugi::xml_document doc;
             pugi::xml_node nodo = doc.append_child("visRachide");
             // NOTE holds an element instead of text. The read must stop here rather than take the
             // note as empty.
             nodo.append_child("NOTE").append_child("riga").text().set("nota");
             return bool(TR_Vis_Rachide::LeggiXML(nodo, 1, 2, nullptr, e));
         },
         {u"visRachide"_qs, u"Element does not contain a single text node"_qs, u"NOTE"_qs}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Declared inside the loop, so a message left by one case cannot satisfy the next.
        QString errore;
        EXPECT_FALSE(c.leggi(errore));
        for (const QString &parte : c.nelMessaggio)
            EXPECT_TRUE(errore.contains(parte)) << errore.toStdString();
    }
    // The limits themselves are read.
    QString errore;
    // The two ends of the 16-bit range pass, where 40000 and -32769 above stop the read.
    const auto r = LeggiRachide({{"DI_CM_S", "32767"}, {"DI_CM_D", "-32768"}}, errore);
    ASSERT_TRUE(r) << errore.toStdString();
    EXPECT_EQ(r->DI_CM_S, 32767);
    EXPECT_EQ(r->DI_CM_D, -32768);
}

} // namespace
