/*
 * Checks the wrapper classes over the communications XML: loading a download, reading and creating
 * nodes, and writing the file. Tests build or load a document, change it through wrappers that act
 * as handles on its nodes, and write it to a temporary directory. The written file is then
 * examined as raw bytes, loaded again by the same code, or read by libxml2 and the schema
 * validator as independent judges. Loading and writing report failure with a false result and an
 * error text, while a bad index or an unreadable node text throws ErroreXml.
 */
#include "statutory/comunicazioniinail.h"

#include "tests/support/cartelladati.h"
#include "tests/support/validazioneschema.h"
#include "tests/support/xmlrigoroso.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace vorkan;
using namespace vorkan::statutory::inail;

namespace {

// INAIL's download: two units, indented, without the year's data.
const QByteArray kScaricatoInail = R"(<?xml version="1.0" encoding="UTF-8"?>
<comunicazioniUnitaProduttive>
  <unitaProduttiva idAssociazione="A-1" id="U-1">
    <codiceFiscale>01234567890</codiceFiscale>
    <partitaIVA>01234567890</partitaIVA>
    <descrizioneAzienda>OFFICINE SARDE SRL</descrizioneAzienda>
    <denominazioneUnitaProduttiva>SEDE</denominazioneUnitaProduttiva>
    <indirizzoUnitaProduttiva>VIA ROMA 1 CAGLIARI</indirizzoUnitaProduttiva>
    <ruoloMedicoAssociato>MC</ruoloMedicoAssociato>
    <comunicazione><azienda><lavoratoriOccupati31 descrizione="Occupati al 30/06"/></azienda></comunicazione>
  </unitaProduttiva>
  <unitaProduttiva idAssociazione="A-2" id="U-2">
    <codiceFiscale>RSSMRA80A01B354X</codiceFiscale>
    <descrizioneAzienda>CANTIERI &amp; C.</descrizioneAzienda>
  </unitaProduttiva>
</comunicazioniUnitaProduttive>
)";

class ComunicazioniInail : public ::testing::Test
{
protected:
    QString Scrivi(const QString &nome, const QByteArray &dati)
    {
        const QString file = dir.filePath(nome);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return file;
    }
    // A failed load is recorded as a test failure but does not stop the caller, which then goes on
    // with the root as the loader left it.
    TXMLComunicazioniUnitaProduttive Carica(const QString &file)
    {
        TXMLComunicazioniUnitaProduttive radice;
        QString errore;
        EXPECT_TRUE(CaricaComunicazioniUnitaProduttive(file, radice, errore)) << errore.toStdString();
        return radice;
    }
    QTemporaryDir dir;
};

TEST_F(ComunicazioniInail, ADownloadLoadsAndItsIdentificationReadsBack)
{
    TXMLComunicazioniUnitaProduttive radice = Carica(Scrivi(u"inail.xml"_qs, kScaricatoInail));
    ASSERT_EQ(radice.Conta(), 2);
    // Positions are zero-based, so 1 is the second unit. Its company name also shows that the
    // escaped ampersand of the file reads back as a plain one.
    const TXMLUnitaProduttiva u = radice.Elemento(1);
    EXPECT_EQ(u.GetIdAssociazione(), u"A-2"_qs);
    EXPECT_EQ(u.GetId(), u"U-2"_qs);
    EXPECT_EQ(u.GetCodiceFiscale(), u"RSSMRA80A01B354X"_qs);
    EXPECT_EQ(u.GetDescrizioneAzienda(), u"CANTIERI & C."_qs);
    EXPECT_EQ(radice.Elemento(0).GetIndirizzoUnitaProduttiva(), u"VIA ROMA 1 CAGLIARI"_qs);
    EXPECT_EQ(radice.Elemento(0).Comunicazione().Azienda().LavoratoriOccupati31().GetDescrizione(),
              u"Occupati al 30/06"_qs);
    // With two units the valid positions are 0 and 1. One past the end throws instead of giving an
    // empty unit.
    EXPECT_THROW(radice.Elemento(2), ErroreXml);

    // A root without units is a valid document with a count of 0, not a load error.
    const TXMLComunicazioniUnitaProduttive vuota =
        Carica(Scrivi(u"vuota.xml"_qs, "<comunicazioniUnitaProduttive></comunicazioniUnitaProduttive>"));
    EXPECT_EQ(vuota.Conta(), 0);
}

