/*
 * Checks the esame element that carries a visit between archives: how it is written alone, in a
 * file and under its employee, and how it is read back. The tables kFigliEsame and kAnnidati fix
 * the order of its children and feed both the name comparison and a schema built at run time. The
 * fixture registers two more exam modules, stores visits and writes them into a document the test
 * owns. Other tests paste a file into a second archive and compare the two elements leaf by leaf,
 * or count rows to show that a refused file left nothing behind.
 */
#include "core/base/interruttori.h"
#include "records/employee_visit/filedativisita.h"
#include "records/employee_visit/tests/moduliditest.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

#include "tests/support/attese.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/validazioneschema.h"

#include <gtest/gtest.h>


#include <QDir>
#include <QFile>

#include <sstream>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using namespace vorkan::test;

namespace vorkan::records {

// Two further modules of the element: the vision test, reached by the audiometry's type as
// well, and the statutory outcomes.
class TR_Vis_Titmus : public ModuloDiProva<TR_Vis_Titmus>
{
public:
    // The base is given the class itself as its template argument, so these three constants can be
    // read at compile time. The table and column have to match the INSERT statements of the tests,
    // which store 'S' here, one character for a width of 1.
    static constexpr const char *Tabella = "VIS_TITMUS";
    static constexpr const char *Colonna = "TL_VB_4CUBI";
    static constexpr int Larghezza = 1;
    explicit TR_Vis_Titmus(TStatoRecord stato, Database *db = nullptr)
        : ModuloDiProva(stato, db)
    { }
};

class TR_Vis_Esiti_All3b : public ModuloDiProva<TR_Vis_Esiti_All3b>
{
public:
    // The first test reads this column back through its XML name, child_value("DRO_LABORAT"), so a
    // change here must be repeated in kSottoRecord and in that check.
    static constexpr const char *Tabella = "VIS_ESITI_A3B";
    static constexpr const char *Colonna = "DRO_LABORAT";
    static constexpr int Larghezza = 50;
    explicit TR_Vis_Esiti_All3b(TStatoRecord stato, Database *db = nullptr)
        : ModuloDiProva(stato, db)
    { }
};

} // namespace vorkan::records

