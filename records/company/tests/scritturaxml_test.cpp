/*
 * Checks that the XML helpers write and read the same text under several process locales, and drop
 * the control characters that XML 1.0 forbids. The locale tests change Qt's global default, so
 * they hold a guard object whose destructor undoes that even when an expectation fails. Documents
 * are built with pugixml, and the control-character test reads one back with Qt's stricter reader.
 */
#include "records/company/scritturaxml.h"

#include <QLocale>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>

using namespace vorkan::records;

namespace {

// The process's default locale as the machine would set it, put back after the test.
class LocaleDellaMacchina
{
public:
    ~LocaleDellaMacchina() { QLocale::setDefault(m_prima); }
    void Imposta(const QLocale &locale) { QLocale::setDefault(locale); }

private:
    // Default construction copies the default locale in force at that moment, so the object must
    // exist before the first call to Imposta.
    QLocale m_prima;
};

const QLocale kLocali[] = {QLocale::c(), QLocale(QLocale::Italian, QLocale::Italy),
                           QLocale(QLocale::English, QLocale::UnitedStates),
                           QLocale(QLocale::German, QLocale::Germany)};

TEST(ScritturaXML, DecimalsCarryACommaWhateverTheLocale)
{
    // The expected texts have no thousands separator and no padding zeros, and 0.1 + 0.2, which a
    // double holds as 0.30000000000000004, must come out as 0,3.
    const struct {
        double valore;
        const char *atteso;
    } casi[] = {
        {0.5, "0,5"}, {1234.25, "1234,25"},         {-3.75, "-3,75"},
        {100, "100"}, {1234567.125, "1234567,125"}, {0.1 + 0.2, "0,3"},
        {0, "0"},
    };
    LocaleDellaMacchina macchina;
    for (const QLocale &locale : kLocali) {
        macchina.Imposta(locale);
        for (const auto &c : casi)
            EXPECT_EQ(DecimaleXML(c.valore), QString::fromLatin1(c.atteso))
                << locale.name().toStdString() << " " << c.valore;
    }
}

// The same data give the same file bytes on a machine in the C locale and on an Italian one.
TEST(ScritturaXML, TheSameDataGiveTheSameBytesOnEveryMachine)
{
    const auto scrivi = [] {
        pugi::xml_document doc;
        pugi::xml_node e = doc.append_child("esame");
        FiglioXML(e, "AttMot", DecimaleXML(2.75));
        FiglioXML(e, "Peso", DecimaleXML(81234.5));
        FiglioXML(e, "Statura", 178);
        FiglioFlagXML(e, "Avis", true);
        FiglioDataXML(e, "data", QDate(2024, 3, 5));
        std::ostringstream out;
        doc.save(out, "", pugi::format_raw);
        return QByteArray::fromStdString(out.str());
    };
    LocaleDellaMacchina macchina;
    macchina.Imposta(QLocale::c());
    // Each call builds the document afresh, so the numbers are formatted under the locale set just
    // before it.
    const QByteArray c = scrivi();
    macchina.Imposta(QLocale(QLocale::Italian, QLocale::Italy));
    const QByteArray italiano = scrivi();
    EXPECT_EQ(c, italiano);
    EXPECT_TRUE(c.contains("<AttMot>2,75</AttMot><Peso>81234,5</Peso><Statura>178</Statura><Avis>S</Avis>"
                           "<data>05/03/2024</data>"))
        << c.toStdString();
}

} // namespace

namespace {

// Pasted control characters are neither written nor read: the file reads back in a strict
// XML 1.0 parser, and a lenient file's "&#1;" is not stored.
TEST(ScritturaXML, CharactersXmlDoesNotAllowAreNeitherWrittenNorRead)
{
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("azienda");
    FiglioXML(e, "nome", u"ACME\u0001 Srl\u000B"_qs);
    FiglioXML(e, "note", u"città\u0002\r\nriga\t2"_qs);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    QXmlStreamReader lettore(QByteArray::fromStdString(out.str()));
    // A parse error shows only once the reader reaches it, so the whole document is read before
    // hasError is asked.
    while (!lettore.atEnd())
        lettore.readNext();
    EXPECT_FALSE(lettore.hasError()) << lettore.errorString().toStdString() << " " << out.str();
    EXPECT_EQ(TestoFiglioXML(e, "nome"), u"ACME Srl"_qs);

    pugi::xml_document letto;
    // The tab is a control character that XML allows, so it stays while the other two are dropped.
    ASSERT_TRUE(letto.load_string("<azienda><nome>AC&#1;ME&#x1F;</nome><note>a&#9;b</note></azienda>"));
    EXPECT_EQ(TestoFiglioXML(letto.child("azienda"), "nome"), u"ACME"_qs);
    EXPECT_EQ(TestoFiglioXML(letto.child("azienda"), "note"), u"a\tb"_qs);
}

} // namespace