TEST_F(ComunicazioniInail, AMissingNodeIsCreatedOnReadAndStored)
{
    TXMLComunicazioniUnitaProduttive radice = Carica(Scrivi(u"inail.xml"_qs, kScaricatoInail));
    // The second unit has no comunicazione at all, so this one chain creates three nested
    // elements: comunicazione, azienda and lavoratoriOccupati32.
    TXMLConteggioDescritto occupati = radice.Elemento(1).Comunicazione().Azienda().LavoratoriOccupati32();
    // The getters are not passive either: this one creates the maschi child and the next one the
    // descrizione attribute. Both calls are needed for the checks on the reloaded file below.
    EXPECT_TRUE(occupati.GetMaschi().isEmpty());
    EXPECT_TRUE(occupati.GetDescrizione().isEmpty());
    const QString file = dir.filePath(u"scritto.xml"_qs);
    QString errore;
    ASSERT_TRUE(ScriviComunicazioniUnitaProduttive(radice, file, false, errore)) << errore.toStdString();
    const TXMLComunicazioniUnitaProduttive riletta = Carica(file);
    // The search goes through the raw pugixml nodes, whose child() gives a null node for a missing
    // element. The wrapper accessors would create the element and hide that it was not in the
    // file.
    const pugi::xml_node nodo = riletta.Elemento(1).Nodo().child("comunicazione").child("azienda").child(
        "lavoratoriOccupati32");
    ASSERT_TRUE(nodo);
    EXPECT_TRUE(nodo.child("maschi"));
    EXPECT_TRUE(nodo.attribute("descrizione"));
}

TEST_F(ComunicazioniInail, AddAppendsAndInsertAtZeroGoesFirst)
{
    TXMLComunicazioniUnitaProduttive radice = NuovoComunicazioniUnitaProduttive();
    // The list is a handle on the element inside the document, so it stays usable while diseases
    // are added to it and its count follows them.
    TXMLMalattieProfessionali malattie = radice.Aggiungi().Comunicazione().MalattieProfessionali();
    malattie.Aggiungi().SetCodLst(u"I"_qs);
    malattie.Aggiungi().SetCodLst(u"II"_qs);
    // Inserting at 0 moves the existing entries back by one: I, II becomes III, I, II.
    malattie.Inserisci(0).SetCodLst(u"III"_qs);
    ASSERT_EQ(malattie.Conta(), 3);
    EXPECT_EQ(malattie.Elemento(0).GetCodLst(), u"III"_qs);
    EXPECT_EQ(malattie.Elemento(1).GetCodLst(), u"I"_qs);
    EXPECT_EQ(malattie.Elemento(2).GetCodLst(), u"II"_qs);
    // An attribute written empty stays, empty.
    malattie.Elemento(0).SetDescAgente({});
    // The check looks for the attribute itself, since an empty value read through a getter could
    // not tell an empty attribute from a missing one.
    EXPECT_TRUE(malattie.Elemento(0).Nodo().attribute("descAgente"));
}

TEST_F(ComunicazioniInail, TheTextOfAnElementWithChildrenCannotBeRead)
{
    TXMLComunicazioniUnitaProduttive radice = Carica(Scrivi(u"inail.xml"_qs, kScaricatoInail));
    // This element holds azienda, so it has no single text node to return.
    const TXMLComunicazione comunicazione = radice.Elemento(0).Comunicazione();
    // The exception is caught by hand because its message is checked too. If nothing is thrown,
    // FAIL ends the test.
    try {
        (void)comunicazione.Testo();
        FAIL() << "letto";
    } catch (const ErroreXml &e) {
        EXPECT_EQ(e.messaggio(), u"Element does not contain a single text node"_qs);
    }
}