namespace {

// The children of "esame" in order: name, form ('n' number, 'd' date, 'f' flag, 't' text,
// 'a' open/closed, 'l' night work) and whether it may be missing.
struct Figlio {
    const char *nome;
    // The letter is also the name of a simpleType in SchemaDatiVisita, so a new form needs a type
    // of the same name there or the schema refers to one that does not exist.
    char forma;
    // A true value becomes minOccurs="0". Without it the schema's default of one occurrence
    // applies and a missing child is refused.
    bool facoltativo = false;
};
// The order counts: the schema turns the rows into an xs:sequence and the first test compares the
// names one by one. There are 52 rows, a number that test repeats when it splits plain children
// from nested ones.
const Figlio kFigliEsame[] = {
    {"codiceAzienda", 'n', true},
    {"codiceDipendente", 'n', true},
    {"codice", 'n'},
    {"dataVisita", 'd'},
    {"tipoEsame", 't'},
    {"mansione", 't'},
    {"mansioneS1", 't'},
    {"mansioneS2", 't'},
    {"periodicita", 't'},
    {"risultato", 't'},
    {"esitoSpirometria", 'n'},
    {"valoreRisultato", 't'},
    {"noteVisita", 't'},
    {"idoneita", 't'},
    {"noteIdoneita1", 't'},
    {"noteIdoneita2", 't'},
    {"noteIdoneitaNew", 't'},
    {"peso", 'n'},
    {"frequenza", 'n'},
    {"pressioneMinima", 'n'},
    {"pressioneMassima", 'n'},
    {"patologieAttuali", 't'},
    {"tipoVisitaMedica", 'n'},
    {"tipoPeriodicaVisitaMedica", 'n'},
    {"motivoVisitaMedicaPeriodica", 't'},
    {"valutazioniConclusive", 't'},
    {"dataTrasmissioneIdoneitaDL", 'd'},
    {"mezzoTrasmissioneIdoneitaDL", 't'},
    {"anamnesiIntercorrente", 't'},
    {"contemporaneaEsposizione", 'f'},
    {"noteContemporaneaEsposizione", 't'},
    {"giorniIdoneitaTemporanea", 'n'},
    {"esposizioniPrecedenti", 'f'},
    {"idoneitaLavoroNotturno", 'l'},
    {"fatturabile", 'f'},
    {"dataEspressioneIdoneita", 'd'},
    {"dataTramissioneIdoneitaDipendente", 'd'},
    {"mezzoTrasmissioneIdoneitaDipendente", 't'},
    {"oraVisita", 't'},
    {"dataScadenza", 'd'},
    {"noScadenziario", 'f'},
    {"IsAlterato", 'f'},
    {"NoAllegato3B", 'f'},
    {"numeroFattura", 't'},
    {"annoFattura", 'n'},
    {"firmaDottore", 't'},
    {"dataScadenzaForzata", 'd'},
    {"apertaChiusa", 'a'},
    {"motivoApertaChiusa", 't'},
    {"dataEsportazione", 'd'},
    {"lastModifiedOffLine", 'd', true},
    {"lastModifiedOffLineHour", 't', true},
};
// The nested elements of a medical visit, in order, then the statutory outcomes.
const char *const kAnnidati[] = {
    "anamnesiPatologica", "anamnesiFamiliare", "invalidita", "normopatologie", "anamnesiPersonale",
    "allergia", "infortunio", "anamnesiLavorativa", "malattieProfessionali", "programmaSorveglianzaSanitaria",
    "protezione", "rischio", "vaccinazione", "cancerogeni", "sostanzeStupefacenti", "diagnosiPrincipali",
    "esamiSangueUtine", "accertamentiIntegrativi", "esitoAllegato3b",
};

// The schema of dati_visita.xml from the tables above; nested contents are the members' own.
std::string SchemaDatiVisita()
{
    // Dates must be two, two and four digits with slashes, so an empty date is refused, while the
    // open/closed form accepts an empty text through the trailing question mark. The pattern
    // checks digits only: 31/02/2023 would pass it.
    std::string xsd = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:simpleType name="n"><xs:restriction base="xs:integer"/></xs:simpleType>
  <xs:simpleType name="d"><xs:restriction base="xs:string"><xs:pattern value="\d{2}/\d{2}/\d{4}"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="f"><xs:restriction base="xs:string"><xs:pattern value="S|N"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="a"><xs:restriction base="xs:string"><xs:pattern value="(A|C)?"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="l"><xs:restriction base="xs:string"><xs:pattern value="0|1|2"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="t"><xs:restriction base="xs:string"/></xs:simpleType>
  <xs:element name="visita"><xs:complexType><xs:sequence>
    <xs:element name="esame" minOccurs="0" maxOccurs="unbounded"><xs:complexType><xs:sequence>
)";
    // A row such as {"codice", 'n'} gives an element named codice of type n that must occur once;
    // {"codiceAzienda", 'n', true} gets minOccurs="0" as well.
    for (const Figlio &f : kFigliEsame)
        xsd += std::string("      <xs:element name=\"") + f.nome + "\" type=\"" + f.forma + "\""
            + (f.facoltativo ? " minOccurs=\"0\"" : "") + "/>\n";
    // Nested elements may be missing or repeated, since a visit can have several rows in one
    // sub-table, but they still have to follow this order. xs:anyType leaves their contents
    // unchecked.
    for (const char *n : kAnnidati)
        xsd += std::string("      <xs:element name=\"") + n
            + "\" minOccurs=\"0\" maxOccurs=\"unbounded\" type=\"xs:anyType\"/>\n";
    xsd += "    </xs:sequence></xs:complexType></xs:element>\n  </xs:sequence></xs:complexType></xs:element>\n"
           "</xs:schema>\n";
    return xsd;
}

// Every leaf of an element as path=text, in document order.
void Foglie(const pugi::xml_node &nodo, const QString &percorso, QStringList &foglie)
{
    // Paths carry no index, so two allergia elements give equal paths and only their position in
    // the list tells them apart. AttMot inside anamnesiPersonale with the value 2,5 becomes
    // "/anamnesiPersonale/AttMot=2,5".
    for (const pugi::xml_node f : nodo.children()) {
        if (f.type() != pugi::node_element)
            continue;
        const QString p = percorso + u'/' + QString::fromUtf8(f.name());
        // Only the first child decides between branch and leaf. An element without children has a
        // null first child, so it counts as a leaf and is listed with an empty value, which makes
        // a lost empty element show up in the comparison.
        if (f.first_child().type() == pugi::node_element)
            Foglie(f, p, foglie);
        else
            // The exchange carries line ends as LF.
            foglie << p + u'=' + QString::fromUtf8(f.child_value()).replace(u"\r\n"_qs, u"\n"_qs);
    }
}

