/*
 * Checks how one company's yearly counts are merged into a unit of a downloaded communication file
 * and written out as XML. The fixture loads a two-unit download and a disease code table, and the
 * tests pass these to CompilaUnitaProduttiva with an output document, a running counter and a
 * message list. The result is compared byte for byte with a hand-written file and validated
 * against the schema, or read back through the document's accessors. The counter starts at -1 and
 * has to be carried from call to call, because after each one it is the index of the unit just
 * appended.
 */
#include "statutory/compilaunitaproduttiva.h"

#include "tests/support/cartelladati.h"
#include "tests/support/validazioneschema.h"

#include <QFile>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace vorkan;
using namespace vorkan::statutory;
using namespace vorkan::statutory::inail;

namespace {

// INAIL's download: the unit to fill, after one of another company.
const QByteArray kScaricato = R"(<?xml version="1.0" encoding="UTF-8"?>
<comunicazioniUnitaProduttive>
  <unitaProduttiva idAssociazione="A-1" id="U-1"><codiceFiscale>11111111111</codiceFiscale></unitaProduttiva>
  <unitaProduttiva idAssociazione="A-7" id="U-7">
    <codiceFiscale>01234567890</codiceFiscale>
    <partitaIVA>09876543210</partitaIVA>
    <descrizioneAzienda>SOCIETÀ N°1 SRL</descrizioneAzienda>
    <denominazioneUnitaProduttiva>STABILIMENTO N° 2</denominazioneUnitaProduttiva>
    <indirizzoUnitaProduttiva>VIA ÀLBA 3° - PERDASDEFOGU</indirizzoUnitaProduttiva>
    <ruoloMedicoAssociato>MC</ruoloMedicoAssociato>
    <comunicazione><azienda>
      <lavoratoriOccupati31 descrizione="Lavoratori occupati al 30/06"/>
      <lavoratoriOccupati32 descrizione="Lavoratori occupati al 31/12"/>
    </azienda></comunicazione>
  </unitaProduttiva>
</comunicazioniUnitaProduttive>
)";

// The second row shows how a disease code lines up with the attributes: II.2.01.02 is codLst II,
// codGruppo 2, codAgente 1 written with two digits, and codMalattia 02. A code whose last part has
// no row here, such as I.1.01.99, counts as outside the table.
const QByteArray kTabella = R"(<?xml version="1.0" encoding="UTF-8"?>
<malattieProfessionali>
  <malattia codAgente="1" codGruppo="1" codLst="I" codMalattia="J63.8" descAgente="Berillio" descMalattia="Pneumoconiosi"/>
  <malattia codAgente="1" codGruppo="2" codLst="II" codMalattia="02" descAgente="Rumore" descMalattia="Ipoacusia è"/>
</malattieProfessionali>
)";

// Splits the text at its first " - ": the part before it becomes the code and all the rest the
// description, so a description that holds the separator again stays whole. A text without the
// separator would be all code and have an empty description.
TRecMalPro Malattia(const QString &testo, int maschi, int femmine)
{
    TRecMalPro m;
    m.testo = testo;
    m.identificativo = testo.section(u" - "_qs, 0, 0);
    m.descrizione = testo.section(u" - "_qs, 1);
    m.conta = {maschi, femmine};
    return m;
}

