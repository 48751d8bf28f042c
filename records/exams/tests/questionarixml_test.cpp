// The XML children of the questionnaires that travel with the visit: element names and
// order against golden files, the read back, the lenient and strict readings and the
// errors that stop a read.
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_matricewest.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_questionario_vdt.h"
#include "records/exams/vis_rachide.h"
#include "tests/support/cartelladati.h"

#include "records/exams/tests/questionariditest.h"

#include <QFile>

#include <sstream>

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Fills records from their column tables, writes them as XML children, compares these with stored
// golden documents and reads the documents back. Golden loads a document by element name; a failed
// load is reported and gives back a document whose missing children make the later comparisons
// fail. LeggiXML hands over a new record, or nothing and a reason in the error string, so the
// tests check the pointer before using it. LeggiUno and LeggiMatrice build small elements by hand
// to try single values, some read leniently and some stopping the read.
pugi::xml_document Golden(const char *nome)
{
    pugi::xml_document doc;
    const QString percorso = vorkan::test::CartellaDati() + u'/' + QString::fromLatin1(nome) + u".xml"_qs;
    const pugi::xml_parse_result esito = doc.load_file(percorso.toLocal8Bit().constData());
    EXPECT_TRUE(esito) << percorso.toStdString() << ": " << esito.description();
    return doc;
}

// Two classes keep a separate column table for their XML; the others use the table of the database
// columns. The choice is made at compile time, so a class without ColonneXML never has that call
// compiled.
template<class R> const TabellaColonne<R> &TabellaXML()
{
    if constexpr (std::is_same_v<R, TR_Vis_Rachide>)
        return R::ColonneXML();
    if constexpr (std::is_same_v<R, TR_Vis_Questionario_VDT>)
        return R::ColonneXML();
    else
        return R::Colonne();
}

template<class R> void ProvaGolden(const char *elemento, int figli)
{
    SCOPED_TRACE(elemento);
    R scritto(tstrUpdate);
    scritto.SetCOD_VIS(5);
    scritto.SetCOD_AZI(1);
    // The filling skips key columns, which is why the codes are set by hand above.
    test::RiempiColonne(scritto, TabellaXML<R>(), 0);
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child(elemento);
    scritto.ScriviXML(nodo);
    const pugi::xml_document golden = Golden(elemento);
    const QStringList attesi = test::Figli(golden.child(elemento));
    // Checks the golden file itself: a file cut short together with the writer would otherwise
    // still match.
    EXPECT_EQ(attesi.size(), figli);
    EXPECT_EQ(test::Figli(nodo), attesi);

    // Read back with the codes given, equal column by column.
    QString errore;
    // The element was written from visit 5 of company 1 but is read with company 3 and visit 77.
    // The record must take the codes of the call, and those of the written record are then changed
    // to match, so that whole rows can be compared.
    const std::unique_ptr<R> letto = R::LeggiXML(golden.child(elemento), 3, 77, nullptr, errore);
    ASSERT_TRUE(letto) << errore.toStdString();
    EXPECT_EQ(letto->GetStato(), tstrInsert);
    EXPECT_EQ(letto->GetCOD_VIS(), 77);
    EXPECT_EQ(letto->GetCOD_AZI(), 3);
    scritto.SetCOD_VIS(77);
    scritto.SetCOD_AZI(3);
    EXPECT_EQ(test::ValoriColonne(*letto, TabellaXML<R>()), test::ValoriColonne(scritto, TabellaXML<R>()));
    // The same comparison again for classes with one table. For the two with a separate XML table
    // it also covers the database columns.
    EXPECT_EQ(test::ValoriColonne(*letto, R::Colonne()), test::ValoriColonne(scritto, R::Colonne()));
}

TEST(QuestionariXml, WritesTheElementsOfItsModuleInOrderAndReadsThemBack)
{
    ProvaGolden<TR_Vis_Dis_Nasali>("visDisNas", 19);
    ProvaGolden<TR_Vis_Questionario_AGE>("visAGE", 15);
    ProvaGolden<TR_Vis_MatriceWest>("visMatriceWest", 6);
    ProvaGolden<TR_Vis_Questionario_VDT>("visQuestVdt", 126);
    ProvaGolden<TR_Vis_Rachide>("visRachide", 87);
    ProvaGolden<TR_Vis_Arti_Superiori>("visArtiSuperiori", 147);
    ProvaGolden<TR_Vis_QueMusSch>("visQueMusSch", 28);
    ProvaGolden<TR_Vis_QueLavNot>("visQueLavNot", 34);
}