class VisitaXmlTest : public VisitaConModuliTest
{
protected:
    VisitaXmlTest()
    {
        // The XML operations are set on the local object before it is moved into the registry;
        // after the move the local no longer holds them.
        auto titmus = OperazioniModuloStandard<ModuloEsame::Titmus, TRL_ModuloDiProva<TR_Vis_Titmus>>();
        ImpostaXmlModulo<ModuloEsame::Titmus>(titmus);
        RegistraModuloEsame<ModuloEsame::Titmus>(std::move(titmus));
        auto esiti = OperazioniModuloStandard<ModuloEsame::EsitiAll3b, TRL_ModuloDiProva<TR_Vis_Esiti_All3b>>();
        ImpostaXmlModulo<ModuloEsame::EsitiAll3b>(esiti);
        RegistraModuloEsame<ModuloEsame::EsitiAll3b>(std::move(esiti));
        // Employee 0 is the fourth one of company 1 that the list test counts. The flags on the
        // exam type let the tests show what a flag alone does not write: no audiometry in a
        // medical visit, and no blood and urine element without rows.
        t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (0, 1, 'ROSSI MARIO');"
                 "UPDATE TABELLE SET ESAUS = 'S', AUDIO = 'S' WHERE ID = 9020;"_qs);
    }
    ~VisitaXmlTest() override
    {
        // Modules are registered through free functions and not held by the fixture, so they are
        // taken out here to keep later tests from finding them. The switches that a test turned on
        // are put back for the same reason.
        RimuoviModuloEsame(ModuloEsame::Titmus);
        RimuoviModuloEsame(ModuloEsame::EsitiAll3b);
        test::SpegniInterruttori();
    }

    // A stored visit of the exam type with every column set; its code.
    int VisitaCompleta(int esame)
    {
        TR_Visita v(tstrInsert, db());
        RiempiVisita(v);
        // Set after the filling, which gives every column a value and would otherwise decide the
        // exam type.
        v.SetCOD_ESA(esame);
        VORKAN_EXPECT_OK(SalvaRecord(&v, false, false), v);
        // Read after the save, because the code belongs to the stored record and the callers use
        // it in their SQL.
        return v.GetCOD_VIS();
    }

    // Names of the element's children from the first nested one on.
    static QStringList Annidati(const pugi::xml_node &esame)
    {
        QStringList nomi;
        bool dopo = false;
        for (const pugi::xml_node f : esame.children()) {
            // dataEsportazione is the last plain child that is always written, so collecting
            // starts behind it. The two lastModified children may follow it and are skipped by
            // their common prefix, 12 characters long.
            dopo = dopo || qstrcmp(f.name(), "dataEsportazione") == 0;
            if (dopo && qstrcmp(f.name(), "dataEsportazione") != 0
                && qstrncmp(f.name(), "lastModified", 12) != 0)
                nomi << QString::fromUtf8(f.name());
        }
        return nomi;
    }

    // Adds a visita node to doc, writes the stored visit below it and returns the esame. The
    // returned node is only a handle into doc, so doc must outlive it. Use a fresh document for
    // each call: with a second visita in the same doc, the lookup would still return the first
    // one's esame.
    pugi::xml_node Scrivi(int codice, pugi::xml_document &doc, bool conCodici = false)
    {
        QStringList errori;
        Carica(codice)->GetCorrente()->ScriviXML(doc.append_child("visita"), errori, conCodici, true);
        EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
        return doc.child("visita").child("esame");
    }
};

// Every sub-record of a medical visit: one row each (two allergies, to see the list order).
const QString kSottoRecord = uR"SQL(
INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) VALUES (%1, 1, 'appendicectomia');
INSERT INTO VIS_ANAM_FAM (COD_VIS, COD_AZI, ANA_FAM) VALUES (%1, 1, 'padre iperteso');
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE, INAIL) VALUES (%1, 1, 30, 5);
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, CAR_ISC) VALUES (%1, 1, 'S', 'N');
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, GRAVI, ATT_MOT) VALUES (%1, 1, 2, 2.5);
INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL, NOT_ALL) VALUES (%1, 1, 0, 'polline');
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, PER_INF, DES_INF, ANN_INF) VALUES (%1, 1, '03/04/2019', '10', 'caduta', 2019);
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA, DESCRIZ)
  VALUES (%1, 1, '01/01/1990', '12/31/1995', '1990-1995', 'Cantiere', 'muratore');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL) VALUES (%1, 1, 'Ipoacusia', '02/03/2023');
INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (%1, 1, 2, 1);
INSERT INTO VIS_PROTEZIONI (COD_VIS, COD_AZI, COD_PRO) VALUES (%1, 1, 0);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS, IDO_PRZ, NON_IDO)
  VALUES (%1, 1, 7, 4, '85', 3, 8, 'cuffie', 'S', 'N');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, FATTUR) VALUES (%1, 1, 1, '03/04/2023', 'S');
INSERT INTO VIS_CANCEROGENI (COD_VIS, COD_AZI, COD_SOS, TIP_SOS, VAL_RIS, VAL_TEM) VALUES (%1, 1, 3, 1, '2', 4);
INSERT INTO VIS_SOST_STUP (COD_VIS, COD_AZI, COD_SOS, PREGRES, IN_ATTO) VALUES (%1, 1, 2, 'S', 'N');
INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (%1, 1, 'ipoacusia bilaterale');
INSERT INTO VIS_ESAUS (COD_VIS, COD_AZI, COD_ESAUS, PROG, RISULTATO) VALUES (%1, 1, 4, 1, 'negativo');
INSERT INTO VIS_ACC_INT (COD_AZI, COD_VIS, COD_ACC_INT) VALUES (1, %1, 77);
INSERT INTO VIS_ACC_INT (COD_AZI, COD_VIS, COD_ACC_INT) VALUES (1, %1, 78);
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_LABORAT) VALUES (%1, 1, 'Laboratorio Sardo');
)SQL"_qs;