// Every communicated counter has its own value, so one read from the wrong field, code
// or sex shows; sex 0, categories 0 and 11, codes 4, 12, 17, 21 and the counters INAIL
// does not get hold values that must appear nowhere.
TOggetto_Allegato3B_2016 Oggetto()
{
    TOggetto_Allegato3B_2016 o;
    o.Maschi3006 = u"11"_qs;
    o.Femmine3006 = u"12"_qs;
    o.Maschi3112 = u"13"_qs;
    o.Femmine3112 = u"14"_qs;
    o.Soggetti = {21, 22};
    o.Visitati = {23, 24};
    // Powers of two make a sum tell which categories went into it: 24 men can only be categories 3
    // and 4, that is 8 + 16. The women's values are the same powers times 1000.
    for (int c = 0; c < 12; ++c)
        o.GiudiziIdoneita[size_t(c)] = {7, 1 << c, 1000 * (1 << c)};
    // The digits tell where a value came from: 923 would be wrong, while 921 is risk code 9, table
    // 2 (visited), men. The tens digit runs from 1 to 4 over subjects, visited, fit and unfit, and
    // the last digit is 1 for men and 2 for women.
    for (int r = 0; r < 27; ++r) {
        const size_t i = size_t(r);
        o.SoggettiRischio[i] = {9000 + r, r * 100 + 11, r * 100 + 12};
        o.VisitatiRischio[i] = {9000 + r, r * 100 + 21, r * 100 + 22};
        o.IdoneiRischio[i] = {9000 + r, r * 100 + 31, r * 100 + 32};
        o.InidoneiRischio[i] = {9000 + r, r * 100 + 41, r * 100 + 42};
    }
    o.AltriRischiSoggetti = {51, 52};
    o.AltriRischiVisitati = {53, 54};
    o.AltriRischiIdonei = {55, 56};
    o.AltriRischiInidonei = {57, 58};
    o.AlcolControllati = {61, 62};
    o.AlcolInviatiCentro = {63, 64};
    o.AlcolDipendenzaConfermata = {65, 66};
    o.DrogheControllati = {71, 72};
    o.DrogheInviatiSert = {73, 74};
    o.DrogheDipendenzaConfermata = {75, 76};
    o.DroghePositiviScreening = o.DroghePositiviConferma = o.AlcolNonIdoneiMansione = {8888, 8889};
    // The order of the entries matters: the test without a code table expects the message of the
    // uncodable entry at index 1. With the table loaded, that entry and the last one are the two
    // that give messages.
    o.MalattieProfessionali = {
        Malattia(u"I.1.01.J63.8 - Berilliosi"_qs, 1, 2),
        Malattia(u"ABC - Non codificata"_qs, 90, 91),
        // The same code under another description joins the first.
        Malattia(u"I.1.01.J63.8 - Pneumoconiosi da berillio"_qs, 3, 4),
        Malattia(u"II.2.01.02 - Ipoacusia"_qs, 5, 7),
        Malattia(u"I.1.01.99 - Fuori tabella"_qs, 92, 93),
    };
    return o;
}

// A file that cannot be opened marks the test as failed but still returns, with an empty array,
// because the fatal ASSERT macros cannot be used in a function that returns a value.
QByteArray Leggi(const QString &file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

// The descrizione of the elements of those names, in document order.
void Descrizioni(xmlNodePtr nodo, const QList<QByteArray> &nomi, QStringList &descrizioni)
{
    // Each element is tested before its children and its children before the next sibling, which
    // is what gives document order. The recursion ends at a null child pointer.
    for (xmlNodePtr n = nodo; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (nomi.contains(QByteArray(reinterpret_cast<const char *>(n->name)))) {
            // xmlGetProp returns an allocated copy with the entities already resolved. The text is
            // copied into the list before the copy is freed.
            xmlChar *d = xmlGetProp(n, reinterpret_cast<const xmlChar *>("descrizione"));
            descrizioni << QString::fromUtf8(reinterpret_cast<const char *>(d));
            xmlFree(d);
        }
        Descrizioni(n->children, nomi, descrizioni);
    }
}

// Each test gets a new fixture, so a new temporary directory, which is removed with its files when
// the fixture is destroyed.
class UnitaProduttiva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on both
        // the download and the table being loaded.
        ASSERT_TRUE(CaricaComunicazioniUnitaProduttive(Scrivi(u"scaricato.xml"_qs, kScaricato), scaricato, errore))
            << errore.toStdString();
        tabelle = CaricaTabelleTipologiche(Scrivi(u"TabelleTipologiche.xml"_qs, kTabella));
        ASSERT_TRUE(tabelle.caricata) << tabelle.errore.toStdString();
    }
    QString Scrivi(const QString &nome, const QByteArray &dati)
    {
        // The file is closed when f goes out of scope, so the data is on disk by the time the
        // caller opens the returned path.
        const QString file = dir.filePath(nome);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dati);
        return file;
    }
    // The hand-written file, indented for reading, in the one-line form of the producer.
    QByteArray Atteso()
    {
        // Trimming removes indentation and line ends alike, and also any blank at either end of a
        // line. A text of the hand-written file must therefore not be broken where a space counts.
        // The final CR LF is added back because trimming drops it too.
        QByteArray atteso;
        for (const QByteArray &riga :
             Leggi(QString::fromUtf8(vorkan::test::percorsi::UnitaProduttivaAttesa)).split('\n'))
            atteso += riga.trimmed();
        return atteso + "\r\n";
    }
    std::string Schema()
    {
        std::ifstream xsd(vorkan::test::percorsi::SchemaInail);
        std::stringstream schema;
        schema << xsd.rdbuf();
        return schema.str();
    }

    QTemporaryDir dir;
    TXMLComunicazioniUnitaProduttive scaricato;
    TabelleTipologiche tabelle;
    QString errore;
};