// Every text child of the module holding "A&#1;B", an ESC and "C&#8;D", as a lenient
// parser lets them through: the record keeps "ABCD", the characters XML 1.0 forbids go.
template<class R> void ProvaCaratteriNonXml(const char *elemento)
{
    SCOPED_TRACE(elemento);
    R scritto(tstrUpdate);
    // A full filling first: the children that hold no text keep valid values when the texts are
    // replaced below.
    test::RiempiColonne(scritto, TabellaXML<R>(), 0);
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child(elemento);
    scritto.ScriviXML(nodo);
    int testi = 0;
    for (const auto &c : TabellaXML<R>().Colonne()) {
        // Columns without an element name do not travel in the XML, and the rest of the test
        // concerns texts and memos.
        if (!c.def.xml || (c.def.tipo != TipoColonna::Testo && c.def.tipo != TipoColonna::Memo))
            continue;
        ++testi;
        // The literal is split because a hex escape swallows every hex digit after it: "\x01B"
        // would be the single character 1B instead of 01 followed by B.
        nodo.child(c.def.xml).text().set("A\x01" "B\x1b" "C\x08" "D");
    }
    // Without a text column the checks below would pass without having tested anything.
    ASSERT_GT(testi, 0);
    std::ostringstream testo;
    doc.save(testo);
    // Makes sure that the saved document really carries the characters as references; had the
    // writer dropped them, the reader would have nothing to remove.
    ASSERT_NE(testo.str().find("&#"), std::string::npos);
    pugi::xml_document letto;
    ASSERT_TRUE(letto.load_string(testo.str().c_str()));
    QString errore;
    const std::unique_ptr<R> r = R::LeggiXML(letto.child(elemento), 1, 2, nullptr, errore);
    ASSERT_TRUE(r) << errore.toStdString();
    for (const auto &c : TabellaXML<R>().Colonne()) {
        if (!c.def.xml || (c.def.tipo != TipoColonna::Testo && c.def.tipo != TipoColonna::Memo))
            continue;
        EXPECT_EQ(TabellaXML<R>().ValoreDi(*r, c).Letterale(), Valore(u"ABCD"_qs).Letterale()) << c.def.xml;
    }
}

TEST(QuestionariXml, CharactersXmlForbidsAreDroppedFromEveryText)
{
    ProvaCaratteriNonXml<TR_Vis_Dis_Nasali>("visDisNas");
    ProvaCaratteriNonXml<TR_Vis_Questionario_VDT>("visQuestVdt");
    ProvaCaratteriNonXml<TR_Vis_Rachide>("visRachide");
    ProvaCaratteriNonXml<TR_Vis_Arti_Superiori>("visArtiSuperiori");
    ProvaCaratteriNonXml<TR_Vis_Questionario_AGE>("visAGE");
    ProvaCaratteriNonXml<TR_Vis_QueLavNot>("visQueLavNot");
    ProvaCaratteriNonXml<TR_Vis_QueMusSch>("visQueMusSch");
}

// Reads one element's text into a record of class R and gives the record (or nothing,
// with the error).
template<class R>
std::unique_ptr<R> LeggiUno(const char *radice, const char *elemento, const char *testo, QString &errore)
{
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child(radice);
    // The other children of the module are left out, so a successful read also shows that this
    // module accepts missing elements. The smoking matrix does not, hence its own builder below.
    nodo.append_child(elemento).text().set(testo);
    return R::LeggiXML(nodo, 1, 2, nullptr, errore);
}

// LeggiMatrice puts the tested value in the child whose name matches one of these. A name misspelt
// in a test would match none and leave the six answers at "1".
const char *const kElementiMatrice[] = {
    "MinutiRisveglioPrimaSigaretta", "SigaretteGiorno", "PiacerebbeSmettere", "InteresseSmettere", "ProvareSmettere",
    "SeiMesiNonPiuFumatore"};

// The six answers of the smoking matrix at 1, but `elemento` holding `testo`.
std::unique_ptr<TR_Vis_MatriceWest> LeggiMatrice(const char *elemento, const char *testo, QString &errore)
{
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("visMatriceWest");
    for (const char *e : kElementiMatrice)
        nodo.append_child(e).text().set(qstrcmp(e, elemento) == 0 ? testo : "1");
    return TR_Vis_MatriceWest::LeggiXML(nodo, 1, 2, nullptr, errore);
}

TEST(QuestionariXml, LenientReadsGiveNotAnswered)
{
    QString errore;
    auto age = LeggiUno<TR_Vis_Questionario_AGE>("visAGE", "ALTEZZA", "abc", errore);
    ASSERT_TRUE(age) << errore.toStdString();
    // Text that is no number gives 0 here, unlike in the smoking matrix, where "2a" stops the
    // read.
    EXPECT_EQ(age->GetALTEZZA(), 0);
    age = LeggiUno<TR_Vis_Questionario_AGE>("visAGE", "IDONEO", "N", errore);
    ASSERT_TRUE(age);
    // A known letter among the unreadable ones: N is a real answer and gives 2, not the 0 of "not
    // answered".
    EXPECT_EQ(age->GetIDONEO(), 2);
    auto nasali = LeggiUno<TR_Vis_Dis_Nasali>("visDisNas", "PerditeSangue", "X", errore);
    ASSERT_TRUE(nasali);
    EXPECT_EQ(nasali->GetPER_SAN_NAS(), 0);
    nasali = LeggiUno<TR_Vis_Dis_Nasali>("visDisNas", "Interventi", "s", errore);
    ASSERT_TRUE(nasali);
    // The letter's case counts: a small "s" is not taken for a yes, and the display screen flag
    // below behaves the same way.
    EXPECT_EQ(nasali->GetINT_CHI_NAS(), 0);
    nasali = LeggiUno<TR_Vis_Dis_Nasali>("visDisNas", "InterventiAnno", "0", errore);
    ASSERT_TRUE(nasali);
    EXPECT_EQ(nasali->GetINT_CHI_ANN(), 0);
    auto vdt = LeggiUno<TR_Vis_Questionario_VDT>("visQuestVdt", "PienoBenessere", "s", errore);
    ASSERT_TRUE(vdt);
    EXPECT_FALSE(vdt->PIE_BEN);
    vdt = LeggiUno<TR_Vis_Questionario_VDT>("visQuestVdt", "SiA_Oc_Bruciore_NV", "spesso", errore);
    ASSERT_TRUE(vdt);
    EXPECT_EQ(vdt->SIA_OCU_BRU_V, 0);
    // The sides of the regions without a column live in the record.
    vdt = LeggiUno<TR_Vis_Questionario_VDT>("visQuestVdt", "SMS_Collo_LT", "E", errore);
    ASSERT_TRUE(vdt);
    EXPECT_EQ(vdt->SMS_COL_LATO, 3);
}