TEST_F(ComunicazioniInail, WhatIsNotACommunicationFailsWithTheFileName)
{
    // The cases are a different root name, the right name in a default namespace, the right name
    // with a prefix, and a document cut off before its closing tags. The second and third show
    // that the root must have no namespace, even when its local name matches.
    const std::pair<const char *, QByteArray> casi[] = {
        {"radice.xml", "<altro/>"},
        {"spazio.xml", "<comunicazioniUnitaProduttive xmlns=\"urn:inail\"/>"},
        {"prefisso.xml", "<i:comunicazioniUnitaProduttive xmlns:i=\"urn:inail\"/>"},
        {"rotto.xml", "<comunicazioniUnitaProduttive><unitaProduttiva>"},
    };
    for (const auto &[nome, dati] : casi) {
        const QString file = Scrivi(QString::fromLatin1(nome), dati);
        // The root and the error text are new for each case, so nothing left by an earlier one can
        // satisfy the checks.
        TXMLComunicazioniUnitaProduttive radice;
        QString errore;
        EXPECT_FALSE(CaricaComunicazioniUnitaProduttive(file, radice, errore)) << nome;
        // The message begins with the full path that was passed in, so a user who loads several
        // files can tell which one failed.
        EXPECT_TRUE(errore.startsWith(file)) << errore.toStdString();
        EXPECT_TRUE(radice.isNull()) << nome;
    }
    TXMLComunicazioniUnitaProduttive radice;
    QString errore;
    // A file that does not exist fails in the same way, with a false result and a message, not
    // with an exception.
    EXPECT_FALSE(CaricaComunicazioniUnitaProduttive(dir.filePath(u"manca.xml"_qs), radice, errore));
    EXPECT_TRUE(errore.contains(u"manca.xml"_qs));
}

// libxml2's reading of the first element of that name.
struct LetturaLibxml {
    // xmlReadFile gives a null document when the file cannot be parsed, so doc has to be checked
    // before the results mean anything. The option forbids network access while parsing.
    explicit LetturaLibxml(const QString &file)
        : doc(xmlReadFile(QFile::encodeName(file).constData(), nullptr, XML_PARSE_NONET))
    { }
    // The struct owns the document, so the nodes that Trova returns are valid only while it lives.
    ~LetturaLibxml() { xmlFreeDoc(doc); }
    // Searches depth first, each node before its children and those before its next sibling, so
    // the match is the first in document order. The name is compared whole: lavoratoriOccupati
    // does not match lavoratoriOccupati31. Without a match the result is null.
    xmlNodePtr Trova(xmlNodePtr n, const char *nome) const
    {
        for (; n; n = n->next) {
            if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, reinterpret_cast<const xmlChar *>(nome)))
                return n;
            if (xmlNodePtr f = Trova(n->children, nome))
                return f;
        }
        return nullptr;
    }
    QString Attributo(const char *elemento, const char *attributo) const
    {
        // libxml2 hands over an allocated copy, which is turned into a QString before it is freed.
        // An element or attribute that is not found gives null and so an empty string, which makes
        // the comparison fail in the test instead of crashing it.
        xmlChar *v = xmlGetProp(Trova(xmlDocGetRootElement(doc), elemento), reinterpret_cast<const xmlChar *>(attributo));
        const QString s = QString::fromUtf8(reinterpret_cast<const char *>(v));
        xmlFree(v);
        return s;
    }
    QString Testo(const char *elemento) const
    {
        // The content is the text of the element and of all its descendants joined, with entities
        // decoded.
        xmlChar *v = xmlNodeGetContent(Trova(xmlDocGetRootElement(doc), elemento));
        const QString s = QString::fromUtf8(reinterpret_cast<const char *>(v));
        xmlFree(v);
        return s;
    }
    xmlDocPtr doc;
};

