#include "core/files/documentoxml.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/xmlrigoroso.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// A document with the forbidden characters in every kind of value pugixml writes as it
// holds them ("&#1;" in texts and attributes, the raw byte elsewhere).
void Riempi(pugi::xml_document &doc)
{
    pugi::xml_node radice = doc.append_child("radice");
    radice.append_attribute("nome") = "A\x01"
                                      "B\x1B";
    radice.append_child("testo").text().set("C\x08"
                                            "D\tE\nF");
    radice.append_child(pugi::node_cdata).set_value("G\x02H");
    radice.append_child(pugi::node_comment).set_value("I\x0BJ");
    pugi::xml_node istruzione = radice.append_child(pugi::node_pi);
    istruzione.set_name("istruzione");
    istruzione.set_value("K\x0CL");
    // U+FFFE and U+FFFF as UTF-8, beside a character that shares their lead byte.
    radice.append_child("fuori").text().set("M\xEF\xBF\xBEN\xEF\xBF\xBF\xEF\xBC\xA1");
}

std::string ComePugixml(const pugi::xml_document &doc)
{
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace

TEST(DocumentoXml, EveryValueLeavesWithoutWhatXmlForbidsAndTheDocumentStaysAsItIs)
{
    pugi::xml_document doc;
    Riempi(doc);
    const std::string prima = ComePugixml(doc);
    ASSERT_FALSE(test::ErroreXmlRigoroso(QByteArray::fromStdString(prima)).isEmpty());

    const QByteArray xml = SerializzaXml(doc);
    EXPECT_EQ(test::ErroreXmlRigoroso(xml), QString()) << xml.constData();
    EXPECT_EQ(ComePugixml(doc), prima);

    pugi::xml_document letto;
    ASSERT_TRUE(letto.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_full));
    const pugi::xml_node r = letto.child("radice");
    EXPECT_STREQ(r.attribute("nome").value(), "AB");
    EXPECT_STREQ(r.child("testo").text().get(), "CD\tE\nF");
    EXPECT_STREQ(r.find_child([](pugi::xml_node n) { return n.type() == pugi::node_cdata; }).value(), "GH");
    EXPECT_STREQ(r.find_child([](pugi::xml_node n) { return n.type() == pugi::node_comment; }).value(), "IJ");
    EXPECT_STREQ(r.find_child([](pugi::xml_node n) { return n.type() == pugi::node_pi; }).value(), "KL");
    EXPECT_STREQ(r.child("fuori").text().get(), "MN\xEF\xBC\xA1");

    // A node alone, as the parts that are printed and not saved.
    const QByteArray nodo = SerializzaXml(r.parent().child("radice"), "", pugi::format_raw);
    EXPECT_TRUE(nodo.startsWith("<radice")) << nodo.constData();
    EXPECT_EQ(test::ErroreXmlRigoroso(nodo), QString()) << nodo.constData();
    pugi::xml_document soloNodo;
    Riempi(soloNodo);
    EXPECT_EQ(SerializzaXml(soloNodo.child("radice"), "", pugi::format_raw),
              SerializzaXml(letto.child("radice"), "", pugi::format_raw));
    // The document's own root node, as a node: its children, cleaned just the same.
    EXPECT_EQ(SerializzaXml(static_cast<const pugi::xml_node &>(soloNodo), "  "),
              SerializzaXml(soloNodo, "  ", pugi::format_default | pugi::format_no_declaration));
}

TEST(DocumentoXml, CleanDocumentsAreWrittenAsPugixmlWritesThemAndTheFileHoldsTheSameBytes)
{
    pugi::xml_document doc;
    pugi::xml_node radice = doc.append_child("radice");
    radice.append_attribute("a") = "\xC3\xA8 & <";
    radice.append_child("b").text().set("Perch\xC3\xA9\r\n\xE2\x82\xAC \xED\x95\x9C");
    EXPECT_EQ(SerializzaXml(doc).toStdString(), ComePugixml(doc));

    QTemporaryDir cartella;
    const QString file = cartella.filePath(u"doc.xml"_qs);
    ASSERT_TRUE(SalvaDocumentoXml(doc, file, "\t").ok);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), SerializzaXml(doc, "\t"));
}