TEST_F(VisitaXmlTest, MedicalVisitCarriesEverySubRecordAndValidatesAgainstTheSchema)
{
    // The offline state brings in lastModifiedOffLine and its hour. Without it these two optional
    // children are missing, as the test of a visit without linked exams shows, and the full list
    // of 52 names could not match.
    ImpostaOffline(true);
    const int codice = VisitaCompleta(kEsameVisitaMedica);
    t.Esegui(kSottoRecord.arg(codice));
    pugi::xml_document doc;
    // The codes are asked for so that codiceAzienda and codiceDipendente are written too; with
    // them every optional row of the table is present.
    const pugi::xml_node esame = Scrivi(codice, doc, true);

    QStringList attesi;
    for (const Figlio &f : kFigliEsame)
        attesi << QString::fromUtf8(f.nome);
    QStringList nomi;
    for (const pugi::xml_node f : esame.children())
        nomi << QString::fromUtf8(f.name());
    // 52 is the number of rows in kFigliEsame. A row added to the table needs this number and the
    // one in the next split changed as well.
    EXPECT_EQ(nomi.mid(0, 52), attesi);
    QStringList annidati;
    for (const char *n : kAnnidati)
        annidati << QString::fromUtf8(n);
    // Each nested name is expected exactly once. The two VIS_ACC_INT rows, 77 and 78, do not break
    // this, because they share one accertamentiIntegrativi element with two codAccInt children.
    EXPECT_EQ(nomi.mid(52), annidati) << "no exam module, though the type has the audiometry's flag";
    EXPECT_STREQ(esame.child("esamiSangueUtine").child_value("CodEsaus"), "4");
    EXPECT_STREQ(esame.child("esamiSangueUtine").child_value("Risultato"), "negativo");
    EXPECT_STREQ(esame.child("diagnosiPrincipali").child_value("DiagnosiPrincipale"), "ipoacusia bilaterale");
    QStringList collegati;
    for (const pugi::xml_node c : esame.child("accertamentiIntegrativi").children("codAccInt"))
        collegati << QString::fromUtf8(c.child_value());
    // Compared as a list, so both the number of linked exams and their order are checked.
    EXPECT_EQ(collegati, (QStringList{u"77"_qs, u"78"_qs}));
    EXPECT_STREQ(esame.child("esitoAllegato3b").child_value("DRO_LABORAT"), "Laboratorio Sardo");
    // The row was stored with 2.5 and the element has to say 2,5, whatever the decimal sign of the
    // SQL text.
    EXPECT_STREQ(esame.child("anamnesiPersonale").child_value("AttMot"), "2,5") << "the exchange's decimal comma";

    // The file of the copy: the same element without the codes, and it validates.
    const QString file = QDir(t.Cartella()).filePath(QString::fromUtf16(NomeFileDatiVisita));
    QStringList errori;
    QString errore;
    // Fatal on failure, since all that follows reads this file. The visit is loaded afresh, so the
    // file does not depend on the record written above.
    ASSERT_TRUE(ScriviFileDatiVisita(file, {Carica(codice)->GetCorrente()}, errori, errore)) << errore.toStdString();
    EXPECT_TRUE(errori.isEmpty());
    // ValidaSchema answers with an empty text when the file fits the schema; otherwise the text
    // appears in the failure message.
    EXPECT_EQ(ValidaSchema(SchemaDatiVisita(), file), "");
    // The schema is strict enough to refuse a child out of order.
    pugi::xml_document fuoriOrdine;
    ASSERT_TRUE(fuoriOrdine.load_file(QFile::encodeName(file).constData()));
    pugi::xml_node e = fuoriOrdine.child("visita").child("esame");
    // peso moves from behind noteIdoneitaNew to the front, where the sequence allows only
    // codiceAzienda, codiceDipendente or codice. Nothing else in the file changes, so the refusal
    // can only come from the order.
    e.prepend_move(e.child("peso"));
    const QString altro = file + u".2"_qs;
    ASSERT_TRUE(fuoriOrdine.save_file(QFile::encodeName(altro).constData()));
    EXPECT_NE(ValidaSchema(SchemaDatiVisita(), altro), "");
}