TEST_F(ComunicazioniInail, TheWrittenFileHasItsExactForm)
{
    TXMLComunicazioniUnitaProduttive radice = NuovoComunicazioniUnitaProduttive();
    TXMLUnitaProduttiva u = radice.Aggiungi();
    u.SetId(u"U-1"_qs);
    u.SetIdAssociazione(u"A-1"_qs);
    u.SetCodiceFiscale(u"01234567890"_qs);
    u.SetPartitaIVA(u"01234567890"_qs);
    u.SetDescrizioneAzienda(u"OFFICINE SARDE"_qs);
    u.SetDenominazioneUnitaProduttiva(u"SEDE"_qs);
    // The capital and the small accented letter are here for the numeric references checked below.
    u.SetIndirizzoUnitaProduttiva(u"VIA LIBERTÈ è 1"_qs);
    u.SetRuoloMedicoAssociato(u"MC"_qs);
    const TXMLComunicazione c = u.Comunicazione();
    // The loop works on copies of the wrappers, yet the values reach the document because each
    // copy refers to the same node.
    for (TXMLConteggioDescritto occupati : {c.Azienda().LavoratoriOccupati31(), c.Azienda().LavoratoriOccupati32()}) {
        occupati.SetDescrizione(u"Occupati"_qs);
        occupati.SetMaschi(u"3"_qs);
        occupati.SetFemmine(u"2"_qs);
    }
    TXMLLavoratoriOccupati occupati = c.Azienda().LavoratoriOccupati();
    // The entity name is part of the stored text and has to survive as such: after parsing,
    // libxml2 must still show it spelled out.
    occupati.SetDescrizione(
        u"Numero lavoratori compilato dal medico competente perch&egrave; non fornito dal datore di lavoro"_qs);
    occupati.SetTesto(u"SI"_qs);
    c.MalattieProfessionali().SetTesto({});
    // This loop and the next one fill a block for every number in the two lists, so that the
    // schema check at the end sees the complete set.
    for (int n : kDatiSorveglianza) {
        TXMLDatiSorveglianzaSanitaria d = c.SorveglianzaSanitaria().DatiSorveglianzaSanitaria(n);
        d.SetDescrizione(u"Numero"_qs);
        d.SetMaschi(u"1"_qs);
        d.SetFemmine(u"0"_qs);
    }
    for (int n : kRischiInail) {
        TXMLEsposizioneRischiLavorativi r = c.RischiLavorativi().EsposizioneRischiLavorativi(n);
        // Only code 22 has a greater-than sign in its description, and it is passed in already
        // escaped. The writer has to leave it so and not escape its ampersand a second time.
        r.SetDescrizione(n == 22 ? u"Lavoro notturno &gt; 80gg/anno"_qs : u"Rischio"_qs);
        for (TXMLConteggio conta : {r.LavoratoriSoggettiSorvSanitaria(), r.LavoratoriVisitati(), r.LavoratoriIdonei(),
                                    r.LavoratoriInidonei()}) {
            conta.SetMaschi(u"0"_qs);
            conta.SetFemmine(u"0"_qs);
        }
    }
    for (TXMLAdempimenti a : {c.AlcoolDroghe().Adempimenti42(), c.AlcoolDroghe().Adempimenti43()}) {
        a.SetDescrizione(u"Accertamenti"_qs);
        for (char lettera : {'a', 'b', 'c'}) {
            TXMLNumLavoratori n = a.NumLavoratori(lettera);
            n.SetDescrizione(u"N. lav."_qs);
            n.SetMaschi(u"0"_qs);
            n.SetFemmine(u"0"_qs);
        }
    }
    const QString file = dir.filePath(u"XML_INAIL.xml"_qs);
    QString errore;
    ASSERT_TRUE(ScriviComunicazioniUnitaProduttive(radice, file, true, errore)) << errore.toStdString();

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dati = f.readAll();
    // The file begins with the root element, without an XML declaration. That is readable without
    // a stated encoding because the content is pure ASCII, as checked below.
    EXPECT_TRUE(dati.startsWith("<comunicazioniUnitaProduttive>"));
    EXPECT_TRUE(dati.endsWith("</comunicazioniUnitaProduttive>\r\n"));
    // The only line feed is the one of the closing CR LF, so the whole document is on one line.
    EXPECT_EQ(dati.count('\n'), 1);
    // The cast to uchar is needed: where char is signed, a byte such as 0xC8 would read as -56 and
    // pass the test for being below 0x80.
    EXPECT_TRUE(std::all_of(dati.begin(), dati.end(), [](char b) { return uchar(b) < 0x80; }));
    // Characters outside ASCII are written as decimal references to their code points: È is
    // U+00C8, so 200, and è is U+00E8, so 232.
    EXPECT_TRUE(dati.contains("VIA LIBERT&#200; &#232; 1"));
    EXPECT_TRUE(dati.contains("Lavoro notturno &gt; 80gg/anno"));
    EXPECT_FALSE(dati.contains("&amp;gt;"));

    // The checks above look at the bytes; these look at what a reader other than the one under
    // test gets from them.
    LetturaLibxml letto(file);
    ASSERT_TRUE(letto.doc);
    EXPECT_EQ(letto.Attributo("esposizioneRischiLavorativi22", "descrizione"), u"Lavoro notturno > 80gg/anno"_qs);
    EXPECT_TRUE(letto.Attributo("lavoratoriOccupati", "descrizione").contains(u"perch&egrave; non"_qs));
    EXPECT_EQ(letto.Testo("lavoratoriOccupati"), u"SI"_qs);
    EXPECT_EQ(letto.Testo("indirizzoUnitaProduttiva"), u"VIA LIBERTÈ è 1"_qs);

    std::ifstream xsd(vorkan::test::percorsi::SchemaInail);
    std::stringstream schema;
    schema << xsd.rdbuf();
    EXPECT_EQ(test::ValidaSchema(schema.str(), file), "");
}

} // namespace