TEST_F(UnitaProduttiva, WritesTheHandWrittenFile)
{
    TXMLComunicazioniUnitaProduttive uscita = NuovoComunicazioniUnitaProduttive();
    // From -1 the single call brings the counter to 0. The 1 passed below is the zero-based
    // position in the download, so the unit filled is U-7.
    int contatore = -1;
    QStringList messaggi;
    CompilaUnitaProduttiva(Oggetto(), scaricato, 1, contatore, uscita, true, tabelle, messaggi);
    EXPECT_EQ(contatore, 0);
    const QString file = dir.filePath(u"uscita.xml"_qs);
    ASSERT_TRUE(ScriviComunicazioniUnitaProduttive(uscita, file, true, errore)) << errore.toStdString();

    const QByteArray atteso = Atteso();
    // The comparison covers the one-line layout, the character escapes and the line end, not just
    // the values.
    EXPECT_EQ(Leggi(file).toStdString(), atteso.toStdString());
    // The bad code and the one outside the table are left out, each with its message.
    ASSERT_EQ(messaggi.size(), 2);
    EXPECT_TRUE(messaggi[0].contains(u"Lista non impostata correttamente."_qs)) << messaggi[0].toStdString();
    EXPECT_EQ(messaggi[1],
              u"ATTENZIONE!!! La Malattia Professionale non è stata trovata tra quelle previste "
              "nell'archivio Inail."_qs);

    // The hand-written file is validated as well, so that the expected form itself is shown to
    // meet the schema. An empty result means that no error was found.
    const QString fileAtteso = Scrivi(u"atteso.xml"_qs, atteso);
    EXPECT_EQ(test::ValidaSchema(Schema(), fileAtteso), "");
    EXPECT_EQ(test::ValidaSchema(Schema(), file), "");

    // A standard parser reads the entity names and the ">" back as the Part's texts.
    xmlDocPtr doc = xmlReadFile(QFile::encodeName(fileAtteso).constData(), nullptr, XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr);
    QStringList descrizioni;
    // Names are matched whole, so lavoratoriOccupati31 and lavoratoriOccupati32 are not collected
    // and two descriptions are left.
    Descrizioni(xmlDocGetRootElement(doc), {"lavoratoriOccupati", "esposizioneRischiLavorativi22"}, descrizioni);
    xmlFreeDoc(doc);
    ASSERT_EQ(descrizioni.size(), 2);
    // Parsing undoes one level of escaping. The egrave entity name is still there as plain
    // characters, so its ampersand was itself escaped in the file, while the greater-than entity
    // of the other text was not and comes back as the sign.
    EXPECT_TRUE(descrizioni[0].contains(u"perch&egrave; non fornito"_qs)) << descrizioni[0].toStdString();
    EXPECT_EQ(descrizioni[1], u"Lavoro notturno > 80gg/anno"_qs);
}