// The employees of a list read their rows together (a statement per table for all of
// them): what each writes is what he writes alone, with or without the export's cache.
TEST_F(VisitaXmlTest, EmployeesOfAListWriteWhatEachWritesAlone)
{
    const int primaMedica = VisitaCompleta(kEsameVisitaMedica);
    const int audiometria = VisitaCompleta(kEsameAudiometria);
    const int secondaMedica = VisitaCompleta(kEsameVisitaMedica);
    // A medical visit without sub-records: its members are written empty.
    const int vuota = VisitaCompleta(kEsameVisitaMedica);
    t.Esegui(kSottoRecord.arg(primaMedica));
    t.Esegui(kSottoRecord.arg(secondaMedica));
    // Employee 11 gets the first medical visit and the audiometry, 12 the second medical visit and
    // 13 the one without sub-records; employee 0 is left with none. The rows of company 2 hang on
    // a visit of company 1, so a read that matches the visit code alone would pick them up and
    // spoil the counts below.
    t.Esegui(uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (11, 1, 'ARU ANNA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (12, 1, 'BIRA PAOLO');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (13, 1, 'CARTA LUCA');
UPDATE VISITE SET COD_DIP = 11 WHERE COD_VIS IN (%1, %2);
UPDATE VISITE SET COD_DIP = 12, DAT_VIS = '01/02/2020' WHERE COD_VIS = %3;
UPDATE VISITE SET COD_DIP = 13 WHERE COD_VIS = %4;
INSERT INTO DIP_RIS (COD_DIP, COD_AZI, COD_RIS, VAL_RIS) VALUES (11, 1, 7, '80');
INSERT INTO DIP_RIS (COD_DIP, COD_AZI, COD_RIS, VAL_RIS) VALUES (12, 1, 8, '3');
INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL, NOT_ALL) VALUES (%3, 1, 5, 'acari');
INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL, NOT_ALL) VALUES (%3, 2, 0, 'di un altra azienda');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (%3, 1, 8, '5');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, FATTUR) VALUES (%3, 1, 1, '01/02/2021', 'N');
INSERT INTO VIS_ACC_INT (COD_AZI, COD_VIS, COD_ACC_INT) VALUES (1, %3, 79);
INSERT INTO VIS_ACC_INT (COD_AZI, COD_VIS, COD_ACC_INT) VALUES (2, %3, 80);
)SQL"_qs.arg(primaMedica).arg(audiometria).arg(secondaMedica).arg(vuota));

    TFiltroDipendente filtro;
    filtro.SetCOD_AZI(1);
    TRL_Dipendente lista(db());
    ASSERT_TRUE(lista.Carica(filtro, {}, false)) << lista.GetUltimoErrore().toStdString();
    // Three employees inserted here and the fixture's one. The indexes used below rely on this
    // number.
    ASSERT_EQ(lista.Conta(), 4);
    // The whole document is turned into text, so a difference in a name, a value or the order of
    // two rows is enough to fail the comparison.
    const auto testo = [](const pugi::xml_document &doc) {
        std::ostringstream s;
        doc.save(s);
        return s.str();
    };
    for (const bool conCache : {false, true}) {
        SCOPED_TRACE(conCache ? "with the cache" : "without a cache");
        // A new cache for each round, so nothing found in one round can help the other.
        CacheVoci voci(db());
        CacheVoci *cache = conCache ? &voci : nullptr;
        pugi::xml_document insieme;
        pugi::xml_document soli;
        QStringList erroriInsieme;
        QStringList erroriSoli;
        for (int i = 0; i < lista.Conta(); ++i) {
            // The elements belong to the list and may share what it has read. All of them are
            // appended to one document in list order, and the lone copies below are appended in
            // the same order, which lets the two texts be compared as a whole.
            lista.Elemento(i)->ScriviXML(insieme.append_child("dipendente"), true, true, false, erroriInsieme, nullptr,
                                         cache);
            // A copy belongs to no list: it reads its own rows.
            TR_Dipendente solo(tstrUpdate, db());
            solo.CreaCopia(*lista.Elemento(i));
            solo.ScriviXML(soli.append_child("dipendente"), true, true, false, erroriSoli, nullptr, cache);
        }
        EXPECT_EQ(testo(insieme), testo(soli));
        EXPECT_TRUE(erroriInsieme.isEmpty()) << erroriInsieme.join(u'\n').toStdString();
        EXPECT_EQ(erroriInsieme, erroriSoli);
        // Two visits for employee 11, one each for 12 and 13, none for 0. Equal texts alone could
        // hide a loss common to both ways of writing, so these counts pin the contents as well.
        EXPECT_EQ(insieme.select_nodes("dipendente/esame").size(), 4u);
        // The three medical visits, the one without sub-records included, since its element is
        // written empty. The audiometry has none.
        EXPECT_EQ(insieme.select_nodes("dipendente/esame/anamnesiPersonale").size(), 3u);
        // One from each run of kSottoRecord and the 'acari' row make 3; the visit without
        // sub-records adds no empty allergia.
        EXPECT_EQ(insieme.select_nodes("dipendente/esame/allergia").size(), 3u) << "not the other company's";
        EXPECT_EQ(insieme.select_nodes("dipendente/dipendenteRischio").size(), 2u);
        // Two for each visit filled by kSottoRecord make 4, and exam 79 makes 5. Exam 80 belongs
        // to company 2 and stays out.
        EXPECT_EQ(insieme.select_nodes("dipendente/esame/accertamentiIntegrativi/codAccInt").size(), 5u)
            << "not the other company's";
    }

    // Written again, the list reads again: what changed in between is written.
    t.Esegui(u"UPDATE VIS_ANAM_PAT SET ANA_PAT = 'tonsillectomia' WHERE COD_VIS = %1"_qs.arg(primaMedica));
    pugi::xml_document dopo;
    QStringList errori;
    // Relies on the list order: element 0 has to be the owner of primaMedica, and that visit has
    // to be the first esame written, because child() returns the first match only.
    lista.Elemento(0)->ScriviXML(dopo.append_child("dipendente"), true, true, false, errori);
    EXPECT_STREQ(dopo.child("dipendente").child("esame").child("anamnesiPatologica").child_value("descrizione"),
                 "tonsillectomia");
}

