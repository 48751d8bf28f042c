/*
 * Checks the XML written for a settings record, first from a record filled in memory and then from
 * rows of a test database. The first test exports the record under a parent node, checks the names
 * and order of the children, then parses the saved text again to compare the values. The second
 * runs the loading export against an empty table and again after one row is inserted, with the
 * same list and document. Each test builds its own objects, so neither needs the other to run
 * first.
 */
#include "records/settings/personalizzazioni.h"
#include "records/settings/personalizzazionixml.h"

#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sstream>

namespace vorkan::test {
namespace {

using records::TR_Personalizzazioni;
using records::TRL_Personalizzazioni;

std::string Xml(const pugi::xml_document &doc)
{
    std::ostringstream s;
    doc.save(s);
    return s.str();
}

TEST(PersonalizzazioniXml, WritesTheChildrenInOrderWithTheirForms)
{
    TR_Personalizzazioni p(core::tstrInsert);
    p.SetNOM_FIL_DAT(true);
    p.SetNOM_FIL_STA(true);
    p.SetTIPO_OFFICE(0);
    p.SetPDF_MODE(2);
    p.SetMARG_SUP(0.5);
    p.SetGG_PROX_VIS(0);
    p.SetANN_FAT(2024);
    p.SetNON_CANC_AZI_CON_DIP(true);
    // Markup characters, quotes, an accented letter and trailing spaces are put in one title, so
    // the comparison after reparsing fails if escaping, encoding or whitespace is lost.
    p.SetTIT_SOPR(u"Sopralluogo <A&B> \"l'unità\"  "_qs);
    // The markers are distinct and appear in no other value set here, so a plain search of the
    // text shows whether one of them was written.
    const QStringList portale = {u"URL-X"_qs, u"PAT-X"_qs, u"USR-X"_qs, u"PSW-X"_qs, u"IDU-X"_qs,
                                 u"CAR-X"_qs, u"SFT-X"_qs, u"UFT-X"_qs, u"PFT-X"_qs, u"CFT-X"_qs};
    p.SetPOR_URL(portale[0]);
    p.SetPOR_PAT(portale[1]);
    p.SetPOR_USR(portale[2]);
    p.SetPOR_PSW(portale[3]);
    p.SetPOR_IDU(portale[4]);
    p.SetPOR_CAR(portale[5]);
    p.SetPOR_SFT(portale[6]);
    p.SetPOR_UFT(portale[7]);
    p.SetPOR_PFT(portale[8]);
    p.SetPOR_CFT(portale[9]);

    pugi::xml_document doc;
    pugi::xml_node radice = doc.append_child("esportazione");
    // A sibling that is already there shows that the export appends after existing content.
    radice.append_child("azienda");
    records::PersonalizzazioniXml(p, radice);
    ASSERT_EQ(std::string(radice.last_child().name()), "personalizzazioni");

    std::vector<std::string> nomi;
    for (pugi::xml_node figlio : radice.last_child().children())
        nomi.push_back(figlio.name());
    // The count must stop the test when it fails, because index 106 below is valid only with at
    // least 107 names.
    ASSERT_EQ(nomi.size(), 107u);
    EXPECT_EQ(nomi[0], "gestisciImc");
    EXPECT_EQ(nomi[14], "nonCancAziConRep");
    EXPECT_EQ(nomi[55], "nomeFileData");
    EXPECT_EQ(nomi[61], "firmaWacomWull");
    EXPECT_EQ(nomi[74], "anaIntValCocAnPatAnaFam");
    EXPECT_EQ(nomi[106], "offLine");

    // Read back through the file's text, so that escaping is part of the check.
    const std::string testo = Xml(doc);
    pugi::xml_document letto;
    ASSERT_TRUE(letto.load_string(testo.c_str()));
    const pugi::xml_node n = letto.child("esportazione").child("personalizzazioni");
    const auto valore = [&n](const char *nome) { return std::string(n.child(nome).text().get()); };
    EXPECT_EQ(valore("nomeFileData"), "True");
    EXPECT_EQ(valore("nomeFileData_DataStampa"), "S");
    EXPECT_TRUE(n.child("tipoOffice")); // present though empty
    EXPECT_EQ(valore("tipoOffice"), "");
    EXPECT_EQ(valore("pdfMode"), "P");
    // 0.5 is expected with a decimal comma. The zero of GG_PROX_VIS below must appear as "0",
    // while the zero of TIPO_OFFICE above gives an empty element.
    EXPECT_EQ(valore("margineSuperiore"), "0,5");
    EXPECT_EQ(valore("ggProxVisita"), "0");
    EXPECT_EQ(valore("annoFattura"), "2024");
    EXPECT_EQ(valore("nonCancAziConRep"), "S");
    EXPECT_EQ(valore("gestisciImc"), "N");
    EXPECT_EQ(QString::fromStdString(valore("titoloSopralluoghi")), p.GetTIT_SOPR());
    for (const QString &v : portale)
        EXPECT_EQ(testo.find(v.toStdString()), std::string::npos) << v.toStdString();

    p.SetNOM_FIL_DAT(false);
    pugi::xml_document altro;
    records::PersonalizzazioniXml(p, altro);
    EXPECT_EQ(std::string(altro.child("personalizzazioni").child("nomeFileData").text().get()), "False");
}

TEST(PersonalizzazioniXml, SettingsThatDoNotLoadWriteNothing)
{
    ArchivioDiTest db;
    db.Esegui(u"DELETE FROM PERSONALIZZAZIONI"_qs);
    TRL_Personalizzazioni lista(&db.db());
    pugi::xml_document doc;
    records::EsportaPersonalizzazioniXml(lista, doc);
    // Not even an empty personalizzazioni element may be left behind.
    EXPECT_FALSE(doc.first_child());
    db.Esegui(u"INSERT INTO PERSONALIZZAZIONI (TIT_SOPR) VALUES ('Uno')"_qs);
    // The document is still empty at this point, so the node read next can only come from this
    // second call.
    records::EsportaPersonalizzazioniXml(lista, doc);
    EXPECT_EQ(std::string(doc.child("personalizzazioni").child("titoloSopralluoghi").text().get()), "Uno");
}

} // namespace
} // namespace vorkan::test
