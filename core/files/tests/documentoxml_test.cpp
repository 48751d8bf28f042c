#include "core/base/testoxml.h"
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

// Every character of the Basic Multilingual Plane, in a text, an attribute and a comment,
// leaves as the one rule of SenzaCaratteriNonXml says; and what pugixml's buffer cuts in two
// is judged whole, wherever the cut falls.
TEST(DocumentoXml, TheBytesWrittenFollowTheRuleOfTheTextsWhereverTheBufferIsCut)
{
    pugi::xml_document doc;
    pugi::xml_node radice = doc.append_child("r");
    QStringList attesi;
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        if (QChar::isSurrogate(c))
            continue;
        const QString testo = u"a"_qs + QChar(char16_t(c)) + u"b"_qs;
        const QByteArray utf8 = testo.toUtf8();
        pugi::xml_node e = radice.append_child("e");
        e.append_attribute("v") = utf8.constData();
        e.text().set(utf8.constData());
        e.append_child(pugi::node_comment).set_value(utf8.constData());
        attesi << SenzaCaratteriNonXml(testo);
    }
    // A surrogate as CESU bytes, which no UTF-8 file may hold.
    radice.append_child("e").text().set("a\xED\xA0\x80" "b");
    attesi << u"ab"_qs;
    // References and lead bytes at every offset from the buffer's edges.
    const QByteArray pezzi[] = {"xy", "x\x01", "x\xEF\xBF\xBE", "x\xEF\xBC\xA1", "x&"};
    QByteArray lungo;
    QByteArray lungoAtteso;
    for (int k = 0; k < 5000; ++k) {
        lungo += pezzi[k % 4 + (k % 7 == 0)];
        lungoAtteso += QByteArray(pezzi[k % 4 + (k % 7 == 0)]).replace("\x01", "").replace("\xEF\xBF\xBE", "");
    }
    radice.append_child("lungo").text().set(lungo.constData());

    const QByteArray xml = SerializzaXml(doc, "", pugi::format_raw);
    ASSERT_EQ(test::ErroreXmlRigoroso(xml), QString());
    pugi::xml_document letto;
    // Read back as written: line ends and attribute blanks as they are.
    const unsigned lettura = pugi::parse_full & ~pugi::parse_eol & ~pugi::parse_wconv_attribute;
    ASSERT_TRUE(letto.load_buffer(xml.constData(), size_t(xml.size()), lettura));
    qsizetype i = 0;
    for (pugi::xml_node e : letto.child("r").children("e")) {
        ASSERT_LT(i, attesi.size());
        const QString atteso = attesi[i++];
        EXPECT_EQ(QString::fromUtf8(e.text().get()), atteso) << i;
        if (e.attribute("v")) {
            EXPECT_EQ(QString::fromUtf8(e.attribute("v").value()), atteso) << i;
        }
        if (const pugi::xml_node commento
            = e.find_child([](pugi::xml_node n) { return n.type() == pugi::node_comment; })) {
            EXPECT_EQ(QString::fromUtf8(commento.value()), atteso) << i;
        }
    }
    EXPECT_EQ(i, attesi.size());
    EXPECT_EQ(QByteArray(letto.child("r").child("lungo").text().get()), lungoAtteso);
}