// A visit with no rows in its sub-tables, written while not offline, shows which elements need a
// row and which are asked for by the exam type.
TEST_F(VisitaXmlTest, NoLinkedExamsWriteNoIntegrativeElement)
{
    const int codice = VisitaCompleta(kEsameVisitaMedica);
    pugi::xml_document doc;
    const pugi::xml_node esame = Scrivi(codice, doc);
    // child() returns a null node when there is no such child, and a null node converts to false.
    EXPECT_FALSE(esame.child("accertamentiIntegrativi"));
    EXPECT_FALSE(esame.child("esamiSangueUtine"));
    EXPECT_FALSE(esame.child("lastModifiedOffLine"));
    // The statutory flag of the medical visit's type asks for the outcomes, even without a row.
    EXPECT_TRUE(esame.child("esitoAllegato3b"));
}

// Both tables of the audiometry's type have a row here, so TITMUS is missing from the result
// because of the rule and not for lack of data. The questionnaire is given no row and is still
// expected.
TEST_F(VisitaXmlTest, OtherExamsCarryTheirFirstModuleOnly)
{
    // The audiometry's type also has TITMUS; the questionnaire's has QUEST_VDT only.
    const int audio = VisitaCompleta(kEsameAudiometria);
    const int vdt = VisitaCompleta(kEsameQuestionarioVDT);
    t.Esegui(u"INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, MPB_DX) VALUES (%1, 1, '25');"
             "INSERT INTO VIS_TITMUS (COD_VIS, COD_AZI, TL_VB_4CUBI) VALUES (%1, 1, 'S');"_qs.arg(audio));
    struct Caso {
        int visita;
        bool vernaqua;
        QStringList annidati;
    } casi[] = {
        {audio, false, {u"audiometria"_qs}},
        {vdt, false, {u"visQuestVdt"_qs}},
        {audio, true, {}},
    };
    for (const Caso &c : casi) {
        // The predicate is asked about each switch and answers true for one at most, so the others
        // are off whatever ran before. It is installed anew in each round, which keeps the cases
        // independent of their order.
        test::AccendiInterruttori([&](Interruttore i) {
            return c.vernaqua && i == Interruttore::ClienteVernaquaPiuDottori;
        });
        pugi::xml_document doc;
        const pugi::xml_node esame = Scrivi(c.visita, doc);
        // The same audiometry gives its element with the switch off and no nested element at all
        // with it on; TITMUS does not step in as a replacement.
        EXPECT_EQ(Annidati(esame), c.annidati) << c.visita << " " << c.vernaqua;
        if (c.visita == audio && !c.vernaqua) {
            EXPECT_STREQ(esame.child("audiometria").child_value("MPB_DX"), "25");
        }
    }
}

// The receiving archive: other codes for the same descriptions, and some entries missing.
const QString kAltroArchivio = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, ESAUS, ALL3B_TEST_ALCOL)
  VALUES (9501, 'ESAMI', 7, 'VISITA MEDICA', 'S', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9502, 'MANSIONI', 5, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9503, 'RISCHI DIPENDENTE', 3, 'Rumore', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (5, 'Ricevente Spa');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (40, 5, 'VERDI LUCA');
)SQL"_qs;