namespace {

// A file read and written again keeps its bytes: the "&gt;" of an attribute stays so,
// while a CDATA section keeps its bare quote and ">".
TEST_F(ComunicazioniInail, AFileWrittenAgainKeepsItsBytes)
{
    TXMLComunicazioniUnitaProduttive radice = NuovoComunicazioniUnitaProduttive();
    TXMLUnitaProduttiva u = radice.Aggiungi();
    // In element text the ampersand and the greater-than sign are escaped on writing, while the
    // double quotes stay bare.
    u.SetDescrizioneAzienda(u"Rossi & Figli > \"SRL\""_qs);
    u.Comunicazione().RischiLavorativi().EsposizioneRischiLavorativi(22).SetDescrizione(
        u"Lavoro notturno &gt; 80gg/anno"_qs);
    // The CDATA section is added after the text node of the same element, so the element has two
    // kinds of content that need different escaping rules.
    u.Nodo().child("descrizioneAzienda").append_child(pugi::node_cdata).set_value(" \"x\" > y ");
    const QString primo = dir.filePath(u"primo.xml"_qs);
    const QString secondo = dir.filePath(u"secondo.xml"_qs);
    QString errore;
    ASSERT_TRUE(ScriviComunicazioniUnitaProduttive(radice, primo, true, errore)) << errore.toStdString();
    // The second file is made only from what was loaded from the first, so anything lost or
    // changed by loading shows up as a difference in bytes.
    ASSERT_TRUE(ScriviComunicazioniUnitaProduttive(Carica(primo), secondo, false, errore)) << errore.toStdString();
    QFile a(primo);
    QFile b(secondo);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray dati = a.readAll();
    EXPECT_EQ(b.readAll(), dati);
    // Equality alone would also accept two files that are wrong in the same way, so the exact
    // forms are checked as well.
    EXPECT_TRUE(dati.contains("descrizione=\"Lavoro notturno &gt; 80gg/anno\"")) << dati.constData();
    EXPECT_TRUE(dati.contains("Rossi &amp; Figli &gt; \"SRL\"<![CDATA[ \"x\" > y ]]>")) << dati.constData();
}

} // namespace

namespace {

// Names typed or imported with control characters still give a file a strict reader loads.
TEST_F(ComunicazioniInail, CharactersXmlForbidsAreLeftOutOfTheWrittenFile)
{
    TXMLComunicazioniUnitaProduttive radice = NuovoComunicazioniUnitaProduttive();
    TXMLUnitaProduttiva u = radice.Aggiungi();
    // XML 1.0 forbids the control characters below U+0020 other than tab, line feed and carriage
    // return, even as numeric references, so escaping them is no way out. The three texts cover an
    // attribute of the unit, an element and an attribute deeper in the tree.
    u.SetId(u"U\u0001-1"_qs);
    u.SetDescrizioneAzienda(u"OFFICINE\u001B SARDE\u0008"_qs);
    u.Comunicazione().RischiLavorativi().EsposizioneRischiLavorativi(22).SetDescrizione(u"Lavoro\u000B notturno"_qs);
    const QString file = dir.filePath(u"XML_INAIL.xml"_qs);
    QString errore;
    ASSERT_TRUE(ScriviComunicazioniUnitaProduttive(radice, file, true, errore)) << errore.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dati = f.readAll();
    // An empty result means that the strict reader accepted the file.
    EXPECT_EQ(test::ErroreXmlRigoroso(dati), QString()) << dati.constData();
    // The characters are dropped and not replaced by a space: U, U+0001, -1 becomes U-1, and the
    // single space in the descriptions is the one that was typed.
    EXPECT_TRUE(dati.contains("id=\"U-1\"")) << dati.constData();
    EXPECT_TRUE(dati.contains("<descrizioneAzienda>OFFICINE SARDE</descrizioneAzienda>")) << dati.constData();
    EXPECT_TRUE(dati.contains("descrizione=\"Lavoro notturno\"")) << dati.constData();
}

} // namespace