TEST_F(UnitaProduttiva, AppendsAfterTheUnitsWrittenAndKeepsAnEmptyDiseaseList)
{
    TXMLComunicazioniUnitaProduttive uscita = NuovoComunicazioniUnitaProduttive();
    int contatore = -1;
    QStringList messaggi;
    TOggetto_Allegato3B_2016 senzaMalattie = Oggetto();
    senzaMalattie.MalattieProfessionali.clear();
    // The two calls share the counter and the output: unit 0 goes in first and unit 1 is added
    // after it, taking the counter from -1 to 0 and then to 1.
    CompilaUnitaProduttiva(senzaMalattie, scaricato, 0, contatore, uscita, false, tabelle, messaggi);
    CompilaUnitaProduttiva(senzaMalattie, scaricato, 1, contatore, uscita, false, tabelle, messaggi);
    EXPECT_EQ(contatore, 1);
    EXPECT_TRUE(messaggi.isEmpty());
    ASSERT_EQ(uscita.Conta(), 2);
    EXPECT_EQ(uscita.Elemento(0).GetId(), u"U-1"_qs);
    const TXMLUnitaProduttiva unita = uscita.Elemento(1);
    EXPECT_EQ(unita.GetId(), u"U-7"_qs);
    const TXMLComunicazione c = unita.Comunicazione();
    EXPECT_EQ(c.Azienda().LavoratoriOccupati().Testo(), u"NO"_qs);
    EXPECT_EQ(c.MalattieProfessionali().Conta(), 0);

    const QString file = dir.filePath(u"due.xml"_qs);
    ASSERT_TRUE(ScriviComunicazioniUnitaProduttive(uscita, file, true, errore)) << errore.toStdString();
    EXPECT_EQ(test::ValidaSchema(Schema(), file), "");
    // A unit INAIL did not send is an error of the run.
    EXPECT_THROW(CompilaUnitaProduttiva(senzaMalattie, scaricato, 2, contatore, uscita, false, tabelle, messaggi),
                 ErroreXml);
}

TEST_F(UnitaProduttiva, WithoutTheCodeTableEveryDiseaseIsReportedAndNoneWritten)
{
    // This name was never written to the directory. The loader reports that through caricata and
    // does not throw.
    TabelleTipologiche mancante = CaricaTabelleTipologiche(dir.filePath(u"manca.xml"_qs));
    ASSERT_FALSE(mancante.caricata);
    TXMLComunicazioniUnitaProduttive uscita = NuovoComunicazioniUnitaProduttive();
    int contatore = -1;
    QStringList messaggi;
    CompilaUnitaProduttiva(Oggetto(), scaricato, 1, contatore, uscita, true, mancante, messaggi);
    // The bad code fails its own check; the other four find no table.
    ASSERT_EQ(messaggi.size(), 5);
    // Messages follow the order of the entries, so index 1 is the uncodable one with its own
    // wording. The two entries with the same code each get a message here.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(messaggi[i].startsWith(u"ATTENZIONE!!!"_qs), i != 1) << messaggi[i].toStdString();
    EXPECT_EQ(uscita.Elemento(0).Comunicazione().MalattieProfessionali().Conta(), 0);
}

TEST(PulisciTestoInail, DropsTheDegreeAndFlattensTheCapitalA)
{
    // Only the capital À loses its accent; È and the small à are kept. Each degree sign is removed
    // without leaving a space, even when two stand together.
    EXPECT_EQ(PulisciTestoInail(u"SOCIETÀ N°1 È"_qs), u"SOCIETA N1 È"_qs);
    EXPECT_EQ(PulisciTestoInail(u"à°°"_qs), u"à"_qs);
}

} // namespace