// The file holds descriptions for coded values such as exam type and job role, and the receiving
// archive looks them up or adds them. The test checks the resulting codes first, then writes the
// pasted visit again and compares it with the original.
TEST_F(VisitaXmlTest, PastedVisitRestoresEveryValueInAnotherArchive)
{
    const int codice = VisitaCompleta(kEsameVisitaMedica);
    t.Esegui(kSottoRecord.arg(codice));
    const QString file = QDir(t.Cartella()).filePath(QString::fromUtf16(NomeFileDatiVisita));
    QStringList errori;
    QString errore;
    ASSERT_TRUE(ScriviFileDatiVisita(file, {Carica(codice)->GetCorrente()}, errori, errore)) << errore.toStdString();

    // A second database with its own tables, so a value can only arrive there through the file.
    ArchivioDiTest altro;
    altro.Esegui(kAltroArchivio);
    // The company and employee, 5 and 40, come from the caller and not from the file. The answer
    // holds the codes of the new visits, or nothing when the paste failed.
    const std::optional<QList<int>> nuove = IncollaFileDatiVisita(file, 5, 40, {}, &altro.db(), errore);
    ASSERT_TRUE(nuove) << errore.toStdString();
    ASSERT_EQ(nuove->size(), 1);
    const int incollata = nuove->front();
    // VISITA MEDICA has code 7 in the receiving archive, so 7 here proves a lookup by description;
    // the job role SALDATORE becomes 5 in the same way.
    EXPECT_EQ(altro.Scalare(u"SELECT COD_ESA FROM VISITE WHERE COD_VIS = %1"_qs.arg(incollata)).toInt(), 7);
    EXPECT_EQ(altro.Scalare(u"SELECT COD_MAN FROM VISITE WHERE COD_VIS = %1"_qs.arg(incollata)).toInt(), 5);
    EXPECT_EQ(altro.Scalare(u"SELECT COD_DIP FROM VISITE WHERE COD_VIS = %1"_qs.arg(incollata)).toInt(), 40);
    EXPECT_EQ(altro.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MANSIONI' AND DESCRIZ = 'MAGAZZINIERE'"_qs)
                  .toInt(),
              1)
        << "a job role the archive lacked is added";

    // Written again from the receiving archive, the element holds every value it left with.
    pugi::xml_document prima, dopo;
    // Both sides are written without the codes of company and employee, which differ between the
    // archives and would make the leaves unequal.
    const pugi::xml_node originale = Scrivi(codice, prima);
    TRL_Visita lista(&altro.db());
    ASSERT_TRUE(lista.Carica(PerVisita(incollata, 5), {}, false, true)) << lista.GetUltimoErrore().toStdString();
    lista.GetCorrente()->ScriviXML(dopo.append_child("visita"), errori, false, true);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    QStringList a, b;
    // An empty start path gives each leaf a leading slash, which the filter below counts on.
    Foglie(originale, {}, a);
    Foglie(dopo.child("visita").child("esame"), {}, b);
    // Not read back: the key, the links to other visits, diagnoses and blood and urine results.
    const auto ritenute = [](QStringList foglie) {
        // The equals sign in "/codice=" limits the match to that one leaf, while the other three
        // prefixes end in a slash and drop all the leaves of their element.
        foglie.removeIf([](const QString &f) {
            return f.startsWith(u"/codice="_qs) || f.startsWith(u"/accertamentiIntegrativi/"_qs)
                || f.startsWith(u"/diagnosiPrincipali/"_qs) || f.startsWith(u"/esamiSangueUtine/"_qs);
        });
        return foglie;
    };
    EXPECT_EQ(ritenute(b), ritenute(a));
    // Guards against two lists that are equal because they are almost empty. The plain children
    // are 52 at most, so more than 100 leaves means that nested values were present too.
    EXPECT_GT(a.size(), 100);
}

TEST_F(VisitaXmlTest, BadFilesAreRefusedNamingTheFileAndWriteNothing)
{
    const int codice = VisitaCompleta(kEsameVisitaMedica);
    t.Esegui(u"INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) VALUES (%1, 1, 'testo');"_qs.arg(codice));
    pugi::xml_document doc;
    (void)Scrivi(codice, doc);
    // A second visit whose pathological anamnesis comes twice: its second row cannot be stored.
    pugi::xml_node doppia = doc.child("visita").append_copy(doc.child("visita").child("esame"));
    // Only the copy gets the second anamnesis, so the file starts with a visit that could be
    // stored and fails on the next one. The unchanged row counts at the end then show that the
    // first visit was not kept either.
    doppia.append_copy(doppia.child("anamnesiPatologica"));
    std::ostringstream doppio;
    doc.save(doppio);

    const QString cartella = t.Cartella();
    // The cases go from an unclosed esame, through a visita without visits and a foreign root that
    // does contain an esame, to a well-formed file that fails only while it is being stored.
    struct Caso {
        const char *nome;
        QByteArray testo;
        QString atteso;
    } casi[] = {
        {"rotto.xml", "<visita><esame><dataVisita>01/02/2023</dataVisita></visita>", u"non è un documento XML valido"_qs},
        {"vuoto.xml", "<visita/>", u"non contiene alcuna visita"_qs},
        {"altro.xml", "<dipendenti><esame/></dipendenti>", u"non contiene alcuna visita"_qs},
        {"doppio.xml", QByteArray::fromStdString(doppio.str()), u"non è stato importato"_qs},
    };
    // Counted after the visit and its anamnesis are stored and before the first paste, so one
    // comparison at the end covers all the refused files.
    const qint64 visite = t.Conta(u"VISITE"_qs);
    const qint64 anamnesi = t.Conta(u"VIS_ANAM_PAT"_qs);
    for (const Caso &c : casi) {
        const QString file = QDir(cartella).filePath(QString::fromLatin1(c.nome));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.testo);
        // Closed before the paste, so that the buffered bytes are in the file when it is read.
        f.close();
        QString errore;
        EXPECT_FALSE(IncollaFileDatiVisita(file, 1, 1, {}, db(), errore)) << c.nome;
        // The message must hold the full path and the reason. A missing file is the exception: its
        // text, checked after the loop, is fixed and has no path.
        EXPECT_TRUE(errore.contains(file)) << errore.toStdString();
        EXPECT_TRUE(errore.contains(c.atteso)) << errore.toStdString();
    }
    QString errore;
    EXPECT_FALSE(IncollaFileDatiVisita(QDir(cartella).filePath(u"manca.xml"_qs), 1, 1, {}, db(), errore));
    EXPECT_EQ(errore, u"Il file con i dati della visita da cui copiare non è stato trovato."_qs);
    EXPECT_EQ(t.Conta(u"VISITE"_qs), visite);
    EXPECT_EQ(t.Conta(u"VIS_ANAM_PAT"_qs), anamnesi);
}