// What stops a read: no record, and an error naming the module and the element.
TEST(QuestionariXml, BadElementsStopTheRead)
{
    // The functions return the record through its base class, so modules of different types fit in
    // one table. Each case lists the pieces of text its error must contain.
    struct Caso {
        const char *nome;
        std::function<std::unique_ptr<TMyRecord>(QString &)> leggi;
        QStringList nelMessaggio;
    } casi[] = {
        {"empty SigaretteGiorno",
         [](QString &e) { return LeggiMatrice("SigaretteGiorno", "", e); },
         {u"visMatriceWest"_qs, u"SigaretteGiorno"_qs}},
        {"smoking answer not an integer",
         [](QString &e) { return LeggiMatrice("SigaretteGiorno", "2a", e); },
         {u"visMatriceWest"_qs, u"SigaretteGiorno"_qs}},
        {"smoking answer beyond 16 bits",
         [](QString &e) { return LeggiMatrice("MinutiRisveglioPrimaSigaretta", "40000", e); },
         {u"visMatriceWest"_qs, u"MinutiRisveglioPrimaSigaretta"_qs}},
        {"height beyond 16 bits",
         [](QString &e) { return LeggiUno<TR_Vis_Questionario_AGE>("visAGE", "ALTEZZA", "70000", e); },
         {u"visAGE"_qs, u"ALTEZZA"_qs}},
        {"frequency beyond a byte",
         [](QString &e) { return LeggiUno<TR_Vis_Questionario_VDT>("visQuestVdt", "SMS_Mano_NV", "256", e); },
         {u"visQuestVdt"_qs, u"SMS_Mano_NV"_qs}},
        {"text longer than its column",
         [](QString &e) {
             // Held in a local because LeggiUno receives a bare pointer to its bytes; 256 letters
             // are one too many for the column.
             const QByteArray lungo(256, 'x');
             return LeggiUno<TR_Vis_Dis_Nasali>("visDisNas", "Note", lungo.constData(), e);
         },
         {u"visDisNas"_qs, u"Note"_qs, u"VIS_DIS_NAS.NOTE"_qs}},
        {"element holding elements",
         [](QString &e) {
             // The child holds another element instead of text. LeggiUno can only build text
             // children, so this one is put together by hand.
             pugi::xml_document doc;
             pugi::xml_node nodo = doc.append_child("visAGE");
             nodo.append_child("ECG").append_child("riga").text().set("ritmo sinusale");
             return std::unique_ptr<TMyRecord>(TR_Vis_Questionario_AGE::LeggiXML(nodo, 1, 2, nullptr, e));
         },
         {u"visAGE"_qs, u"Element does not contain a single text node"_qs, u"ECG"_qs}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // New for each case, so a message left by an earlier one cannot satisfy the checks. The
        // numbers refused lie past the limits: 40000 is above 32767, the largest signed 16-bit
        // value, and 256 is above 255, the largest byte.
        QString errore;
        EXPECT_FALSE(c.leggi(errore));
        for (const QString &parte : c.nelMessaggio)
            EXPECT_TRUE(errore.contains(parte)) << errore.toStdString();
    }
    // A missing answer reads as empty: it stops the read too; "0" is no answer.
    QString errore;
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("visMatriceWest");
    nodo.append_child("SigaretteGiorno").text().set("0");
    EXPECT_FALSE(TR_Vis_MatriceWest::LeggiXML(nodo, 1, 2, nullptr, errore));
    // Five answers are missing, and the error names the one that comes first in the module's
    // order.
    EXPECT_TRUE(errore.contains(u"MinutiRisveglioPrimaSigaretta"_qs)) << errore.toStdString();
    const auto matrice = LeggiMatrice("SigaretteGiorno", "0", errore);
    ASSERT_TRUE(matrice) << errore.toStdString();
    EXPECT_EQ(matrice->GetSIG_GIO(), 0);
    // The remaining answers keep the 1 they were given, so the zero touched its own field alone.
    EXPECT_EQ(matrice->GetSME_NFU(), 1);
}

} // namespace