// A value that cannot be read does not stop the reader: the field becomes zero, false or an
// invalid date and the record's error text stays empty.
TEST_F(VisitaXmlTest, ReaderTakesZeroForBadValuesAndTheCallersCodes)
{
    pugi::xml_document doc;
    // Each value is wrong in its own way: a day February does not have, a decimal in an integer
    // field, letters for a number, a night work code outside 0 to 2, a letter other than A or C,
    // and a lower-case s for the flag S.
    ASSERT_TRUE(doc.load_string("<esame><codiceAzienda>9</codiceAzienda><codiceDipendente>8</codiceDipendente>"
                                "<codice>77</codice><dataVisita>31/02/2023</dataVisita><peso>80,5</peso>"
                                "<frequenza>abc</frequenza><dataScadenza>30/12/1899</dataScadenza>"
                                "<idoneitaLavoroNotturno>7</idoneitaLavoroNotturno><apertaChiusa>X</apertaChiusa>"
                                "<fatturabile>s</fatturabile><periodicita>BIENNALE</periodicita></esame>"));
    const pugi::xml_node e = doc.child("esame");
    const auto v = TR_Visita::LeggiXML(e, false, 1, 2, false, db());
    EXPECT_TRUE(v->GetUltimoErrore().isEmpty()) << v->GetUltimoErrore().toStdString();
    EXPECT_EQ(v->GetStato(), tstrInsert);
    EXPECT_EQ(v->GetCOD_AZI(), 1);
    EXPECT_EQ(v->GetCOD_DIP(), 2);
    // The file says 77, but without the codes the record stays a new one with no code, to be
    // inserted under the caller's company 1 and employee 2.
    EXPECT_EQ(v->GetCOD_VIS(), 0);
    EXPECT_FALSE(v->GetDAT_VIS().isValid());
    // 30/12/1899 is a real calendar day, yet it is taken as no date.
    EXPECT_FALSE(v->GetDAT_SCAD().isValid());
    // 80,5 gives 0 and not 80: the number is refused as a whole, not cut at the comma.
    EXPECT_EQ(v->GetPESO(), 0);
    EXPECT_EQ(v->GetFREQUENZA(), 0);
    EXPECT_EQ(v->GetIDO_LVN(), 0);
    EXPECT_EQ(v->GetAPE_CHI(), 0);
    EXPECT_FALSE(v->GetFATTURA());
    EXPECT_EQ(v->GetCOD_ESA(), 0) << "no exam type";
    EXPECT_EQ(v->GetLAST_MODIFIED_HOUR(), QString());
    // A periodicity this archive lacks is added under a code of its own.
    EXPECT_GT(v->GetCOD_SCA(), 0);
    // Reading alone adds the entry: v is never saved in this test, and the description is already
    // in TABELLE.
    EXPECT_EQ(t.Scalare(u"SELECT DESCRIZ FROM TABELLE WHERE TABELLA = 'SCADENZE' AND CODICE = %1"_qs.arg(
                            v->GetCOD_SCA()))
                  .toString(),
              u"BIENNALE"_qs);

    // With the codes asked for, the 9, 8 and 77 of the file win over the 1 and 2 passed by the
    // caller.
    const auto conCodici = TR_Visita::LeggiXML(e, true, 1, 2, true, db());
    EXPECT_EQ(conCodici->GetCOD_AZI(), 9);
    EXPECT_EQ(conCodici->GetCOD_DIP(), 8);
    EXPECT_EQ(conCodici->GetCOD_VIS(), 77);
}

} // namespace
